#include "ncgen/position_list.h"

#include "ncgen/line_buffer.h"
#include "ncgen/program_words.h"

namespace ncgen {

void append_position_header(std::string& program, double program_number,
                            std::string_view job_number) {
    append_header_line(program, program_number, job_number);
}

void append_slot_line(std::string& program, int slot_number, const XYText& start_xy) {
    LineBuffer<XYText::storage + 32> line;
    line << '(';
    line.integer(slot_number);
    line << ")G90" << start_xy << line_end;
    program += line.view();
}

void append_position_closing(std::string& program) {
    append_program_closing(program);
}

} // namespace ncgen
