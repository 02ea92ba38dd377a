#pragma once

#include "ncgen/input_texts.h"

#include <optional>
#include <string>

namespace ncgen {

// Why a generation run gave no program text. `reason` is a short Japanese sentence that the
// window can show as it stands; it names the box when there is one.
struct Failure {
    std::optional<InputBox> box; // none for an arithmetic fault that no single box explains
    std::string reason;

    friend bool operator==(const Failure&, const Failure&) = default;
};

} // namespace ncgen
