#pragma once

#include <QIcon>

namespace torebika {

// The program's icon, with its 32 x 32 and 16 x 16 images.
QIcon application_icon();

} // namespace torebika
