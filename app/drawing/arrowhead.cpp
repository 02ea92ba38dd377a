#include "app/drawing/arrowhead.h"

#include <cmath>

namespace torebika::drawing {

namespace {

constexpr double length = 5.0;
constexpr double half_spread = 1.5;

// A stroke between pixel centres lights the pixels nearest its ends.
QPointF whole_pixel(QPointF p) {
    return {std::round(p.x()), std::round(p.y())};
}

} // namespace

std::array<Segment, 2> arrowhead_strokes(const Arrowhead& arrowhead) {
    const QPointF back = arrowhead.tip - arrowhead.direction * length;
    const QPointF across(-arrowhead.direction.y(), arrowhead.direction.x());
    const QPointF tip = whole_pixel(arrowhead.tip);
    return {Segment{tip, whole_pixel(back + across * half_spread)},
            Segment{tip, whole_pixel(back - across * half_spread)}};
}

} // namespace torebika::drawing
