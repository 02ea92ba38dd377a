#pragma once

#include "ncgen/failure.h"

#include <QString>

namespace torebika {

// What the window tells the operator when a press builds no program: the fault, and the box by
// the caption of its row.
QString failure_message(const ncgen::Failure& failure);

} // namespace torebika
