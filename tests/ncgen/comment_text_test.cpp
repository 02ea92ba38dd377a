/*
 * Checks how typed text is made fit to stand inside a bracketed NC comment. Harmless text,
 * full-width brackets included, passes unchanged, while characters that could end the comment or
 * its line are replaced.
 */
#include "ncgen/comment_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string comment_text(std::string_view typed) {
    std::string out;
    ncgen::append_comment_text(out, typed);
    return out;
}

TEST(CommentText, KeepsWhatCannotEndTheComment) {
    for (const std::string typed : {"GUEST", "", "A-12", "200.0", " 9 ", "工事Ａ（１）", "[x]"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(comment_text(typed), typed);
    }
}

TEST(CommentText, DefusesWhatWouldLeaveTheComment) {
    // Each replaced character gives one character, so "\r\n" leaves two blanks, yet the two bytes
    // of U+0085 leave one. The explicit length 3 keeps the NUL in the string.
    const std::pair<std::string, std::string> cases[] = {
        {"A(1)", "A[1]"},
        {"A)G00Z-50(", "A]G00Z-50["},
        {"a\r\nG00Z-50", "a  G00Z-50"},
        {"a\nb", "a b"},
        {"50%", "50 "},
        {std::string("a\0b", 3), "a b"},
        {"\t\x1B\x7F", "   "},
        {"x\xC2\x85y", "x y"},    // U+0085, a C1 control
        {"\xC2\xA0", "\xC2\xA0"}, // U+00A0 is no control character
        {"\xC2", "\xC2"},         // a cut-off sequence goes in as it stands
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(comment_text(typed), written);
    }
}

} // namespace
