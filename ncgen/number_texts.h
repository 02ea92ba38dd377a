#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace ncgen {

// Why a text is not a number.
enum class NumberFault {
    empty,        // nothing but blanks
    not_a_number, // anything outside the accepted grammar
    out_of_range, // beyond the largest double
};

// Reads a decimal number. Accepted: blanks (space, tab, U+3000) around; an optional sign; digits
// with an optional "." and decimals, or "." and decimals; an optional exponent. Full-width digits,
// signs, "．" and "ｅ"/"Ｅ", and the minus sign U+2212, read as their ASCII forms. Independent of
// the machine's locale. A value too small for a double reads as zero.
std::expected<double, NumberFault> text_to_number(std::string_view text);

// The two patterns of the pattern format.
enum class Pattern {
    whole,          // "0": rounded to a whole number
    three_decimals, // "0.000": rounded to exactly three decimals
};

// Longest text that append_pattern writes: sign, 309 integer digits, "." and three decimals.
inline constexpr std::size_t max_pattern_length = 1 + 309 + 1 + 3;

// Appends a finite value written by the pattern: the exact decimal value of the double rounded
// half away from zero, at least one integer digit, never an exponent, and no "-" on a result
// that rounds to zero.
void append_pattern(std::string& out, double value, Pattern pattern);
// The same, written at `out`, which has room for max_pattern_length characters; gives the end.
char* write_pattern(char* out, double value, Pattern pattern);
std::string pattern_text(double value, Pattern pattern);

// A finite value with at most 15 significant digits and no trailing zeros: "90", "22.5",
// "51.4285714285714"; an exponent only where the value needs one ("1e+20").
std::string number_to_text(double value);

// Plain decimal digits with a "-" before a negative value.
void append_integer(std::string& out, std::int64_t value);
std::string integer_to_text(std::int64_t value);

} // namespace ncgen
