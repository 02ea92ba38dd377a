/*
 * Cleans typed text byte by byte while appending it, writing at most one byte for each byte read,
 * so the result is never longer than the input.
 */
#include "ncgen/comment_text.h"

namespace ncgen {

void append_comment_text(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '(') {
            out.push_back('[');
        } else if (byte == ')') {
            out.push_back(']');
        } else if (byte < 0x20 || byte == 0x7F || byte == '%') {
            out.push_back(' ');
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out.push_back(' '); // a C1 control character, U+0080..U+009F
            // Skips the second byte too: U+0085, bytes C2 85, gives one blank and no stray
            // continuation byte.
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

} // namespace ncgen
