#pragma once

#include <QImage>

namespace torebika {

// The fixed dimensioned drawing shown in Picture2, 608 x 414 pixels.
QImage dimensioned_drawing();

} // namespace torebika
