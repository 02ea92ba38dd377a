#pragma once

#include "ncgen/failure.h"
#include "ncgen/input_texts.h"

#include <expected>
#include <string>

namespace ncgen {

// Most slots a run builds; a larger count would only exhaust memory and the window.
inline constexpr int max_slot_count = 10'000;

// Builds the whole program text, "%" line, position list, contour program and "%" line, every
// line ended by CR LF; or says which input stops it and why, and gives no text at all.
std::expected<std::string, Failure> run_generation(const InputTexts& texts);

} // namespace ncgen
