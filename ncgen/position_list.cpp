/*
 * Formats one slot line on the stack, then appends it to the program in one go.
 */
#include "ncgen/position_list.h"

#include "ncgen/line_buffer.h"
#include "ncgen/program_words.h"

namespace ncgen {

std::size_t append_slot_line(std::string& program, int slot_number, const XYText& start_xy) {
    LineBuffer<XYText::capacity + 32> line;
    line << '(';
    line.integer(slot_number);
    line << ")G90";
    // Slot 12 in an empty program: "(12)G90" gives offset 7.
    const std::size_t offset = program.size() + line.size();
    line << start_xy << line_end;
    program += line.view();
    return offset;
}

} // namespace ncgen
