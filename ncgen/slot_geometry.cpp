/*
 * Turns the ring's shared numbers and a 1-based slot number into the angles, radii and five corner
 * and centre points of one slot. The angles are worked out in degrees, converted to radians once,
 * and their sines and cosines are then combined with the three radii. Nothing is tested on the
 * way: a slot count of 0 or an overflow runs on as infinity or NaN until one check at the end
 * turns it into an ArithmeticFault.
 */
#include "ncgen/slot_geometry.h"

#include <cmath>
#include <initializer_list>

namespace ncgen {
namespace {

// Not the double nearest to pi: the programs' coordinates have always been made with this value,
// and a change would move some third decimals.
constexpr double pi = 3.14159265358979;

// The order of every operation below is part of the result: each one rounds.
struct SlotAngles {
    double pitch_angle;
    double start_degrees;
    double end_degrees;
};

// With 4 slots, a swing of 30 and a start angle of 0, slot 2 has pitch 90 and offset 90 and runs
// from 75 to 105 degrees. Slot 1 has offset 0, so the start angle is its middle.
SlotAngles slot_angles(const RingNumbers& ring, int slot_number) {
    const double pitch = 360.0 / ring.slots;
    const double half_swing = ring.swing_angle / 2.0;
    const double offset = pitch * static_cast<double>(slot_number - 1);
    return {pitch, (offset - half_swing) + ring.start_angle,
            (offset + half_swing) + ring.start_angle};
}

double radians(double degrees) {
    return (degrees / 180.0) * pi;
}

Point point_at(double radius, double cosine, double sine) {
    return {radius * cosine, radius * sine};
}

bool all_finite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::expected<SlotGeometry, ArithmeticFault> slot_geometry(const RingNumbers& ring,
                                                           int slot_number) {
    const SlotAngles angles = slot_angles(ring, slot_number);
    const double start = radians(angles.start_degrees);
    const double end = radians(angles.end_degrees);
    const double cos_start = std::cos(start);
    const double sin_start = std::sin(start);
    const double cos_end = std::cos(end);
    const double sin_end = std::sin(end);

    SlotGeometry g;
    g.pitch_angle = angles.pitch_angle;
    g.start_angle = angles.start_degrees;
    g.end_angle = angles.end_degrees;
    const double half_diameter = ring.pitch_circle_diameter / 2.0;
    g.half_width = ring.slot_width / 2.0;
    g.centre_radius = half_diameter;
    g.inner_radius = half_diameter - g.half_width;
    g.outer_radius = half_diameter + g.half_width;
    g.start = point_at(g.centre_radius, cos_start, sin_start);
    g.inner_start = point_at(g.inner_radius, cos_start, sin_start);
    g.outer_start = point_at(g.outer_radius, cos_start, sin_start);
    g.outer_end = point_at(g.outer_radius, cos_end, sin_end);
    g.inner_end = point_at(g.inner_radius, cos_end, sin_end);

    // The centre radius needs no entry: if it is infinite or NaN, so is the inner radius, which is
    // that value less the half width.
    if (!all_finite({g.pitch_angle, g.start_angle, g.end_angle, start, end, g.half_width,
                     g.inner_radius, g.outer_radius, g.start.x, g.start.y, g.inner_start.x,
                     g.inner_start.y, g.outer_start.x, g.outer_start.y, g.outer_end.x,
                     g.outer_end.y, g.inner_end.x, g.inner_end.y})) {
        return std::unexpected(ArithmeticFault{});
    }
    return g;
}

} // namespace ncgen
