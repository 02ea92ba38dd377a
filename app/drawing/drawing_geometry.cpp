/*
 * Works out the drawing's lines, arcs, arrowheads and labels as plain data, mostly from fixed
 * radii and angles about one ring centre; nothing is painted and no state is kept. The builders
 * place most points through direction_at and point_at, and drawing_geometry gathers their lists.
 * Dimension arcs and their arrowheads share radius constants and so move together, but the ends of
 * the extension lines are plain numbers that must be changed to match.
 */
#include "app/drawing/drawing_geometry.h"

#include <cmath>
#include <numbers>

namespace torebika::drawing {

namespace {

// 141 pixels stand for a radius of 50, so one unit is 2.82 pixels: a slot width of 9 comes to
// about 25.4, hence the end radius of 12.7.
constexpr double pitch_radius = 141.0;
constexpr double slot_outer_radius = 153.0;
constexpr double slot_inner_radius = 128.0;
constexpr double slot_end_radius = 12.7;
constexpr double start_circle_radius = 7.0;
constexpr double angle_dimension_radius = 222.0;
constexpr double swing_dimension_radius = 262.0;
constexpr double diameter_line_degrees = -12.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Along an arc about the ring's centre, at its point at this angle.
QPointF clockwise_at(double degrees) {
    // At 0 degrees counter-clockwise travel heads up the image, (0, -1), so its negation points
    // down.
    return -direction_at(degrees + 90.0);
}
QPointF counter_clockwise_at(double degrees) {
    return direction_at(degrees + 90.0);
}

Line radial(LineKind kind, double degrees, double from_radius, double to_radius) {
    return {kind, Segment{point_at(from_radius, degrees), point_at(to_radius, degrees)}};
}

Arc ring_arc(double radius, double from_degrees, double to_degrees) {
    return {ring_centre, radius, from_degrees, to_degrees};
}

// Runs counter-clockwise along the outer arc, round the far end, back clockwise along the inner
// arc and round the near end. For 30 to 60 degrees the far end turns from 60 to 240 and the near
// one from 210 to 390, so both bulge away from the slot.
Outline slot_outline(double from_degrees, double to_degrees) {
    const QPointF start_end = point_at(pitch_radius, from_degrees);
    const QPointF far_end = point_at(pitch_radius, to_degrees);
    return {
        ring_arc(slot_outer_radius, from_degrees, to_degrees),
        Arc{far_end, slot_end_radius, to_degrees, to_degrees + 180.0},
        ring_arc(slot_inner_radius, to_degrees, from_degrees),
        Arc{start_end, slot_end_radius, from_degrees + 180.0, from_degrees + 360.0},
    };
}

Outline start_circle(double degrees) {
    return {Arc{point_at(pitch_radius, degrees), start_circle_radius, 0.0, 360.0}};
}

// The width dimension stands at the 60 degree end of slot 1: a along 60 degrees, b along 150.
constexpr double width_along_degrees = 60.0;
QPointF width_frame_point(double a, double b) {
    return point_at(a, width_along_degrees) + direction_at(width_along_degrees + 90.0) * b;
}

std::vector<Line> centre_lines() {
    using enum LineKind;
    return {
        {chain, Segment{{52.0, 257.0}, {416.0, 257.0}}},
        {chain, Segment{{238.0, 76.0}, {238.0, 413.0}}},
        {chain, ring_arc(pitch_radius, 0.0, 360.0)},
        radial(thin, 45.0, 0.0, 112.0),
        radial(chain, 45.0, 112.0, 181.0),
        radial(thin, 135.0, 0.0, 126.0),
        radial(chain, 135.0, 126.0, 185.0),
        radial(chain, 30.0, 113.0, 168.0),
        radial(chain, 60.0, 113.0, 168.0),
    };
}

std::vector<Outline> blue_outlines() {
    return {slot_outline(30.0, 60.0), slot_outline(120.0, 150.0), start_circle(30.0),
            start_circle(120.0)};
}

std::vector<Line> dimension_lines() {
    using enum LineKind;
    // The right end is fixed at x = 478, so the radius along the slope is 240 / cos 12°, about
    // 245.4.
    const double diameter_right_end = (478.0 - ring_centre.x()) / std::cos(radians(12.0));
    // Extension lines start 7 or 8 pixels past the end of the centre line they continue (181 to
    // 189 at 45 degrees) and run 6 beyond their dimension arc (222 to 228).
    return {
        radial(thin, 0.0, 186.0, 228.0),
        radial(thin, 45.0, 189.0, 228.0),
        radial(thin, 135.0, 193.0, 228.0),
        radial(thin, 30.0, 175.0, 268.0),
        radial(thin, 60.0, 175.0, 268.0),
        {thin, ring_arc(angle_dimension_radius, 0.0, 45.0)},
        {thin, ring_arc(angle_dimension_radius, 45.0, 135.0)},
        {thin, ring_arc(swing_dimension_radius, 30.0, 60.0)},
        {thin, Segment{width_frame_point(slot_inner_radius, 10.0),
                       width_frame_point(slot_inner_radius, 58.0)}},
        {thin, Segment{width_frame_point(slot_outer_radius, 10.0),
                       width_frame_point(slot_outer_radius, 58.0)}},
        {thin, Segment{width_frame_point(slot_inner_radius, 47.0), width_frame_point(190.0, 47.0)}},
        {thin, Segment{point_at(pitch_radius + 12.0, diameter_line_degrees + 180.0),
                       point_at(diameter_right_end, diameter_line_degrees)}},
    };
}

std::vector<Arrowhead> arrowheads() {
    const auto on_ring = [](double radius, double degrees, QPointF direction) {
        return Arrowhead{point_at(radius, degrees), direction};
    };
    const QPointF width_outwards = direction_at(width_along_degrees);
    // Two arrowheads meet at 45 degrees because two angle dimensions share that extension line.
    // The last two point inwards at the pitch circle from outside it, so the diameter line must
    // run on past the circle to carry them.
    return {
        on_ring(angle_dimension_radius, 0.0, clockwise_at(0.0)),
        on_ring(angle_dimension_radius, 45.0, counter_clockwise_at(45.0)),
        on_ring(angle_dimension_radius, 45.0, clockwise_at(45.0)),
        on_ring(angle_dimension_radius, 135.0, counter_clockwise_at(135.0)),
        on_ring(swing_dimension_radius, 30.0, clockwise_at(30.0)),
        on_ring(swing_dimension_radius, 60.0, counter_clockwise_at(60.0)),
        {width_frame_point(slot_inner_radius, 47.0), -width_outwards},
        {width_frame_point(slot_outer_radius, 47.0), width_outwards},
        on_ring(pitch_radius, diameter_line_degrees + 180.0, direction_at(diameter_line_degrees)),
        on_ring(pitch_radius, diameter_line_degrees, -direction_at(diameter_line_degrees)),
    };
}

std::vector<Label> labels() {
    // A QRect made from two points includes both corners: the first box is 30 by 16 pixels.
    return {
        {u"90°", QRect(QPoint(219, 18), QPoint(248, 33)), 0.0},
        {u"9", QRect(QPoint(276, 66), QPoint(288, 75)), 60.0},
        {u"30°", QRect(QPoint(410, 46), QPoint(439, 68)), -20.0},
        {u"45°", QRect(QPoint(453, 181), QPoint(471, 210)), -90.0},
        {u"Ø100", QRect(QPoint(436, 285), QPoint(479, 305)), diameter_line_degrees},
    };
}

} // namespace

QPointF direction_at(double degrees) {
    // The sine is negated because y grows downwards: 90 degrees gives (0, -1).
    return {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

QPointF point_at(double radius, double degrees) {
    return ring_centre + direction_at(degrees) * radius;
}

DrawingGeometry drawing_geometry() {
    // The order must follow the struct's members; both lists of Line have the same type, so
    // swapping them would still compile.
    return {centre_lines(), blue_outlines(), dimension_lines(), arrowheads(), labels()};
}

} // namespace torebika::drawing
