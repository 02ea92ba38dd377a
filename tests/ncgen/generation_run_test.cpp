/*
 * Runs the whole generation from typed texts to the finished program and checks the result line by
 * line. A program with n slots has 9 + 11 * n lines: "%", the first O line, n position lines,
 * "M99", a blank line, the second O line, a line repeating the typed values, ten lines per slot,
 * "M99", a blank line and "%". The line indices used in the tests follow from this layout. Most
 * tests change a few boxes of the default inputs; the last one sweeps 300 random sets.
 */
#include "example_inputs.h"
#include "ncgen/generation_run.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using ncgen::InputBox;
using ncgen::InputTexts;
using ncgen_test::program_lines;
using Lines = std::vector<std::string>;

const InputTexts& defaults = ncgen_test::default_inputs;
using ncgen_test::with;

TEST(GenerationRun, DefaultInputsGiveTheDefaultProgramByteForByte) {
    const auto program = ncgen::run_generation(defaults);
    ASSERT_TRUE(program.has_value()) << testing::PrintToString(program.error());
    const std::string expected = ncgen_test::fixture_text("default_program.nc");
    // Checks the fixture itself first: a copy whose line ends had been converted would have
    // another size, and the failure would then point to the file rather than to the generator.
    ASSERT_EQ(expected.size(), 1053u);
    EXPECT_EQ(*program, expected);
    EXPECT_EQ(ncgen::run_generation(defaults), program); // nothing survives a run
}

TEST(GenerationRun, NoSlotGivesNineLines) {
    // 0.99 holds no whole slot, and -1e300 lies far outside the range of any integer type, yet
    // both must count as zero slots. The text is repeated in the program as typed, not as the
    // number read from it.
    for (const char* slots : {"0", "-2", "0.99", "-1e300"}) {
        SCOPED_TRACE(slots);
        const auto program = ncgen::run_generation(with(defaults, &InputTexts::WARISUU, slots));
        ASSERT_TRUE(program.has_value());
        EXPECT_EQ(
            program_lines(*program),
            (Lines{"%", "O1(GUEST)", "M99", "", "O2(GUEST)",
                   std::string("(PCD200HABA9HURIA30WARI") + slots + "STA0)", "M99", "", "%"}));
    }
}

TEST(GenerationRun, NoSlotNeedsNoGeometryNumbers) {
    // With no slot, the geometry boxes are not read as numbers, so letters and an empty text are
    // accepted and copied into the values line. O_NUMBER is still checked, as a case in the
    // failure table shows.
    InputTexts texts = with(defaults, &InputTexts::WARISUU, "0");
    texts.TAVU_PCD = "abc";
    texts.TAVU_HABA = "";
    texts.TAVU_HURI = "x";
    texts.TAVU_SKAKU = "y";
    texts.Z_HUKASA = "z";
    const auto program = ncgen::run_generation(texts);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program_lines(*program)[5], "(PCDabcHABAHURIAxWARI0STAy)");
}

// The fraction is dropped before counting, so 4.6 gives 4 slots and 53 lines. The upper limit also
// applies to the whole number: 10000.9 passes as 10000.
TEST(GenerationRun, SlotCountIsTheWholeNumbersUpToWarisuu) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"1", 20}, {"4", 53}, {"6", 75}, {"4.6", 53}, {"1e1", 119}, {"10000.9", 9 + 11 * 10000}};
    for (const auto& [slots, lines] : cases) {
        SCOPED_TRACE(slots);
        const auto program = ncgen::run_generation(with(defaults, &InputTexts::WARISUU, slots));
        ASSERT_TRUE(program.has_value());
        EXPECT_EQ(program_lines(*program).size(), lines);
    }
    // The pitch angle takes the number as it is: 360 / 4.6, not 360 / 4.
    const auto program = ncgen::run_generation(with(defaults, &InputTexts::WARISUU, "4.6"));
    ASSERT_TRUE(program.has_value());
    // The radius is 200 / 2 = 100, and the first position lies half of 30 degrees before zero.
    // Slot 2 is therefore at 360 / 4.6 - 15 = 63.261 degrees, which gives 44.993 and 89.306. A
    // pitch of 360 / 4 would put it at 75 degrees.
    EXPECT_EQ(program_lines(*program)[3], "(2)G90X44.993Y89.306");
}

TEST(GenerationRun, FullWidthAndBlankedNumbersReadAsTyped) {
    InputTexts texts = defaults;
    // These are the full-width digits 200, and Z_HUKASA below starts with the Unicode minus sign
    // U+2212. The numbers are read from them, while the values line keeps the characters as typed.
    texts.TAVU_PCD = "\uFF12\uFF10\uFF10";
    texts.WARISUU = " 4 ";
    texts.Z_HUKASA = "\u2212\uFF15.5";
    const auto program = ncgen::run_generation(texts);
    ASSERT_TRUE(program.has_value());
    const Lines lines = program_lines(*program);
    EXPECT_EQ(lines[2], "(1)G90X96.593Y-25.882");
    EXPECT_EQ(lines[9], "(PCD\uFF12\uFF10\uFF10HABA9HURIA30WARI 4 STA0)");
    EXPECT_EQ(lines[12], "G01Z-5.500F500");
}

