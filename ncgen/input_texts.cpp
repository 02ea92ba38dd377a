/*
 * Looks up input boxes in the shared table: by name with a linear search, by box with direct
 * indexing. The indexing relies on the table standing in enum order, so a compile-time check stops
 * the build when it doesn't.
 */
#include "ncgen/input_texts.h"

#include <algorithm>

namespace ncgen {

namespace {

constexpr bool fields_in_box_order() {
    for (std::size_t i = 0; i < input_fields.size(); ++i) {
        if (input_fields.at(i).box != static_cast<InputBox>(i)) {
            return false;
        }
    }
    return true;
}

static_assert(fields_in_box_order(), "field_of indexes the table by the box");

} // namespace

std::optional<InputField> field_named(std::string_view name) {
    const auto* found = std::ranges::find(input_fields, name, &InputField::name);
    if (found == input_fields.end()) {
        return std::nullopt;
    }
    return *found;
}

const std::string& text_of(const InputTexts& texts, InputBox box) {
    return texts.*field_of(box).text;
}

} // namespace ncgen
