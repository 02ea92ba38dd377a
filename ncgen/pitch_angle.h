#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ncgen {

// 360 divided by the number of slots that the text holds, written as the drawing shows it ("90"
// for "4", "22.5" for "16"); none for a text that is not a number, or whose number is zero or so
// near to it that the quotient overflows.
std::optional<std::string> pitch_angle_text(std::string_view slot_count);

} // namespace ncgen
