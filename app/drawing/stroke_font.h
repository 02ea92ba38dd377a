#pragma once

#include <QPointF>
#include <vector>

namespace torebika::drawing {

// A letter of the drawing's single-stroke upright lettering, one unit high: x to the right,
// y up from the baseline.
struct Glyph {
    double advance;
    std::vector<std::vector<QPointF>> strokes; // each a polyline
};

// The letters the labels use: the digits 0, 1, 3, 4, 5 and 9, the degree sign and the diameter
// sign. Any other letter gives an empty glyph.
Glyph glyph(char32_t letter);

} // namespace torebika::drawing
