#pragma once

#include <expected>

namespace ncgen {

// The numbers of the ring that every slot shares, as read from the input boxes.
struct RingNumbers {
    double slots = 0;                 // N, not rounded off
    double pitch_circle_diameter = 0; // PCD
    double swing_angle = 0;           // S, degrees
    double start_angle = 0;           // A0, degrees: the middle of slot 1
    double slot_width = 0;            // W
};

struct Point {
    double x = 0;
    double y = 0;
};

// Everything the two programs write of one slot. Angles in degrees, about the pitch circle's
// centre, counter-clockwise from +X.
struct SlotGeometry {
    double pitch_angle = 0;
    double start_angle = 0; // θs
    double end_angle = 0;   // θe
    double centre_radius = 0;
    double inner_radius = 0;
    double outer_radius = 0;
    double half_width = 0;
    Point start;       // centre radius at θs
    Point inner_start; // inner radius at θs
    Point outer_start; // outer radius at θs
    Point outer_end;   // outer radius at θe
    Point inner_end;   // inner radius at θe
};

// An intermediate value became infinite or not a number.
struct ArithmeticFault {};

// The geometry of slot `slot_number` (1, 2, ...).
std::expected<SlotGeometry, ArithmeticFault> slot_geometry(const RingNumbers& ring,
                                                           int slot_number);

} // namespace ncgen
