/*
 * Runs whole programs from input texts and compares the block that lists the start point of each
 * slot. Most tests cut that block out with position_list and compare it line by line, so spacing,
 * signs and decimals all count. The last test skips the full run and calls the append functions
 * directly, which lets it check the CR LF line ends too.
 */
#include "example_inputs.h"
#include "ncgen/position_list.h"
#include "ncgen/program_words.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ncgen::InputTexts;
using ncgen_test::lines_from;
using ncgen_test::run_lines;
using ncgen_test::with;
using Lines = std::vector<std::string>;

// The position list stands after the opening "%" line: header, N slot lines, "M99", empty line.
Lines position_list(const InputTexts& texts, std::size_t slots) {
    // The slot count comes from the caller and is not read from the texts, so it has to agree with
    // WARISUU or the cut ends at the wrong line.
    return lines_from(run_lines(texts), 1, slots + 3);
}

TEST(PositionList, SecondExampleSet) {
    // Slot 1 starts at 15 - 40/2 = -5 degrees on radius 75, giving X74.715 Y-6.537; each further
    // slot adds 360/6 = 60 degrees.
    EXPECT_EQ(position_list(ncgen_test::second_inputs, 6),
              (Lines{"O100(A-12)", "(1)G90X74.715Y-6.537", "(2)G90X43.018Y61.436",
                     "(3)G90X-31.696Y67.973", "(4)G90X-74.715Y6.537", "(5)G90X-43.018Y-61.436",
                     "(6)G90X31.696Y-67.973", "M99", ""}));
}

TEST(PositionList, TwelveSlotsAndAnEmptyJobNumber) {
    const InputTexts texts{.O_NUMBER = "7",
                           .KOUJI = "",
                           .TAVU_PCD = "100",
                           .TAVU_HABA = "9",
                           .TAVU_HURI = "10",
                           .WARISUU = "12",
                           .TAVU_SKAKU = "0",
                           .Z_HUKASA = "0"};
    // Starts run from -5 degrees in steps of 30 on radius 50. Slot numbers are not padded, so
    // lines grow by a character from slot 10 on.
    EXPECT_EQ(position_list(texts, 12),
              (Lines{"O7()", "(1)G90X49.810Y-4.358", "(2)G90X45.315Y21.131", "(3)G90X28.679Y40.958",
                     "(4)G90X4.358Y49.810", "(5)G90X-21.131Y45.315", "(6)G90X-40.958Y28.679",
                     "(7)G90X-49.810Y4.358", "(8)G90X-45.315Y-21.131", "(9)G90X-28.679Y-40.958",
                     "(10)G90X-4.358Y-49.810", "(11)G90X21.131Y-45.315", "(12)G90X40.958Y-28.679",
                     "M99", ""}));
}

TEST(PositionList, StartPointsOnTheAxes) {
    // Slot 4 lies 4.6e-13 left of the axis; a zero is written without a sign.
    EXPECT_EQ(position_list(with(ncgen_test::default_inputs, &InputTexts::TAVU_SKAKU, "15"), 4),
              (Lines{"O1(GUEST)", "(1)G90X100.000Y0.000", "(2)G90X0.000Y100.000",
                     "(3)G90X-100.000Y0.000", "(4)G90X0.000Y-100.000", "M99", ""}));
}

TEST(PositionList, HeaderLine) {
    // The number is rounded to a whole one, and -0.4 becomes 0 without a minus sign. Round
    // brackets inside the job text turn square, since a ")" would end the NC comment early.
    const std::pair<InputTexts, const char*> cases[] = {
        {with(ncgen_test::default_inputs, &InputTexts::O_NUMBER, "12.6"), "O13(GUEST)"},
        {with(ncgen_test::default_inputs, &InputTexts::O_NUMBER, "-0.4"), "O0(GUEST)"},
        {with(ncgen_test::default_inputs, &InputTexts::KOUJI, "A(1)"), "O1(A[1])"},
        {with(ncgen_test::default_inputs, &InputTexts::KOUJI, "工事\u3000第１号"),
         "O1(工事\u3000第１号)"},
    };
    for (const auto& [texts, header] : cases) {
        SCOPED_TRACE(header);
        EXPECT_EQ(position_list(texts, 4).front(), header);
    }
}

TEST(PositionList, WithoutSlotsTheClosingFollowsTheHeader) {
    for (const char* slots : {"0", "-4"}) {
        SCOPED_TRACE(slots);
        EXPECT_EQ(position_list(with(ncgen_test::default_inputs, &InputTexts::WARISUU, slots), 0),
                  (Lines{"O1(GUEST)", "M99", ""}));
    }
}

TEST(PositionList, LinePieces) {
    ncgen::XYText start;
    start.xy(-1.0, 0.5);
    std::string program;
    // The returned offset points just past "(10000)G90", here 10, so a caller can find the
    // coordinates again in the program text.
    const std::size_t offset = ncgen::append_slot_line(program, 10000, start);
    ncgen::append_program_closing(program);
    EXPECT_EQ(program, "(10000)G90X-1.000Y0.500\r\nM99\r\n\r\n");
    EXPECT_EQ(program.substr(offset, start.size()), "X-1.000Y0.500");
}

} // namespace
