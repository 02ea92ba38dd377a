/*
 * Parses the count, divides 360 by it and formats the quotient, so "7" gives "51.4285714285714"; a
 * fractional or negative count passes too.
 */
#include "ncgen/pitch_angle.h"

#include "ncgen/number_texts.h"

#include <cmath>

namespace ncgen {

std::optional<std::string> pitch_angle_text(std::string_view slot_count) {
    const auto count = text_to_number(slot_count);
    if (!count) {
        return std::nullopt;
    }
    const double pitch_angle = 360.0 / *count; // infinite for a count of zero
    if (!std::isfinite(pitch_angle)) {
        return std::nullopt;
    }
    return number_to_text(pitch_angle);
}

} // namespace ncgen
