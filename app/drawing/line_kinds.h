#pragma once

#include "app/drawing/drawing_geometry.h"

#include <QPoint>
#include <cstddef>
#include <vector>

namespace torebika::drawing {

// The chain line repeats a dash of 12 pixels, a gap of 1, a dot of 3 and a gap of 1, counted
// along the line from its start.
inline constexpr std::size_t chain_period = 17;
bool chain_line_lights(std::size_t pixels_along);

// The pixels that a one-pixel line of its kind lights.
std::vector<QPoint> lit_pixels(const Line& line);

} // namespace torebika::drawing
