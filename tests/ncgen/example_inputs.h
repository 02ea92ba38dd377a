#pragma once

#include "ncgen/generation_run.h"
#include "program_lines.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace ncgen {

// So that a test that meets an unexpected failure says which one.
inline void PrintTo(const Failure& failure, std::ostream* out) {
    *out << "failure of kind " << static_cast<int>(failure.kind);
    if (failure.box) {
        *out << " in " << field_of(*failure.box).name;
    }
}

} // namespace ncgen

namespace ncgen_test {

// The texts that the window opens with.
inline const ncgen::InputTexts default_inputs{.O_NUMBER = "1",
                                              .KOUJI = "GUEST",
                                              .TAVU_PCD = "200",
                                              .TAVU_HABA = "9",
                                              .TAVU_HURI = "30",
                                              .WARISUU = "4",
                                              .TAVU_SKAKU = "0",
                                              .Z_HUKASA = "0"};

// A second set with every number different from the defaults.
inline const ncgen::InputTexts second_inputs{.O_NUMBER = "100",
                                             .KOUJI = "A-12",
                                             .TAVU_PCD = "150",
                                             .TAVU_HABA = "12",
                                             .TAVU_HURI = "40",
                                             .WARISUU = "6",
                                             .TAVU_SKAKU = "15",
                                             .Z_HUKASA = "-5.5"};

inline ncgen::InputTexts with(ncgen::InputTexts texts, std::string ncgen::InputTexts::*box,
                              std::string text) {
    texts.*box = std::move(text);
    return texts;
}

// A fixture file of tests/fixtures, byte for byte.
inline std::string fixture_text(const char* name) {
    std::ifstream in(std::string(TOREBIKA_FIXTURE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the program text that a run gives; none, and a test failure, if it fails.
inline std::vector<std::string> run_lines(const ncgen::InputTexts& texts) {
    const auto program = ncgen::run_generation(texts);
    EXPECT_TRUE(program.has_value()) << ::testing::PrintToString(program.error());
    return program ? program_lines(*program) : std::vector<std::string>{};
}

// Lines [first, first + count) of `lines`, or fewer if it is shorter.
inline std::vector<std::string> lines_from(const std::vector<std::string>& lines, std::size_t first,
                                           std::size_t count) {
    first = std::min(first, lines.size());
    return {lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(first + count, lines.size()))};
}

} // namespace ncgen_test
