/*
 * Appends the contour program to a string that already holds the position list. The header goes in
 * first; then one SlotCycles, built with the numbers the cycles share, adds a cycle per slot. Each
 * cycle is put together in a fixed-size buffer and reaches the program in one piece.
 */
#include "ncgen/contour_program.h"

#include "ncgen/comment_text.h"
#include "ncgen/program_words.h"

namespace ncgen {
namespace {

// Ten lines: 19 numbers and 105 characters of words and slot number, with room to spare.
using CycleText = LineBuffer<19 * max_pattern_length + 256>;

// A counter-clockwise arc to `to`.
void write_ccw_arc(CycleText& cycle, Point to, const LineBuffer<max_pattern_length>& radius) {
    cycle << "G03";
    cycle.xy(to.x, to.y) << 'R' << radius << line_end;
}

} // namespace

void append_contour_header(std::string& program, double program_number, std::string_view job_number,
                           const GeometryTexts& typed) {
    // A program number of 1 puts 2 in this header.
    append_header_line(program, program_number + 1.0, job_number);
    program += "(PCD";
    append_comment_text(program, typed.pitch_circle_diameter);
    program += "HABA";
    append_comment_text(program, typed.slot_width);
    program += "HURIA";
    append_comment_text(program, typed.swing_angle);
    program += "WARI";
    append_comment_text(program, typed.slots);
    program += "STA";
    append_comment_text(program, typed.start_angle);
    program += ')';
    program += line_end;
}

SlotCycles::SlotCycles(double z_depth, const SlotGeometry& any_slot) {
    z_depth_.pattern(z_depth, Pattern::three_decimals);
    half_width_.pattern(any_slot.half_width, Pattern::three_decimals);
    outer_radius_.pattern(any_slot.outer_radius, Pattern::three_decimals);
    inner_radius_.pattern(any_slot.inner_radius, Pattern::three_decimals);
}

void SlotCycles::append(std::string& program, int slot_number, const SlotGeometry& slot,
                        std::string_view start_xy) const {
    // Written once and used twice, so the outline closes on exactly the digits it began with.
    XYText inner_start;
    inner_start.xy(slot.inner_start.x, slot.inner_start.y);

    CycleText cycle;
    cycle << '(';
    cycle.integer(slot_number);
    cycle << ")G90G00" << start_xy << line_end;
    cycle << "Z2.0\r\n";
    cycle << "G01Z" << z_depth_ << "F500\r\n";
    // G41 takes up the cutter compensation on this straight move to the wall; G40 drops it on the
    // way back.
    cycle << "G41G01" << inner_start << "F50D10\r\n";
    write_ccw_arc(cycle, slot.outer_start, half_width_);
    write_ccw_arc(cycle, slot.outer_end, outer_radius_);
    write_ccw_arc(cycle, slot.inner_end, half_width_);
    // Clockwise, because the inner wall is followed backwards, from the slot's end to its start.
    cycle << "G02" << inner_start << 'R' << inner_radius_ << line_end;
    cycle << "G40G01" << start_xy << line_end;
    cycle << "G90G00Z100.0\r\n";
    // Growing the program may move its characters and leave `start_xy` dangling, so nothing may
    // read it after this.
    program += cycle.view();
}

} // namespace ncgen
