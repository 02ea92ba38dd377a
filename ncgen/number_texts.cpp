#include "ncgen/number_texts.h"

#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace ncgen {
namespace {

// ---- Text to number -------------------------------------------------------------------------

// One code point of the input as the number grammar sees it.
struct Symbol {
    char ascii;        // its ASCII form, or '\0' for anything the grammar has no use for
    bool blank;        // space, tab or U+3000
    std::size_t bytes; // its length in UTF-8
};

// Reads the code point at the front of `s` (non-empty) as the grammar sees it. Full-width forms
// are what a Japanese input method types in full-width mode.
Symbol symbol_at(std::string_view s) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    const unsigned char b0 = byte(0);
    if (b0 == ' ' || b0 == '\t') {
        return {'\0', true, 1};
    }
    if (b0 < 0x80) {
        return {static_cast<char>(b0), false, 1};
    }
    if (s.size() >= 3) {
        const unsigned char b1 = byte(1);
        const unsigned char b2 = byte(2);
        if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
            return {'\0', true, 3}; // U+3000 ideographic space
        }
        if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) {
            return {'-', false, 3}; // U+2212 minus sign
        }
        if (b0 == 0xEF && b1 == 0xBC) {
            if (b2 >= 0x90 && b2 <= 0x99) {
                return {static_cast<char>('0' + (b2 - 0x90)), false, 3}; // U+FF10..U+FF19
            }
            switch (b2) {
            case 0x8B:
                return {'+', false, 3}; // U+FF0B
            case 0x8D:
                return {'-', false, 3}; // U+FF0D
            case 0x8E:
                return {'.', false, 3}; // U+FF0E
            case 0xA5:
                return {'E', false, 3}; // U+FF25
            default:
                break;
            }
        }
        if (b0 == 0xEF && b1 == 0xBD && b2 == 0x85) {
            return {'e', false, 3}; // U+FF45
        }
    }
    return {'\0', false, 1};
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The text between its blanks, with every accepted symbol in ASCII; nullopt on any other symbol
// or on blanks between symbols.
std::optional<std::string> ascii_form(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    bool trailing_blanks = false;
    while (!text.empty()) {
        const Symbol sym = symbol_at(text);
        text.remove_prefix(sym.bytes);
        if (sym.blank) {
            trailing_blanks = !ascii.empty();
            continue;
        }
        if (sym.ascii == '\0' || trailing_blanks) {
            return std::nullopt;
        }
        ascii.push_back(sym.ascii);
    }
    return ascii;
}

// Whether `s` is [sign] (digits [. digits] | . digits) [(e|E) [sign] digits].
bool is_decimal_number(std::string_view s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
        }
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t mantissa_digits = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == s.size();
}

// Whether a number that from_chars found out of range is too large (rather than too small):
// the decimal exponent of its first significant digit decides.
bool is_too_large(std::string_view s) {
    long long position = 0; // exponent of the first significant digit, before the 'e'
    bool seen_point = false;
    bool seen_significant = false;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        const char c = s[i];
        if (c == '.') {
            seen_point = true;
        } else if (is_digit(c)) {
            if (!seen_significant && c != '0') {
                seen_significant = true;
            }
            if (seen_significant && !seen_point) {
                ++position;
            } else if (!seen_significant && seen_point) {
                --position;
            }
        }
    }
    long long exponent = 0;
    bool negative = false;
    if (i < s.size()) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            ++i;
        }
        for (; i < s.size(); ++i) {
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000LL);
        }
    }
    return (negative ? position - exponent : position + exponent) > 0;
}

// ---- Pattern format -------------------------------------------------------------------------

// Writes the digits of `value` at `out`; gives the end.
char* write_digits(char* out, std::uint64_t value) {
    return std::to_chars(out, out + 20, value).ptr;
}

// Writes a finite double rounded to `decimals` (0 or 3) places, half away from zero, from its
// exact binary value: x = m * 2^e, so x * 10^d rounds by integer shifts without any
// floating-point rounding on the way.
char* write_rounded(char* out, double value, int decimals) {
    assert(std::isfinite(value));
    const std::uint64_t scale = decimals == 3 ? 1000 : 1;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;

    char* p = out;
    if (exponent >= 0) {
        // A whole number: its digits, then zero decimals.
        if (negative) {
            *p++ = '-';
        }
        if (exponent <= 10) {
            p = write_digits(p, mantissa << exponent);
        } else {
            p = std::to_chars(p, out + max_pattern_length, std::abs(value),
                              std::chars_format::fixed, 0)
                    .ptr;
        }
        if (decimals == 3) {
            *p++ = '.';
            *p++ = '0';
            *p++ = '0';
            *p++ = '0';
        }
        return p;
    }

    // mantissa < 2^53 and scale <= 1000, so the product stays below 2^63.
    const std::uint64_t scaled = mantissa * scale;
    const int shift = -exponent;
    std::uint64_t units = 0;
    if (shift < 64) {
        units = scaled >> shift;
        const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (remainder >= half) {
            ++units;
        }
    } // else |x| * 10^d < 2^63 * 2^-64: rounds to zero

    if (negative && units != 0) {
        *p++ = '-';
    }
    p = write_digits(p, units / scale);
    if (decimals == 3) {
        const std::uint64_t thousandths = units % scale;
        *p++ = '.';
        *p++ = static_cast<char>('0' + thousandths / 100);
        *p++ = static_cast<char>('0' + thousandths / 10 % 10);
        *p++ = static_cast<char>('0' + thousandths % 10);
    }
    return p;
}

} // namespace

std::expected<double, NumberFault> text_to_number(std::string_view text) {
    const std::optional<std::string> ascii = ascii_form(text);
    if (!ascii) {
        return std::unexpected(NumberFault::not_a_number);
    }
    if (ascii->empty()) {
        return std::unexpected(NumberFault::empty);
    }
    if (!is_decimal_number(*ascii)) {
        return std::unexpected(NumberFault::not_a_number);
    }
    // from_chars knows no leading '+'.
    std::string_view digits = *ascii;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (is_too_large(digits)) {
            return std::unexpected(NumberFault::out_of_range);
        }
        return digits.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::unexpected(NumberFault::not_a_number);
    }
    return value;
}

char* write_pattern(char* out, double value, Pattern pattern) {
    return write_rounded(out, value, pattern == Pattern::three_decimals ? 3 : 0);
}

void append_pattern(std::string& out, double value, Pattern pattern) {
    std::array<char, max_pattern_length> buffer; // NOLINT: written before read
    out.append(buffer.data(), write_pattern(buffer.data(), value, pattern));
}

std::string pattern_text(double value, Pattern pattern) {
    std::string text;
    append_pattern(text, value, pattern);
    return text;
}

std::string number_to_text(double value) {
    assert(std::isfinite(value));
    if (value == 0.0) {
        return "0"; // also for -0
    }
    std::array<char, 32> buffer; // NOLINT: written before read
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    assert(ec == std::errc{});
    return std::string(buffer.data(), end);
}

void append_integer(std::string& out, std::int64_t value) {
    std::array<char, 24> buffer; // NOLINT: written before read
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    assert(ec == std::errc{});
    out.append(buffer.data(), end);
}

std::string integer_to_text(std::int64_t value) {
    std::string text;
    append_integer(text, value);
    return text;
}

} // namespace ncgen
