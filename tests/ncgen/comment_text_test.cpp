/*
 * Checks how typed text is made fit to stand inside a parenthesised comment of an NC program.
 * Parentheses become square brackets, while control characters, percent signs and characters that
 * may break a line become blanks; everything else must pass through byte for byte. Tables cover
 * chosen cases and malformed UTF-8, and a final sweep tries every code point, using an encoder and
 * a replacement rule written out in the test.
 */
#include "ncgen/comment_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string comment_text(std::string_view typed) {
    std::string out;
    ncgen::append_comment_text(out, typed);
    return out;
}

// Encodes one code point in one to four bytes. U+2028, for example, gives E2 80 A8. It does not
// reject surrogates, so the caller has to skip them.
std::string utf8_of(char32_t code_point) {
    const auto byte = [](char32_t bits) {
        return static_cast<char>(bits);
    };
    if (code_point < 0x80) {
        // The braces build a string of one character, so U+0000 gives a string of length 1 rather
        // than an empty one.
        return {byte(code_point)};
    }
    if (code_point < 0x800) {
        return {byte(0xC0 | (code_point >> 6)), byte(0x80 | (code_point & 0x3F))};
    }
    if (code_point < 0x10000) {
        return {byte(0xE0 | (code_point >> 12)), byte(0x80 | ((code_point >> 6) & 0x3F)),
                byte(0x80 | (code_point & 0x3F))};
    }
    return {byte(0xF0 | (code_point >> 18)), byte(0x80 | ((code_point >> 12) & 0x3F)),
            byte(0x80 | ((code_point >> 6) & 0x3F)), byte(0x80 | (code_point & 0x3F))};
}

TEST(CommentText, KeepsWhatCannotEndTheComment) {
    // The full-width parentheses in the sixth text are different characters from the ASCII ones
    // and stay as they are.
    for (const std::string typed : {"GUEST", "", "A-12", "200.0", " 9 ", "工事Ａ（１）", "[x]"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(comment_text(typed), typed);
    }
}

TEST(CommentText, DefusesWhatWouldLeaveTheComment) {
    // Replacement goes by character: CR LF gives two blanks, but the two bytes of U+0085 give one.
    // The text with a zero byte needs its explicit length, because a plain literal would end at
    // the zero.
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

TEST(CommentText, TurnsWhatATextViewBreaksALineOnIntoOneBlank) {
    // A broken sequence must not swallow what follows it: after E2 80 the parenthesis still
    // becomes a bracket, and after EF B7 the line feed still becomes a blank.
    const std::pair<std::string, std::string> cases[] = {
        {"A\u2028G00Z-50.\u2029M30", "A G00Z-50. M30"},
        {"\u2028", " "},
        {"\u2029", " "},
        {"\uFDD0", " "},
        {"\uFDD1", " "},
        {"a\uFDEFb", "a b"},
        {"\uFFFE\uFFFF", "  "},
        // Their neighbours are ordinary characters.
        {"\u2027\u202A", "\u2027\u202A"},
        {"\uFDCF\uFDF0", "\uFDCF\uFDF0"},
        {"\uFFFD", "\uFFFD"},
        // Cut off, or with a byte that continues no such character, they go in as they stand.
        {"\xE2\x80", "\xE2\x80"},
        {"\xEF\xB7", "\xEF\xB7"},
        {"\xEF\xBF", "\xEF\xBF"},
        {"\xE2\x80(", "\xE2\x80["},
        {"\xEF\xB7\n", "\xEF\xB7 "},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(comment_text(typed), written);
    }
}

// The characters expected to become a blank; parentheses are handled apart, as they become
// brackets. Noncharacters of higher planes, such as U+1FFFE, are not included and so are expected
// unchanged.
bool leaves_the_comment(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'%' || c == 0x2028 || c == 0x2029 ||
           (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF;
}

TEST(CommentText, EveryOtherCharacterGoesInUnchanged) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue; // surrogates are no characters of UTF-8
        }
        const std::string typed = utf8_of(c);
        const std::string expected = c == U'('               ? "["
                                     : c == U')'             ? "]"
                                     : leaves_the_comment(c) ? " "
                                                             : typed;
        // Reports just the mismatches, by code point, since the loop runs over a million times and
        // the character itself may not be printable.
        if (comment_text(typed) != expected) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

} // namespace
