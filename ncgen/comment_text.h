#pragma once

#include <string>
#include <string_view>

namespace ncgen {

// Appends a typed text for use between "(" and ")" so that it can only ever be read as comment:
// "(" and ")" become "[" and "]", which would otherwise end the comment early or be rejected;
// CR, LF, every other control character and "%" become a blank, since they would start a new
// block or end the program. Everything else, Japanese text included, goes in unchanged.
void append_comment_text(std::string& out, std::string_view text);

} // namespace ncgen
