#include "ncgen/generation_run.h"

#include "ncgen/contour_program.h"
#include "ncgen/line_buffer.h"
#include "ncgen/number_texts.h"
#include "ncgen/position_list.h"
#include "ncgen/program_words.h"

#include <array>
#include <cmath>
#include <vector>

namespace ncgen {
namespace {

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
        return std::unexpected(Failure{InputBox::WARISUU, FailureKind::too_many_slots});
    }
    return static_cast<int>(whole);
}

// Both programs from the numbers of the inputs, one after the other. Each slot's numbers are
// computed and written once: the contour program takes the start point's text from the
// position list.
std::expected<std::string, ArithmeticFault> program_text(const InputTexts& texts,
                                                         double program_number,
                                                         const RingNumbers& ring, double z_depth,
                                                         int slots) {
    // Room for the job number, which both header lines carry, and for a slot's eleven lines of
    // ordinary numbers, some 250 characters: a text that grows while it is built costs fresh
    // pages of memory on every run. Longer numbers only make it grow.
    std::string program;
    program.reserve(2 * texts.KOUJI.size() + 512 * static_cast<std::size_t>(slots) + 1024);
    program += "%\r\n";

    // What the contour program takes of each slot from the position list.
    struct Slot {
        SlotGeometry geometry;
        std::size_t start_xy_offset; // of the start point's "X<x>Y<y>" in the program text
        std::size_t start_xy_size;
    };
    std::vector<Slot> ring_slots;
    ring_slots.reserve(static_cast<std::size_t>(slots));

    append_header_line(program, program_number, texts.KOUJI);
    for (int slot = 1; slot <= slots; ++slot) {
        const auto geometry = slot_geometry(ring, slot);
        if (!geometry) {
            return std::unexpected(geometry.error());
        }
        XYText start_xy;
        start_xy.xy(geometry->start.x, geometry->start.y);
        const std::size_t start_xy_offset = append_slot_line(program, slot, start_xy);
        ring_slots.push_back({*geometry, start_xy_offset, start_xy.size()});
    }
    append_program_closing(program);

    append_contour_header(
        program, program_number, texts.KOUJI,
        {texts.TAVU_PCD, texts.TAVU_HABA, texts.TAVU_HURI, texts.WARISUU, texts.TAVU_SKAKU});
    if (slots >= 1) {
        const SlotCycles cycles(z_depth, ring_slots.front().geometry);
        int slot_number = 0;
        for (const Slot& slot : ring_slots) {
            const std::string_view start_xy =
                std::string_view(program).substr(slot.start_xy_offset, slot.start_xy_size);
            cycles.append(program, ++slot_number, slot.geometry, start_xy);
        }
    }
    append_program_closing(program);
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
        return std::unexpected(Failure{std::nullopt, FailureKind::arithmetic});
    }
    return std::move(*program);
}

} // namespace ncgen
