// Any text that reads as a number is written by the pattern as that number to within half a
// unit of its last decimal, and the written texts read back.
#include "ncgen/number_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = ncgen::text_to_number(text);
    if (!number) {
        return 0;
    }
    if (!std::isfinite(*number)) {
        std::abort();
    }
    for (const auto pattern : {ncgen::Pattern::three_decimals, ncgen::Pattern::whole}) {
        const std::string written = ncgen::pattern_text(*number, pattern);
        if (written.size() > ncgen::max_pattern_length || written.find('e') != std::string::npos) {
            std::abort();
        }
        const auto back = ncgen::text_to_number(written);
        const double unit = pattern == ncgen::Pattern::three_decimals ? 0.001 : 1.0;
        if (!back ||
            std::abs(*back - *number) > unit / 2 * (1 + 1e-9) + std::abs(*number) * 1e-15) {
            std::abort();
        }
    }
    // Fifteen digits read back to within their rounding, except where rounding the largest
    // doubles to fifteen digits passes the largest double.
    const auto shown = ncgen::text_to_number(ncgen::number_to_text(*number));
    if (shown ? std::abs(*shown - *number) > std::abs(*number) * 1e-14
              : std::abs(*number) < 1.79769313486231e308) {
        std::abort();
    }
    return 0;
}
