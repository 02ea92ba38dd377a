#pragma once

#include "ncgen/line_buffer.h"
#include "ncgen/slot_geometry.h"

#include <string>
#include <string_view>

namespace ncgen {

// The second program: one milling cycle per slot, numbered one above the position list.

// The five geometry texts as typed, for the comment line.
struct GeometryTexts {
    std::string_view pitch_circle_diameter;
    std::string_view slot_width;
    std::string_view swing_angle;
    std::string_view slots;
    std::string_view start_angle;
};

// The header line, under `program_number` + 1, and the comment line.
void append_contour_header(std::string& program, double program_number, std::string_view job_number,
                           const GeometryTexts& typed);

// Writes the ten-line cycle of each slot: plunge at the start point, the outline milled once
// around counter-clockwise with the cutter on the left (start cap, outer wall, end cap, inner
// wall), retract. The Z depth and the radii are the same in every cycle, so they are written
// once.
class SlotCycles {
public:
    SlotCycles(double z_depth, const SlotGeometry& any_slot);

    // `start_xy` is the start point as "X<x>Y<y>", as the position list has it; it may lie in
    // `program`, since it is copied before `program` grows.
    void append(std::string& program, int slot_number, const SlotGeometry& slot,
                std::string_view start_xy) const;

private:
    LineBuffer<max_pattern_length> z_depth_;
    LineBuffer<max_pattern_length> half_width_;
    LineBuffer<max_pattern_length> outer_radius_;
    LineBuffer<max_pattern_length> inner_radius_;
};

} // namespace ncgen
