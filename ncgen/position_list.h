#pragma once

#include "ncgen/line_buffer.h"

#include <cstddef>
#include <string>

namespace ncgen {

// The first program lists the start point of every slot, between the header line and the
// closing lines that both programs share (program_words.h).

// Appends "(<slot number>)G90X<x>Y<y>", given the start point as "X<x>Y<y>"; gives the offset
// at which the point's text stands in `program`.
std::size_t append_slot_line(std::string& program, int slot_number, const XYText& start_xy);

} // namespace ncgen
