#pragma once

#include "app/drawing/drawing_geometry.h"

#include <QPoint>
#include <vector>

namespace torebika::drawing {

// The pixels of a one-pixel line along the path, in order from its start: each one an
// 8-neighbour of the one before, none twice, and no corner pixel that the line could skip. So a
// pattern counted in pixels along the chain is measured along the line, straight or curved.
std::vector<QPoint> pixel_chain(const Path& path);

} // namespace torebika::drawing
