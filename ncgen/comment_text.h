#pragma once

#include <string>
#include <string_view>

namespace ncgen {

// Appends a typed text for use between "(" and ")" so that it can only ever be read as comment:
// "(" and ")" become "[" and "]", which would otherwise end the comment early or be rejected;
// CR, LF, every other control character and "%" become a blank, since they would start a new
// block or end the program; so do U+2028, U+2029 and the noncharacters U+FDD0..U+FDEF, U+FFFE
// and U+FFFF, which a text view shows as line breaks and copies as CR LF. Everything else,
// Japanese text included, goes in unchanged, and so does a byte that starts no whole character.
void append_comment_text(std::string& out, std::string_view text);

} // namespace ncgen
