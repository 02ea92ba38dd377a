#pragma once

#include <string>
#include <string_view>

namespace ncgen {

// The lines that both programs share.

inline constexpr std::string_view line_end = "\r\n";

// "O<number>(<job number>)", the number rounded to a whole one.
void append_header_line(std::string& program, double program_number, std::string_view job_number);

// "M99" and an empty line.
void append_program_closing(std::string& program);

} // namespace ncgen
