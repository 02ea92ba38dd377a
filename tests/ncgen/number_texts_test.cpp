/*
 * Checks the conversions between typed text and numbers in both directions. Reading must either
 * give the exact expected double or name one of three faults. Writing in a fixed pattern is
 * checked against hand-picked values and then against a slow reference that works on decimal
 * digits, over many pseudo-random values near and far from rounding ties. The shorter tests at the
 * end cover appending to a text and the two plain number formats.
 */
#include "ncgen/number_texts.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

using ncgen::NumberFault;
using ncgen::Pattern;

struct ReadCase {
    std::string text;
    double value;
};

TEST(TextToNumber, ReadsTheAcceptedForms) {
    // Blanks around the number, full-width characters and the minus sign U+2212 are accepted. A
    // value too small for a double reads as zero, while one too large is a fault in the next
    // table.
    const ReadCase cases[] = {
        {"200", 200.0},
        {"-5.5", -5.5},
        {"+4", 4.0},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.25", -0.25},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {" 12 ", 12.0},
        {"\t7\t", 7.0},
        {"\u30009\u3000", 9.0},             // ideographic spaces
        {"\uFF11\uFF12\uFF0E\uFF15", 12.5}, // full-width "12.5"
        {"\uFF0D\uFF13", -3.0},             // full-width minus
        {"\u22123", -3.0},                  // minus sign
        {"\uFF0B\uFF12\uFF45\uFF12", 200.0},
        {"1\uFF25\uFF13", 1000.0},
        {"0000000000000000000000000000001", 1.0},
        {"1e-400", 0.0}, // too small for a double: zero
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = ncgen::text_to_number(c.text);
        ASSERT_TRUE(number.has_value());
        // The comparison has no tolerance, so reading must give the very double that the compiler
        // gives for the literal.
        EXPECT_EQ(*number, c.value);
    }
}

TEST(TextToNumber, NegativeZeroKeepsItsSign) {
    const auto number = ncgen::text_to_number("-0");
    ASSERT_TRUE(number.has_value());
    // -0.0 == 0.0 is true, so a plain comparison could not see the sign.
    EXPECT_TRUE(std::signbit(*number));
}

struct RejectCase {
    std::string text;
    NumberFault fault;
};

