#pragma once

#include "ncgen/number_texts.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ncgen {

// Builds a few lines of fixed words and numbers on the stack, so that the program text grows by
// one append per block of lines rather than one per word. `Capacity` must hold the longest
// block that a caller writes; overrunning it is a programming error and throws.
template <std::size_t Capacity> class LineBuffer {
public:
    static constexpr std::size_t capacity = Capacity;

    LineBuffer() = default;
    LineBuffer(const LineBuffer&) = delete; // end_ points into this object's own array
    LineBuffer& operator=(const LineBuffer&) = delete;

    LineBuffer& operator<<(std::string_view text) {
        reserve(text.size());
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }

    LineBuffer& operator<<(char c) {
        reserve(1);
        *end_++ = c;
        return *this;
    }

    template <std::size_t OtherCapacity>
    LineBuffer& operator<<(const LineBuffer<OtherCapacity>& other) {
        return *this << other.view();
    }

    // A point as "X<x>Y<y>".
    LineBuffer& xy(double x, double y) {
        *this << 'X';
        pattern(x, Pattern::three_decimals);
        *this << 'Y';
        return pattern(y, Pattern::three_decimals);
    }

    LineBuffer& pattern(double value, Pattern p) {
        reserve(max_pattern_length);
        end_ = write_pattern(end_, value, p);
        return *this;
    }

    LineBuffer& integer(int value) {
        reserve(11);
        end_ = std::to_chars(end_, end_ + 11, value).ptr;
        return *this;
    }

    const char* data() const { return chars_.data(); }
    std::size_t size() const { return static_cast<std::size_t>(end_ - chars_.data()); }
    std::string_view view() const { return {data(), size()}; }

private:
    void reserve(std::size_t n) const {
        if (n > static_cast<std::size_t>(chars_.data() + Capacity - end_)) {
            throw std::length_error("line buffer too small");
        }
    }

    std::array<char, Capacity> chars_; // NOLINT: only [data(), end_) is read, written first
    char* end_ = chars_.data();
};

// A point's "X<x>Y<y>".
using XYText = LineBuffer<2 * max_pattern_length + 2>;

} // namespace ncgen
