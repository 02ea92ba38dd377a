/*
 * Describes the few letters that the labels use as polylines, measured in letter heights with y
 * up, the foot at 0 and the top at 1. A glyph pairs its advance width with its strokes, whose
 * curves are points from ellipse_arc. The builders hold no state; glyph selects one by letter.
 */
#include "app/drawing/stroke_font.h"

#include <cmath>
#include <numbers>

namespace torebika::drawing {

namespace {

constexpr double digit_width = 0.55;
constexpr int steps_per_turn = 32;

// The points of an elliptic arc, counter-clockwise when to_degrees is larger.
std::vector<QPointF> ellipse_arc(QPointF centre, double rx, double ry, double from_degrees,
                                 double to_degrees) {
    const double sweep = to_degrees - from_degrees;
    // A full turn gets 32 steps; a sweep of 240 degrees gets 21.3, rounded up to 22.
    const int steps =
        std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 360.0 * steps_per_turn)));
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = (from_degrees + sweep * i / steps) * std::numbers::pi / 180.0;
        points.emplace_back(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
    }
    return points;
}

// No point is dropped at the seam, so a straight piece links the end of first to the start of
// second where they differ.
std::vector<QPointF> joined(std::vector<QPointF> first, const std::vector<QPointF>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Glyph zero() {
    return {digit_width, {ellipse_arc({0.275, 0.5}, 0.275, 0.5, 0.0, 360.0)}};
}

Glyph one() {
    return {0.25, {{{0.0, 0.78}, {0.25, 1.0}, {0.25, 0.0}}}};
}

// Both bowls run clockwise and meet at height 0.52 in the middle.
Glyph three() {
    return {digit_width,
            {joined(ellipse_arc({0.27, 0.76}, 0.25, 0.24, 150.0, -90.0),
                    ellipse_arc({0.275, 0.26}, 0.275, 0.26, 90.0, -150.0))}};
}

Glyph four() {
    return {digit_width, {{{0.42, 0.0}, {0.42, 1.0}, {0.0, 0.3}, {0.55, 0.3}}}};
}

Glyph five() {
    return {digit_width,
            {joined({{0.5, 1.0}, {0.08, 1.0}, {0.05, 0.56}},
                    ellipse_arc({0.27, 0.32}, 0.28, 0.32, 130.0, -140.0))}};
}

// The tail begins on the loop's rightmost point (0.55, 0.69), drops straight to (0.55, 0.3) and
// curls left.
Glyph nine() {
    return {digit_width,
            {ellipse_arc({0.275, 0.69}, 0.275, 0.31, 0.0, 360.0),
             joined({{0.55, 0.69}}, ellipse_arc({0.3, 0.3}, 0.25, 0.3, 0.0, -120.0))}};
}

// A small raised circle.
Glyph degree() {
    return {0.3, {ellipse_arc({0.15, 0.85}, 0.15, 0.15, 0.0, 360.0)}};
}

// A slashed circle.
Glyph diameter() {
    return {0.75, {ellipse_arc({0.375, 0.5}, 0.33, 0.45, 0.0, 360.0), {{0.0, 0.0}, {0.75, 1.0}}}};
}

} // namespace

Glyph glyph(char32_t letter) {
    switch (letter) {
    case U'0':
        return zero();
    case U'1':
        return one();
    case U'3':
        return three();
    case U'4':
        return four();
    case U'5':
        return five();
    case U'9':
        return nine();
    case U'°':
        return degree();
    case U'Ø':
        return diameter();
    default:
        // An unlisted letter has no strokes and no width, though set_in_line still adds the gap
        // after it.
        return {0.0, {}};
    }
}

} // namespace torebika::drawing