TEST(TextToNumber, RejectsEverythingElse) {
    // Blanks alone count as empty, not as a bad number. The whole text must be a number, so "12mm"
    // fails, and so does a 1 followed by a NUL, which the explicit length 2 keeps in the string.
    // Words such as "inf" and "nan", which the standard conversions accept, are refused. A
    // well-formed number beyond the largest double has its own fault.
    const RejectCase cases[] = {
        {"", NumberFault::empty},
        {"   ", NumberFault::empty},
        {"\u3000", NumberFault::empty},
        {"-", NumberFault::not_a_number},
        {"+", NumberFault::not_a_number},
        {".", NumberFault::not_a_number},
        {"1,5", NumberFault::not_a_number},
        {"0x10", NumberFault::not_a_number},
        {"inf", NumberFault::not_a_number},
        {"-infinity", NumberFault::not_a_number},
        {"nan", NumberFault::not_a_number},
        {"1 2", NumberFault::not_a_number},
        {"1e", NumberFault::not_a_number},
        {"1e+", NumberFault::not_a_number},
        {"e5", NumberFault::not_a_number},
        {"--1", NumberFault::not_a_number},
        {"1.2.3", NumberFault::not_a_number},
        {"abc", NumberFault::not_a_number},
        {"12mm", NumberFault::not_a_number},
        {std::string("1\0", 2), NumberFault::not_a_number},
        {"\xEF\xBC", NumberFault::not_a_number}, // cut-off UTF-8
        {"\uFF11\u3000\uFF12", NumberFault::not_a_number},
        {"1e309", NumberFault::out_of_range},
        {"-1e309", NumberFault::out_of_range},
        {"1" + std::string(400, '0'), NumberFault::out_of_range},
        {"1e99999999999999999999999", NumberFault::out_of_range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = ncgen::text_to_number(c.text);
        ASSERT_FALSE(number.has_value()) << *number;
        EXPECT_EQ(number.error(), c.fault);
    }
}

struct PatternCase {
    double value;
    Pattern pattern;
    std::string text;
};

TEST(PatternText, WritesRoundedFixedDecimals) {
    // Rounding goes by the exact value of the double, with ties away from zero, so 0.0005 goes up
    // and 1.0005 goes down. A result of zero carries no minus. In double arithmetic
    // 0.49999999999999994 + 0.5 gives 1, so adding a half and cutting off would wrongly write "1".
    // The literals 9007199254740993 and 1e23 have no double of their own, and the expected texts
    // show the nearest ones.
    const PatternCase cases[] = {
        {-25.8819, Pattern::three_decimals, "-25.882"},
        {4.5, Pattern::three_decimals, "4.500"},
        {0.0, Pattern::three_decimals, "0.000"},
        {96.59258262890683, Pattern::three_decimals, "96.593"},
        {104.5, Pattern::three_decimals, "104.500"},
        {-5.5, Pattern::three_decimals, "-5.500"},
        {0.0005, Pattern::three_decimals, "0.001"}, // the double lies above the tie
        {0.0625, Pattern::three_decimals, "0.063"}, // exact tie: away from zero
        {4.0625, Pattern::three_decimals, "4.063"},
        {-4.0625, Pattern::three_decimals, "-4.063"},
        {1.0005, Pattern::three_decimals, "1.000"}, // the double lies below the tie
        {999.9996, Pattern::three_decimals, "1000.000"},
        {-0.0, Pattern::three_decimals, "0.000"},
        {-0.0004, Pattern::three_decimals, "0.000"},
        {-4.6e-13, Pattern::three_decimals, "0.000"},
        {-0.0005000001, Pattern::three_decimals, "-0.001"},
        {1e20, Pattern::three_decimals, "100000000000000000000.000"},
        {std::numeric_limits<double>::denorm_min(), Pattern::three_decimals, "0.000"},
        {2.5, Pattern::whole, "3"},
        {-2.5, Pattern::whole, "-3"},
        {1.0, Pattern::whole, "1"},
        {12.6, Pattern::whole, "13"},
        {101.0, Pattern::whole, "101"},
        {10000.0, Pattern::whole, "10000"},
        {-0.4, Pattern::whole, "0"},
        {0.49999999999999994, Pattern::whole, "0"},
        {9007199254740993.0, Pattern::whole, "9007199254740992"},
        {1e23, Pattern::whole, "99999999999999991611392"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ncgen::pattern_text(c.value, c.pattern), c.text);
    }
}

TEST(PatternText, WritesTheLargestDoubleWithAllItsDigits) {
    const std::string text =
        ncgen::pattern_text(-std::numeric_limits<double>::max(), Pattern::three_decimals);
    // One minus, 309 digits and ".000" make 314 characters, the longest text that a finite double
    // can need in this pattern.
    EXPECT_EQ(text.size(), ncgen::max_pattern_length);
    EXPECT_EQ(text.substr(0, 8), "-1797693");
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

// Rounds the exact decimal expansion of `value` (every double has one within 1074 decimals)
// half away from zero: a reference that shares no arithmetic with the code under test.
std::string reference_pattern(double value, std::size_t decimals) {
    // The largest double needs 309 digits, a point and 1100 decimals, 1410 characters in all, so
    // the buffer is large enough for any finite value.
    std::string exact(1500, '\0');
    const auto [end, ec] = std::to_chars(exact.data(), exact.data() + exact.size(), std::abs(value),
                                         std::chars_format::fixed, 1100);
    exact.resize(static_cast<std::size_t>(end - exact.data()));
    const std::size_t point = exact.find('.');
    // The kept digits without the point: 0.0625 with three decimals gives "0062", and the first
    // dropped digit is 5.
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // The first dropped digit decides alone, since 5 or more means at least half. "0062" becomes
    // "0063", written as 0.063.
    if (exact[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        // Carries through trailing nines. 999.9996 gives "999999", which turns into zeros down to
        // the front, where a new 1 makes "1000000", written as 1000.000.
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    std::string text = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        text += '.';
        text += digits.substr(digits.size() - decimals);
    }
    // The minus is left out when the rounded digits are all zero, so -0.0004 gives "0.000".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (std::signbit(value) && !zero) ? "-" + text : text;
}

TEST(PatternText, MatchesTheExactDecimalExpansion) {
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> exponent(-30.0, 25.0);
    std::uniform_int_distribution<int> ticks(-200000, 200000);
    for (int n = 0; n < 20000; ++n) {
        // Values of every magnitude, and values at or right beside a tie.
        const double wide =
            std::copysign(std::pow(10.0, exponent(random)), (n % 2 == 0) ? 1.0 : -1.0);
        // The double nearest to a tie is often a little off it: 62.5 / 1000 is exactly 0.0625, but
        // 0.5 / 1000 is not exactly 0.0005.
        const double tie = (ticks(random) + 0.5) / 1000.0;
        // Moves by the smallest possible step, towards zero in one run out of three and upwards in
        // the others.
        const double beside = std::nextafter(tie, n % 3 == 0 ? 0.0 : 1e9);
        // Sixteenths are exact in binary. An odd one, such as 1/16 = 0.0625, is a true tie at
        // three decimals, and 8/16 = 0.5 is one for whole numbers.
        const double sixteenth = ticks(random) / 16.0;
        for (const double value : {wide, tie, beside, sixteenth}) {
            for (const Pattern pattern : {Pattern::three_decimals, Pattern::whole}) {
                const std::size_t decimals = pattern == Pattern::three_decimals ? 3 : 0;
                // Hexadecimal output shows the failing double exactly, where the default format
                // would round it.
                ASSERT_EQ(ncgen::pattern_text(value, pattern), reference_pattern(value, decimals))
                    << std::hexfloat << value;
            }
        }
    }
}

TEST(PatternText, AppendsWithoutDisturbingWhatIsThere) {
    std::string out = "X";
    ncgen::append_pattern(out, 1.5, Pattern::three_decimals);
    out += 'Y';
    ncgen::append_pattern(out, -2.0, Pattern::three_decimals);
    EXPECT_EQ(out, "X1.500Y-2.000");
}

TEST(NumberToText, WritesAtMostFifteenSignificantDigits) {
    // Fifteen digits hide the noise of double arithmetic: 0.1 + 0.2 is slightly above 0.3 but is
    // written "0.3". Unlike the fixed patterns, this format turns to an exponent for 1e20, which
    // has more than fifteen digits before the point, and for very small values. Zero loses its
    // minus here too.
    const std::pair<double, std::string> cases[] = {
        {360.0 / 4, "90"},    {360.0 / 3, "120"},
        {360.0 / 16, "22.5"}, {360.0 / -4, "-90"},
        {360.0 / 0.5, "720"}, {360.0 / 7, "51.4285714285714"},
        {200.0, "200"},       {9.0, "9"},
        {30.0, "30"},         {0.1 + 0.2, "0.3"},
        {-0.0, "0"},          {1e20, "1e+20"},
        {1.5e-7, "1.5e-07"},  {123456789012345.0, "123456789012345"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ncgen::number_to_text(value), text);
    }
}

TEST(IntegerToText, WritesPlainDigits) {
    // Digits are written without grouping marks, and a negative value keeps its minus.
    EXPECT_EQ(ncgen::integer_to_text(0), "0");
    EXPECT_EQ(ncgen::integer_to_text(4), "4");
    EXPECT_EQ(ncgen::integer_to_text(10000), "10000");
    EXPECT_EQ(ncgen::integer_to_text(-12), "-12");
}

} // namespace
