// Any eight texts: no crash, no hang, no sanitizer report; a program text always has its frame
// and shows as its lines, and a failure always names a fault that its inputs have.
#include "ncgen/generation_run.h"
#include "ncgen/number_texts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

// Long enough for a number of hundreds of digits and for a job number far wider than the pane.
constexpr std::size_t max_text_length = 4096;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Character {
    char32_t code;
    std::size_t length; // in bytes
};

// The character that starts at `at`. A byte that starts no well-formed character stands alone,
// as a text view shows it: one replacement character.
Character character_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) -> char32_t {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0U;
    };
    const auto continued = [&](std::size_t bytes) {
        for (std::size_t k = 1; k < bytes; ++k) {
            if ((byte(k) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        return true;
    };
    const auto decoded = [&](std::size_t bytes, char32_t lead_bits) {
        char32_t code = byte(0) & lead_bits;
        for (std::size_t k = 1; k < bytes; ++k) {
            code = (code << 6U) | (byte(k) & 0x3FU);
        }
        return code;
    };
    const char32_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead >= 0xC2 && lead <= 0xDF && continued(2)) {
        return {decoded(2, 0x1F), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF && continued(3)) {
        const char32_t code = decoded(3, 0x0F);
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
            return {code, 3};
        }
    }
    if (lead >= 0xF0 && lead <= 0xF4 && continued(4)) {
        const char32_t code = decoded(4, 0x07);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            return {code, 4};
        }
    }
    return {0xFFFD, 1};
}

// What a text view breaks a line on or shows as no text: controls, DEL, the line and paragraph
// separators, and the noncharacters that a text document keeps for itself.
bool breaks_lines_or_controls(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0xFDD0 && code <= 0xFDEF) || code == 0xFFFE || code == 0xFFFF;
}

// Lines that each end with CR LF and hold nothing that a text view shows as another line break;
// gives their count.
std::size_t line_count(std::string_view program) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < program.size();) {
        const Character character = character_at(program, i);
        if (character.code == '\r') {
            require(i + 1 < program.size() && program[i + 1] == '\n');
            ++lines;
            i += 2;
            continue;
        }
        require(!breaks_lines_or_controls(character.code));
        i += character.length;
    }
    return lines;
}

// "%", then a count of 9 + 11 N lines, and outside the comments nothing but program words: a
// typed text can never become a command, and no number is written as "inf", "nan" or with an
// exponent.
void check_program(std::string_view program) {
    require(program.starts_with("%\r\n"));
    require(program.ends_with("%\r\n"));
    const std::size_t lines = line_count(program);
    require(lines >= 9 && (lines - 9) % 11 == 0);
    require(program.find('%', 1) == program.size() - 3);
    bool in_comment = false;
    for (const char c : program.substr(3, program.size() - 6)) {
        if (in_comment) {
            require(c != '(' && c != '\r' && c != '\n' && c != '%');
            in_comment = c != ')';
        } else if (c == '(') {
            in_comment = true;
        } else {
            require(std::string_view("GXYZRFDMO0123456789.-\r\n").find(c) !=
                    std::string_view::npos);
        }
    }
    require(!in_comment);
}

// The failure names a fault that the inputs do have.
void check_failure(const ncgen::InputTexts& texts, const ncgen::Failure& failure) {
    switch (failure.kind) {
    case ncgen::FailureKind::arithmetic:
        require(!failure.box);
        return;
    case ncgen::FailureKind::too_many_slots: {
        require(failure.box == ncgen::InputBox::WARISUU);
        const auto slots = ncgen::text_to_number(texts.WARISUU);
        require(slots && *slots >= ncgen::max_slot_count + 1);
        return;
    }
    case ncgen::FailureKind::empty:
    case ncgen::FailureKind::not_a_number:
    case ncgen::FailureKind::out_of_range:
        break;
    }
    require(failure.box.has_value());
    const auto number = ncgen::text_to_number(ncgen::text_of(texts, *failure.box));
    require(!number && failure == ncgen::conversion_failure(*failure.box, number.error()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ncgen::InputTexts texts;
    for (const ncgen::InputField& field : ncgen::input_fields) {
        texts.*field.text = input.ConsumeRandomLengthString(max_text_length);
    }
    const auto program = ncgen::run_generation(texts);
    if (program) {
        check_program(*program);
    } else {
        check_failure(texts, program.error());
    }
    return 0;
}