TEST(GenerationRun, JobNumberCannotInjectCommands) {
    const auto program =
        ncgen::run_generation(with(defaults, &InputTexts::KOUJI, "A)G00Z-50(\r\n%"));
    ASSERT_TRUE(program.has_value());
    const Lines lines = program_lines(*program);
    // The parentheses become brackets, and CR, LF and the percent sign become the three blanks.
    // The line count below confirms that the typed line break adds no line to the program.
    EXPECT_EQ(lines[1], "O1(A]G00Z-50[   )");
    EXPECT_EQ(lines[8], "O2(A]G00Z-50[   )");
    EXPECT_EQ(lines.size(), 53u);
}

struct FailureCase {
    const char* name;
    InputTexts texts;
    // The box is optional: an arithmetic failure arises from several inputs together and names
    // none.
    ncgen::Failure failure;
};

TEST(GenerationRun, FailuresNameTheBoxAndTheFaultAndGiveNoText) {
    using enum ncgen::FailureKind;
    // The later box is spoiled first, so the expected TAVU_PCD shows that the reading order
    // decides, not the order in which the texts were set here.
    InputTexts two_bad = with(defaults, &InputTexts::TAVU_HABA, "x");
    two_bad.TAVU_PCD = "y";
    // Both numbers fit a double on their own, but combining them in an angle goes past its largest
    // value, about 1.8e308.
    InputTexts overflow = with(defaults, &InputTexts::TAVU_HURI, "-1.7e308");
    overflow.TAVU_SKAKU = "1.7e308";
    // Three sizes of WARISUU are told apart: 10001 and 1e300 can be read but are too many, while
    // 1e400 does not fit a double and is out of range. A text made up of blanks, the full-width
    // one included, counts as empty.
    const FailureCase cases[] = {
        {"empty O_NUMBER", with(defaults, &InputTexts::O_NUMBER, ""), {InputBox::O_NUMBER, empty}},
        {"letters in O_NUMBER, no slot",
         with(with(defaults, &InputTexts::O_NUMBER, "O1"), &InputTexts::WARISUU, "0"),
         {InputBox::O_NUMBER, not_a_number}},
        {"empty WARISUU", with(defaults, &InputTexts::WARISUU, ""), {InputBox::WARISUU, empty}},
        {"blank WARISUU",
         with(defaults, &InputTexts::WARISUU, " \u3000"),
         {InputBox::WARISUU, empty}},
        {"too many slots",
         with(defaults, &InputTexts::WARISUU, "10001"),
         {InputBox::WARISUU, too_many_slots}},
        {"far too many slots",
         with(defaults, &InputTexts::WARISUU, "1e300"),
         {InputBox::WARISUU, too_many_slots}},
        {"WARISUU beyond a double",
         with(defaults, &InputTexts::WARISUU, "1e400"),
         {InputBox::WARISUU, out_of_range}},
        {"letters in TAVU_PCD",
         with(defaults, &InputTexts::TAVU_PCD, "abc"),
         {InputBox::TAVU_PCD, not_a_number}},
        {"empty TAVU_HABA",
         with(defaults, &InputTexts::TAVU_HABA, ""),
         {InputBox::TAVU_HABA, empty}},
        {"TAVU_HURI 1,5",
         with(defaults, &InputTexts::TAVU_HURI, "1,5"),
         {InputBox::TAVU_HURI, not_a_number}},
        {"TAVU_SKAKU -",
         with(defaults, &InputTexts::TAVU_SKAKU, "-"),
         {InputBox::TAVU_SKAKU, not_a_number}},
        {"empty Z_HUKASA", with(defaults, &InputTexts::Z_HUKASA, ""), {InputBox::Z_HUKASA, empty}},
        {"command in Z_HUKASA",
         with(defaults, &InputTexts::Z_HUKASA, "0G00Z-50"),
         {InputBox::Z_HUKASA, not_a_number}},
        {"TAVU_PCD beyond a double",
         with(defaults, &InputTexts::TAVU_PCD, "1e400"),
         {InputBox::TAVU_PCD, out_of_range}},
        {"the first box in reading order", two_bad, {InputBox::TAVU_PCD, not_a_number}},
        {"angle overflow", overflow, {std::nullopt, arithmetic}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto program = ncgen::run_generation(c.texts);
        // Has to be fatal, because asking for the error of a result that holds a value is
        // undefined.
        ASSERT_FALSE(program.has_value());
        EXPECT_EQ(program.error(), c.failure) << testing::PrintToString(program.error());
    }
}

TEST(GenerationRun, TenThousandSlotsAreBuilt) {
    const auto program = ncgen::run_generation(with(defaults, &InputTexts::WARISUU, "10000"));
    ASSERT_TRUE(program.has_value());
    const Lines lines = program_lines(*program);
    ASSERT_EQ(lines.size(), 9 + 11 * 10000u);
    // Slot k stands at index k + 1, so this is the last position. The pitch is 0.036 degrees,
    // which puts it at 9999 * 0.036 - 15 = 344.964 degrees.
    EXPECT_EQ(lines[10001], "(10000)G90X96.576Y-25.943");
}

TEST(GenerationRun, HugeValuesAreWrittenInFull) {
    InputTexts texts = with(defaults, &InputTexts::TAVU_PCD, "2e300");
    texts.WARISUU = "1";
    texts.TAVU_HURI = "0";
    // More than a 64-bit integer can hold, so the number must not pass through one.
    texts.O_NUMBER = "1e20";
    const auto program = ncgen::run_generation(texts);
    ASSERT_TRUE(program.has_value());
    const Lines lines = program_lines(*program);
    EXPECT_EQ(lines[1], "O100000000000000000000(GUEST)");
    EXPECT_EQ(lines[2].substr(0, 8), "(1)G90X1");
    EXPECT_EQ(lines[2].find('e'), std::string::npos);
    // X is 2e300 / 2 = 1e300, which has 301 digits before the point. The 4 is for ".000" and the 6
    // for "Y0.000", as the angle is zero.
    EXPECT_EQ(lines[2].size(), std::string("(1)G90X").size() + 301 + 4 + 6);
}

// Properties over many inputs: the frame, the line ends, and the slot lines of the position
// list equal line 1 of the slot's cycle.
TEST(GenerationRun, PropertiesOverASweepOfInputs) {
    // The fixed seed repeats the same sweep on every run with a given standard library; the
    // distributions may differ between libraries.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> slots(0, 40);
    std::uniform_real_distribution<double> length(-500.0, 500.0);
    std::uniform_real_distribution<double> angle(-720.0, 720.0);
    const auto text = [](double v) {
        // Writes plain decimals with six places and no exponent.
        return std::to_string(v);
    };
    for (int n = 0; n < 300; ++n) {
        const int count = slots(random);
        const InputTexts texts{.O_NUMBER = std::to_string(n),
                               .KOUJI = "J" + std::to_string(n),
                               .TAVU_PCD = text(length(random)),
                               .TAVU_HABA = text(length(random) / 10),
                               .TAVU_HURI = text(angle(random)),
                               .WARISUU = std::to_string(count),
                               .TAVU_SKAKU = text(angle(random)),
                               .Z_HUKASA = text(length(random) / 50)};
        SCOPED_TRACE(testing::Message() << "run " << n << ", " << count << " slots");
        const auto program = ncgen::run_generation(texts);
        ASSERT_TRUE(program.has_value()) << testing::PrintToString(program.error());
        ASSERT_TRUE(program->ends_with("%\r\n"));
        const Lines lines = program_lines(*program);
        // Fatal, because the indices below rely on this length.
        ASSERT_EQ(lines.size(), 9 + 11 * static_cast<std::size_t>(count));
        ASSERT_EQ(lines.front(), "%");
        ASSERT_EQ(lines.back(), "%");
        ASSERT_EQ(lines[static_cast<std::size_t>(count) + 2], "M99");
        ASSERT_EQ(lines[static_cast<std::size_t>(count) + 3], "");
        // The second program carries the next number: run 0 has O0 first and O1 here.
        ASSERT_EQ(lines[static_cast<std::size_t>(count) + 4],
                  "O" + std::to_string(n + 1) + "(J" + std::to_string(n) + ")");
        for (int slot = 1; slot <= count; ++slot) {
            const std::string& listed = lines[static_cast<std::size_t>(slot) + 1];
            // Skips the position list and the six fixed lines, then ten lines for each earlier
            // slot. With 4 slots, slot 2 is listed at index 3 and its cycle starts at index 4 + 6
            // + 10 = 20.
            const std::string& cycle = lines[static_cast<std::size_t>(count) + 6 +
                                             10 * static_cast<std::size_t>(slot - 1)];
            const std::string label = "(" + std::to_string(slot) + ")";
            ASSERT_EQ(listed.substr(0, label.size() + 3), label + "G90");
            ASSERT_EQ(cycle.substr(0, label.size() + 6), label + "G90G00");
            // What remains after "G90" and "G90G00" are the coordinates, which must be the same
            // text in both places.
            EXPECT_EQ(listed.substr(label.size() + 3), cycle.substr(label.size() + 6));
        }
    }
}

} // namespace
