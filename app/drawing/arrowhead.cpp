/*
 * Builds an arrowhead's two strokes by stepping back from the tip and then sideways by equal
 * amounts.
 */
#include "app/drawing/arrowhead.h"

namespace torebika::drawing {

namespace {

constexpr double length = 5.0;
constexpr double half_spread = 1.5;

} // namespace

std::array<Segment, 2> arrowhead_strokes(const Arrowhead& arrowhead) {
    const QPointF back = arrowhead.tip - arrowhead.direction * length;
    // The direction turned by a quarter; it stays a unit vector.
    const QPointF across(-arrowhead.direction.y(), arrowhead.direction.x());
    return {Segment{arrowhead.tip, back + across * half_spread},
            Segment{arrowhead.tip, back - across * half_spread}};
}

} // namespace torebika::drawing
