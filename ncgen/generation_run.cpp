#include "ncgen/generation_run.h"

#include "ncgen/contour_program.h"
#include "ncgen/line_buffer.h"
#include "ncgen/number_texts.h"
#include "ncgen/position_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ncgen {
namespace {

Failure conversion_failure(InputBox box, NumberFault fault) {
    std::string reason = "「";
    reason += caption_of(box);
    switch (fault) {
    case NumberFault::empty:
        reason += "」が空です。数値を入力してください。";
        break;
    case NumberFault::not_a_number:
        reason += "」が数値ではありません。";
        break;
    case NumberFault::out_of_range:
        reason += "」の値が大きすぎます。";
        break;
    }
    return {box, std::move(reason)};
}

Failure arithmetic_failure() {
    return {std::nullopt, "計算の途中で値が大きくなりすぎ、座標を求められません。入力値を見直してく"
                          "ださい。"};
}

std::expected<double, Failure> number_in(InputBox box, std::string_view text) {
    const auto number = text_to_number(text);
    if (!number) {
        return std::unexpected(conversion_failure(box, number.error()));
    }
    return *number;
}

// The slots are the whole numbers 1, 2, ... not greater than the number of slots.
std::expected<int, Failure> slot_count(double slots) {
    if (!(slots >= 1.0)) {
        return 0;
    }
    const double whole = std::floor(slots);
    if (whole > max_slot_count) {
        return std::unexpected(
            Failure{InputBox::WARISUU, "「割数」が大きすぎます。長穴は10000個までです。"});
    }
    return static_cast<int>(whole);
}

std::size_t pattern_length(double value) {
    std::array<char, max_pattern_length> buffer; // NOLINT: written before read
    return static_cast<std::size_t>(write_pattern(buffer.data(), value, Pattern::three_decimals) -
                                    buffer.data());
}

// Upper bounds of the lengths of the whole program text and of the contour program, so that
// each is built in one allocation. No coordinate or radius is larger than the larger of the
// diameter and the width.
struct SizeBounds {
    std::size_t whole;
    std::size_t contour;
};

SizeBounds size_bounds(const InputTexts& texts, const RingNumbers& ring, double z_depth,
                       int slots) {
    const std::size_t header = 3 + max_pattern_length + 4 + texts.KOUJI.size();
    const std::size_t comment = 24 + texts.TAVU_PCD.size() + texts.TAVU_HABA.size() +
                                texts.TAVU_HURI.size() + texts.WARISUU.size() +
                                texts.TAVU_SKAKU.size();
    std::size_t slot_line = 0;
    std::size_t cycle = 0;
    if (slots > 0) {
        const double largest =
            std::max({std::abs(ring.pitch_circle_diameter), std::abs(ring.slot_width), 1.0});
        const std::size_t number = std::max(pattern_length(largest) + 2, // sign, carry
                                            pattern_length(z_depth));
        slot_line = 14 + 2 * number;
        cycle = 105 + 19 * number;
    }
    const auto count = static_cast<std::size_t>(slots);
    const std::size_t contour = header + comment + count * cycle + 5;
    return {3 + header + count * slot_line + 5 + contour + 3, contour};
}

// Both programs from the numbers of the inputs. Each slot's geometry is computed once: the
// position list takes its start point, the contour program, built aside, all of it.
std::expected<std::string, ArithmeticFault> program_text(const InputTexts& texts,
                                                         double program_number,
                                                         const RingNumbers& ring, double z_depth,
                                                         int slots) {
    const SizeBounds bounds = size_bounds(texts, ring, z_depth, slots);
    std::string program;
    program.reserve(bounds.whole);
    std::string contour;
    contour.reserve(bounds.contour);

    program += "%\r\n";
    append_position_header(program, program_number, texts.KOUJI);
    append_contour_header(
        contour, program_number, texts.KOUJI,
        {texts.TAVU_PCD, texts.TAVU_HABA, texts.TAVU_HURI, texts.WARISUU, texts.TAVU_SKAKU});
    if (slots >= 1) {
        const auto first = slot_geometry(ring, 1);
        if (!first) {
            return std::unexpected(first.error());
        }
        const SlotCycles cycles(z_depth, *first);
        for (int slot = 1; slot <= slots; ++slot) {
            const auto geometry = slot == 1 ? first : slot_geometry(ring, slot);
            if (!geometry) {
                return std::unexpected(geometry.error());
            }
            XYText start_xy;
            start_xy.xy(geometry->start.x, geometry->start.y);
            append_slot_line(program, slot, start_xy);
            cycles.append(contour, slot, *geometry, start_xy);
        }
    }
    append_position_closing(program);
    program += contour;
    append_contour_closing(program);
    program += "%\r\n";
    return program;
}

} // namespace

std::expected<std::string, Failure> run_generation(const InputTexts& texts) {
    // Each text is read in the order in which the programs first need its number.
    const auto program_number = number_in(InputBox::O_NUMBER, texts.O_NUMBER);
    if (!program_number) {
        return std::unexpected(program_number.error());
    }
    const auto slots = number_in(InputBox::WARISUU, texts.WARISUU);
    if (!slots) {
        return std::unexpected(slots.error());
    }
    const auto count = slot_count(*slots);
    if (!count) {
        return std::unexpected(count.error());
    }

    RingNumbers ring{.slots = *slots};
    double z_depth = 0.0;
    if (*count >= 1) {
        // Without a slot, neither program needs these numbers, and they may hold anything.
        const std::array<std::pair<InputBox, double*>, 5> needed{{
            {InputBox::TAVU_HURI, &ring.swing_angle},
            {InputBox::TAVU_SKAKU, &ring.start_angle},
            {InputBox::TAVU_PCD, &ring.pitch_circle_diameter},
            {InputBox::Z_HUKASA, &z_depth},
            {InputBox::TAVU_HABA, &ring.slot_width},
        }};
        for (const auto& [box, target] : needed) {
            const auto number = number_in(box, text_of(texts, box));
            if (!number) {
                return std::unexpected(number.error());
            }
            *target = *number;
        }
    }

    auto program = program_text(texts, *program_number, ring, z_depth, *count);
    if (!program) {
        return std::unexpected(arithmetic_failure());
    }
    return std::move(*program);
}

} // namespace ncgen
