#pragma once

#include "ncgen/line_buffer.h"

#include <string>
#include <string_view>

namespace ncgen {

// The first program: the start point of every slot under the typed program number.

// "O<program number>(<job number>)"; `program_number` is the number that O_NUMBER holds.
void append_position_header(std::string& program, double program_number,
                            std::string_view job_number);

// "(<slot number>)G90X<x>Y<y>", given the start point as "X<x>Y<y>".
void append_slot_line(std::string& program, int slot_number, const XYText& start_xy);

// "M99" and an empty line.
void append_position_closing(std::string& program);

} // namespace ncgen
