#pragma once

#include "app/drawing/drawing_geometry.h"

#include <QPainter>

namespace torebika::drawing {

// Letters the label in black, reading in its direction and stretched so that the pixels it
// lights fill its box, edge to edge. The painter must map straight onto the image's pixels.
void draw_label(QPainter& painter, const Label& label);

} // namespace torebika::drawing
