/*
 * Writes the opening and closing lines that both programs share.
 */
#include "ncgen/program_words.h"

#include "ncgen/comment_text.h"
#include "ncgen/number_texts.h"

namespace ncgen {

void append_header_line(std::string& program, double program_number, std::string_view job_number) {
    program += 'O';
    // Halves round away from zero, so 12.5 is written as O13.
    append_pattern(program, program_number, Pattern::whole);
    program += '(';
    append_comment_text(program, job_number);
    program += ')';
    program += line_end;
}

void append_program_closing(std::string& program) {
    program += "M99\r\n\r\n";
}

} // namespace ncgen
