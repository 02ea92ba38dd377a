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
    // Texts of other line buffers are copied in whole chunks; the storage is rounded up so that a
    // chunk never reaches past it.
    static constexpr std::size_t chunk = 16;
    static constexpr std::size_t storage = (Capacity + chunk - 1) / chunk * chunk;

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

    // The text of another buffer, copied a chunk at a time: a call to memcpy costs more than
    // the few chunks of a number.
    template <std::size_t OtherCapacity>
    LineBuffer& operator<<(const LineBuffer<OtherCapacity>& other) {
        const std::size_t size = other.size();
        const std::size_t chunks = (size + chunk - 1) / chunk;
        reserve(chunks * chunk);
        for (std::size_t i = 0; i < chunks; ++i) {
            std::memcpy(end_ + i * chunk, other.data() + i * chunk, chunk);
        }
        end_ += size;
        return *this;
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

    // Only [data, end_) is ever read as text; chunked copies may carry indeterminate bytes past
    // it, which the next write overwrites.
    std::array<char, storage> chars_; // NOLINT: see above
    char* end_ = chars_.data();
};

// A point's "X<x>Y<y>".
using XYText = LineBuffer<2 * max_pattern_length + 2>;

} // namespace ncgen
