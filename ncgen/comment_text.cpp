#include "ncgen/comment_text.h"

namespace ncgen {

namespace {

// How many bytes at `at` make one character that must become a blank, or 0 for one that goes in
// as it stands.
std::size_t blanked_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) -> unsigned {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0U;
    };
    const unsigned lead = byte(0);
    if (lead < 0x20 || lead == 0x7F || lead == '%') {
        return 1;
    }
    if (lead == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        return 2; // a C1 control character, U+0080..U+009F
    }
    if (lead == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9)) {
        return 3; // U+2028 line separator, U+2029 paragraph separator
    }
    if (lead == 0xEF && byte(1) == 0xB7 && byte(2) >= 0x90 && byte(2) <= 0xAF) {
        return 3; // U+FDD0..U+FDEF: Qt's text document takes U+FDD0 and U+FDD1 for frame bounds
    }
    if (lead == 0xEF && byte(1) == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF)) {
        return 3; // U+FFFE, U+FFFF
    }
    return 0;
}

} // namespace

void append_comment_text(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '(') {
            out.push_back('[');
        } else if (byte == ')') {
            out.push_back(']');
        } else if (const std::size_t blanked = blanked_length(text, i); blanked != 0) {
            out.push_back(' ');
            i += blanked - 1;
        } else {
            out.push_back(byte);
        }
    }
}

} // namespace ncgen
