#pragma once

#include "ncgen/input_texts.h"
#include "ncgen/number_texts.h"

#include <optional>

namespace ncgen {

// What stopped a generation run.
enum class FailureKind {
    empty,          // the box holds nothing but blanks
    not_a_number,   // the box's text does not read as a number
    out_of_range,   // the box's number is beyond the largest double
    too_many_slots, // more slots than a run builds
    arithmetic,     // a slot's numbers overflow on the way
};

// Why a generation run gave no program text, as data: the window words it for the operator.
struct Failure {
    std::optional<InputBox> box; // none for an arithmetic fault that no single box explains
    FailureKind kind;

    friend bool operator==(const Failure&, const Failure&) = default;
};

// The failure of a box whose text does not read as a number.
constexpr Failure conversion_failure(InputBox box, NumberFault fault) {
    switch (fault) {
    case NumberFault::empty:
        return {box, FailureKind::empty};
    case NumberFault::out_of_range:
        return {box, FailureKind::out_of_range};
    case NumberFault::not_a_number:
        break;
    }
    return {box, FailureKind::not_a_number};
}

} // namespace ncgen
