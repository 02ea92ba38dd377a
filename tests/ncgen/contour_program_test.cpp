/*
 * Checks the second part of the generated text, the program that cuts the slots. Each test runs
 * the whole generation and cuts this part out with contour_program, so line numbers here count
 * from its header. That header and a comment come first, then ten lines for each slot, then M99
 * and an empty line. The tests compare whole lines, with the default inputs as the usual starting
 * point.
 */
#include "example_inputs.h"
#include "ncgen/contour_program.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ncgen::InputTexts;
using ncgen_test::default_inputs;
using ncgen_test::lines_from;
using ncgen_test::run_lines;
using ncgen_test::with;
using Lines = std::vector<std::string>;

// The contour program follows the "%" line and the position list of N + 3 lines.
Lines contour_program(const InputTexts& texts, std::size_t slots) {
    // A run has 9 + 11N lines. Dropping the N + 4 before the header and the closing "%" leaves 10N
    // + 4. If the run failed, the unsigned subtraction wraps, but lines_from cuts the range down
    // to nothing.
    const Lines lines = run_lines(texts);
    return lines_from(lines, slots + 4, lines.size() - slots - 5);
}

struct ContourCase {
    const char* name;
    InputTexts texts;
    std::size_t slots;
    Lines first_lines; // header, comment, slot 1's cycle and the line after it
    std::size_t line_count;
};

TEST(ContourProgram, OpensWithTheWorkedExamples) {
    // In the defaults the pitch radius is 200 / 2 = 100 and half the width is 4.5, which gives the
    // radii 104.500 and 95.500. Slot 1 starts half the swing before 0 degrees: 100 * cos(-15) =
    // 96.593 and 100 * sin(-15) = -25.882. Slot 2 starts 360 / 4 = 90 degrees further on, at 75
    // degrees.
    const ContourCase cases[] = {
        {"defaults",
         default_inputs,
         4,
         {"O2(GUEST)", "(PCD200HABA9HURIA30WARI4STA0)", "(1)G90G00X96.593Y-25.882", "Z2.0",
          "G01Z0.000F500", "G41G01X92.246Y-24.717F50D10", "G03X100.939Y-27.047R4.500",
          "G03X100.939Y27.047R104.500", "G03X92.246Y24.717R4.500", "G02X92.246Y-24.717R95.500",
          "G40G01X96.593Y-25.882", "G90G00Z100.0", "(2)G90G00X25.882Y96.593"},
         44},
        {"second set",
         ncgen_test::second_inputs,
         6,
         {"O101(A-12)", "(PCD150HABA12HURIA40WARI6STA15)", "(1)G90G00X74.715Y-6.537", "Z2.0",
          "G01Z-5.500F500", "G41G01X68.737Y-6.014F50D10", "G03X80.692Y-7.060R6.000",
          "G03X66.351Y46.460R81.000", "G03X56.521Y39.577R6.000", "G02X68.737Y-6.014R69.000",
          "G40G01X74.715Y-6.537", "G90G00Z100.0", "(2)G90G00X43.018Y61.436"},
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = contour_program(c.texts, c.slots);
        ASSERT_EQ(lines.size(), c.line_count);
        EXPECT_EQ(lines_from(lines, 0, 13), c.first_lines);
        EXPECT_EQ(lines_from(lines, c.line_count - 2, 2), (Lines{"M99", ""}));
    }
}

TEST(ContourProgram, HeaderAndCommentTakeTheTextsAsTyped) {
    // The header number is the typed one plus 1, so 9999 gives five digits, and an empty KOUJI
    // still leaves its brackets.
    InputTexts texts = default_inputs;
    texts.TAVU_PCD = "200.0";
    texts.TAVU_HABA = "9.00";
    texts.O_NUMBER = "9999";
    texts.KOUJI = "";
    const Lines lines = contour_program(texts, 4);
    EXPECT_EQ(lines_from(lines, 0, 5),
              (Lines{"O10000()", "(PCD200.0HABA9.00HURIA30WARI4STA0)", "(1)G90G00X96.593Y-25.882",
                     "Z2.0", "G01Z0.000F500"}));
    // The cycles are those of "200" and "9".
    EXPECT_EQ(lines_from(lines, 2, 40), lines_from(contour_program(default_inputs, 4), 2, 40));
    EXPECT_EQ(contour_program(with(default_inputs, &InputTexts::KOUJI, "A(1)"), 4).front(),
              "O2(A[1])");
}

TEST(ContourProgram, WithoutSlotsItIsHeaderCommentAndClosing) {
    // A negative count gives no slots, and the depth is then not read: this text would otherwise
    // make the run fail.
    InputTexts texts = with(default_inputs, &InputTexts::WARISUU, "-4");
    texts.Z_HUKASA = "not read";
    EXPECT_EQ(contour_program(texts, 0),
              (Lines{"O2(GUEST)", "(PCD200HABA9HURIA30WARI-4STA0)", "M99", ""}));
}

TEST(ContourProgram, CommentTextsCannotBreakOutOfTheComment) {
    InputTexts texts = with(default_inputs, &InputTexts::WARISUU, "0");
    texts.KOUJI = "A)G00Z-50(";
    texts.TAVU_PCD = "200)G00Z-50(";
    // The carriage return, the line feed and the percent sign become three blanks, so the result
    // still has four lines.
    texts.TAVU_HABA = "9\r\n%";
    EXPECT_EQ(contour_program(texts, 0),
              (Lines{"O2(A]G00Z-50[)", "(PCD200]G00Z-50[HABA9   HURIA30WARI0STA0)", "M99", ""}));
}

TEST(ContourProgram, ASwingOverAHalfTurnKeepsPositiveRadii) {
    InputTexts texts = with(default_inputs, &InputTexts::WARISUU, "1");
    texts.TAVU_HURI = "270";
    const Lines lines = contour_program(texts, 1);
    // Half of 270 is 135 degrees, so the outer arc ends at 104.5 * cos(135) = -73.893. The inner
    // arc runs back to -135 degrees on radius 95.5.
    EXPECT_EQ(lines[7], "G03X-73.893Y73.893R104.500");
    EXPECT_EQ(lines[9], "G02X-67.529Y-67.529R95.500");
}

TEST(ContourProgram, ZDepthKeepsTheSignTyped) {
    // The last depth rounds to zero and loses its minus.
    for (const auto& [typed, line] : {std::pair{"3", "G01Z3.000F500"},
                                      {"-5.5", "G01Z-5.500F500"},
                                      {"-0.0001", "G01Z0.000F500"}}) {
        SCOPED_TRACE(typed);
        const Lines lines = contour_program(with(default_inputs, &InputTexts::Z_HUKASA, typed), 4);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(lines[4 + 10 * slot], line);
        }
    }
}

} // namespace
