#pragma once

#include "app/drawing/drawing_geometry.h"

#include <vector>

namespace torebika::drawing {

// The strokes of a label's lettering, reading in its direction and stretched so that the pixels
// it lights fill its box, edge to edge.
std::vector<Segment> label_strokes(const Label& label);

} // namespace torebika::drawing
