/*
 * Checks what a press of the button does to the window: a good input shows the program in the
 * pane, a bad one brings up one warning and changes no text. Each parameterized test makes the
 * same edits twice, by typing them into the boxes and by setting them in a copy of the default
 * inputs. It then runs the generation on that copy to learn the expected program, or that the run
 * fails. A message box catcher has to exist before a press that may warn, since the modal box
 * would otherwise wait for an answer.
 */
#include "ncgen/generation_run.h"
#include "tests/ncgen/example_inputs.h"
#include "window_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// One box by name and the text to type over its content. The views point to string literals.
struct Edit {
    QStringView box;
    QStringView text;
};

// Edits that must still give a program. The name also becomes the last part of the test's name, so
// it has to be unique in its suite and hold only letters, digits or underscores.
struct PressCase {
    const char* name;
    std::vector<Edit> edits;
};

// A press that fails, and the warning that the operator reads.
struct FailingCase {
    const char* name;
    std::vector<Edit> edits;
    QStringView warning;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

void PrintTo(const FailingCase& c, std::ostream* out) {
    *out << c.name;
}

// Edits are made through real key events, so whatever the boxes do while the operator types
// happens here too.
class PressTest : public WindowTest {
protected:
    // Types each edit into its box and, if texts is given, writes the same text into the matching
    // member. The caller passes texts that start as the default inputs, so both sides differ from
    // the defaults in the same way.
    void apply(const std::vector<Edit>& edits, ncgen::InputTexts* texts = nullptr) const {
        for (const auto& [box_name, text] : edits) {
            retype(box(box_name.toString()), text.toString());
            // The text of Z_KIRIKOMI goes into the box alone. The expected program is built
            // without it, so the press must give the same program whatever that box holds.
            if (texts != nullptr && box_name != u"Z_KIRIKOMI") {
                input_text_of(*texts, box_name.toString()) = text.toString().toStdString();
            }
        }
    }
};

TEST_F(PressTest, PressWithoutTypingShowsTheDefaultProgram) {
    press();
    EXPECT_EQ(shown_program_text(pane()), default_program_text());
    press();
    // The pane must hold the program once; a press that added to the old text would show it twice.
    EXPECT_EQ(shown_program_text(pane()), default_program_text()) << "a second press builds anew";
}

class PressAfterTyping : public PressTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressAfterTyping, ShowsWhatTheGenerationRunGivesForTheSameTexts) {
    ncgen::InputTexts texts = ncgen_test::default_inputs;
    apply(GetParam().edits, &texts);
    const auto expected = ncgen::run_generation(texts);
    ASSERT_TRUE(expected.has_value());
    // Here the catcher is to stay empty. It also closes an unexpected warning, so that the test
    // fails and does not hang.
    MessageBoxCatcher catcher;
    press();
    EXPECT_EQ(shown_program_text(pane()), *expected);
    EXPECT_TRUE(catcher.seen().empty());
}

// With 0 slots the letters in the diameter do not stop the run. The same letters with the default
// slot count are one of the failing cases below.
INSTANTIATE_TEST_SUITE_P(
    Edits, PressAfterTyping,
    ::testing::Values(
        PressCase{"SixSlots", {{u"WARISUU", u"6"}}},
        PressCase{"StartAngleAndDecimalDiameter",
                  {{u"TAVU_SKAKU", u"15"}, {u"TAVU_PCD", u"150.5"}}},
        PressCase{"ProgramAndJobNumber", {{u"O_NUMBER", u"100"}, {u"KOUJI", u"Ａ棟 工事-7"}}},
        PressCase{"NoSlotsLettersInTheDiameter", {{u"WARISUU", u"0"}, {u"TAVU_PCD", u"abc"}}},
        PressCase{"DepthWidthAndSwing",
                  {{u"Z_HUKASA", u"-5.5"}, {u"TAVU_HABA", u"12"}, {u"TAVU_HURI", u"45"}}},
        PressCase{"DepthOfCutEntersNothing", {{u"Z_KIRIKOMI", u"3"}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class FailingPress : public PressTest, public ::testing::WithParamInterface<FailingCase> {};

// A first press fills the pane, so that there is a program which the failing press could wrongly
// clear or replace.
TEST_P(FailingPress, KeepsEveryTextAndWarnsWithTheReason) {
    press();
    const std::string before = shown_program_text(pane());
    ASSERT_EQ(before, default_program_text());

    ncgen::InputTexts texts = ncgen_test::default_inputs;
    apply(GetParam().edits, &texts);
    const auto expected = ncgen::run_generation(texts);
    ASSERT_FALSE(expected.has_value());
    // Taken after the edits and before the press: the faulty input has to stay in its box for the
    // operator to correct.
    const auto texts_before = all_texts();

    MessageBoxCatcher catcher;
    press();

    // front() needs an element, so the count is asserted first; it also rules out a second
    // warning.
    ASSERT_EQ(catcher.seen().size(), 1U);
    const SeenMessageBox& warning = catcher.seen().front();
    EXPECT_EQ(warning.title, u"トレビカ"_s);
    EXPECT_EQ(warning.text, GetParam().warning.toString());
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_TRUE(warning.modal);
    EXPECT_EQ(shown_program_text(pane()), before);
    EXPECT_EQ(all_texts(), texts_before);
}

// Some cases stand at a limit. 10001 slots is one more than the warning allows. 1e400 is beyond a
// double, whose largest value is about 1.8e308, so it fails when it is read. The two angles of
// 1.7e308 each fit, and fail only in the calculation.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FailingPress,
    ::testing::Values(
        FailingCase{"EmptyProgramNumber",
                    {{u"O_NUMBER", u""}},
                    u"「O番号」が空です。数値を入力してください。"},
        FailingCase{
            "EmptySlotCount", {{u"WARISUU", u""}}, u"「割数」が空です。数値を入力してください。"},
        FailingCase{
            "LettersInTheSlotCount", {{u"WARISUU", u"abc"}}, u"「割数」が数値ではありません。"},
        FailingCase{"LettersInTheDiameter",
                    {{u"TAVU_PCD", u"abc"}},
                    u"「ピッチ円直径」が数値ではありません。"},
        FailingCase{"EmptySlotWidth",
                    {{u"TAVU_HABA", u""}},
                    u"「長穴幅」が空です。数値を入力してください。"},
        FailingCase{"LettersInTheStartAngle",
                    {{u"TAVU_SKAKU", u"x"}},
                    u"「スタート角度」が数値ではありません。"},
        FailingCase{
            "DepthBeyondADouble", {{u"Z_HUKASA", u"1e400"}}, u"「Ｚ深さ」の値が大きすぎます。"},
        FailingCase{"TooManySlots",
                    {{u"WARISUU", u"10001"}},
                    u"「割数」が大きすぎます。長穴は10000個までです。"},
        FailingCase{
            "AnglesThatOverflow",
            {{u"TAVU_HURI", u"-1.7e308"}, {u"TAVU_SKAKU", u"1.7e308"}},
            u"計算の途中で値が大きくなりすぎ、座標を求められません。入力値を見直してください。"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Without an earlier program the pane must stay empty, showing neither a partial text nor the
// reason of the failure.
TEST_F(PressTest, FailingFirstPressLeavesThePaneEmpty) {
    retype(box(u"O_NUMBER"_s), u""_s);
    MessageBoxCatcher catcher;
    press();
    EXPECT_EQ(catcher.seen().size(), 1U);
    EXPECT_TRUE(pane().toPlainText().isEmpty());
}

} // namespace
} // namespace torebika::testing
