#pragma once

#include "app/drawing/drawing_geometry.h"

#include <array>

namespace torebika::drawing {

// An open arrowhead: two strokes about 5 pixels long that meet at the tip and stand 3 pixels
// apart at their open end, each from pixel centre to pixel centre.
std::array<Segment, 2> arrowhead_strokes(const Arrowhead& arrowhead);

} // namespace torebika::drawing
