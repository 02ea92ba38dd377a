#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ncgen_test {

// The lines of a program text without their CR LF. A text whose end is not a CR LF, or that holds
// a lone CR or LF, gives a last line that says so, so that a comparison shows the fault.
inline std::vector<std::string> program_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos || end == std::string_view::npos) {
            lines.push_back("<bad line end> " + std::string(line));
            break;
        }
        lines.emplace_back(line);
        text.remove_prefix(end + 2);
    }
    return lines;
}

} // namespace ncgen_test
