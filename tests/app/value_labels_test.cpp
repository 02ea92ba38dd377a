/*
 * Checks the five value labels on the drawing, which follow the input boxes as these change. Four
 * of them copy the text of their box unchanged, number or not. The fifth, Text1, shows 360 divided
 * by the slot count and keeps its last value when there is no usable result. Texts arrive by
 * typing, by pasting and by assignment, because each can reach the label in a different way.
 */
#include "window_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// The order matters: the lists of texts compared below use the same positions.
const QStringList value_label_names{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s};

class ValueLabelTest : public WindowTest {
protected:
    QStringList value_label_texts() const {
        QStringList texts;
        for (const QString& name : value_label_names) {
            texts << box(name).text();
        }
        return texts;
    }
};

TEST_F(ValueLabelTest, SlotCountShowsThePitchAngleOrKeepsItWhenThereIsNone) {
    // The quotient keeps the sign and takes fractions: 360 / -4 is -90 and 360 / 0.5 is 720. Zero,
    // an empty box, letters, a lone minus and an overflow all leave the 720 in place. 360 / 7 is
    // shown with 15 significant digits.
    struct Step {
        QStringView typed;
        QStringView pitch_angle;
    };
    // In this order: each step starts from the label that the step before left. Each text comes
    // in one change, as by pasting; typing it would pass through the texts on the way.
    const Step steps[] = {
        {u"3", u"120"},      {u"16", u"22.5"},
        {u"-4", u"-90"},     {u"0.5", u"720"},
        {u"0", u"720"},      {u"", u"720"},
        {u"abc", u"720"},    {u"-", u"720"},
        {u"1e-310", u"720"}, // 360 / 1e-310 overflows
        {u"6", u"60"},       {u"7", u"51.4285714285714"},
    };
    for (const auto& [typed, pitch_angle] : steps) {
        SCOPED_TRACE(typed.toString().toStdString());
        paste_over(box(u"WARISUU"_s), typed.toString());
        ASSERT_EQ(box(u"WARISUU"_s).text(), typed.toString());
        EXPECT_EQ(box(u"Text1"_s).text(), pitch_angle.toString());
    }
}

TEST_F(ValueLabelTest, DeletingTheSlotCountKeepsTheLabelUntilTheNextDigit) {
    QLineEdit& slot_count = box(u"WARISUU"_s);
    slot_count.setFocus();
    QTest::keyClick(&slot_count, Qt::Key_End);
    // Removes the default 4. The box is empty for a moment, as it is whenever a user replaces the
    // number, and the label stays at 90 until the 6 makes it 60.
    QTest::keyClick(&slot_count, Qt::Key_Backspace);
    ASSERT_TRUE(slot_count.text().isEmpty());
    EXPECT_EQ(box(u"Text1"_s).text(), u"90"_s);
    QTest::keyClick(&slot_count, Qt::Key_6);
    EXPECT_EQ(box(u"Text1"_s).text(), u"60"_s);
}

struct Copy {
    const char* name;
    QStringView box;
    QStringView label;
    QStringView typed;
};

// Lets GoogleTest print a case by its name when it fails.
void PrintTo(const Copy& c, std::ostream* out) {
    *out << c.name;
}

class CopiedAsTyped : public ValueLabelTest, public ::testing::WithParamInterface<Copy> {};

TEST_P(CopiedAsTyped, OnlyTheBoxOwnLabelTakesTheText) {
    const Copy& copy = GetParam();
    // Built from the texts shown now with one position replaced, so the comparison also proves
    // that the other four labels did not change.
    QStringList expected = value_label_texts();
    expected[value_label_names.indexOf(copy.label.toString())] = copy.typed.toString();
    retype(box(copy.box.toString()), copy.typed.toString());
    EXPECT_EQ(value_label_texts(), expected);
}

// Letters, blanks, an empty text and full-width digits show that nothing is parsed, trimmed or
// converted on the way.
INSTANTIATE_TEST_SUITE_P(
    GeometryBoxes, CopiedAsTyped,
    ::testing::Values(Copy{"DiameterLetters", u"TAVU_PCD", u"Text5", u"abc"},
                      Copy{"DiameterBlanks", u"TAVU_PCD", u"Text5", u" 1 2 "},
                      Copy{"WidthEmptied", u"TAVU_HABA", u"Text2", u""},
                      Copy{"WidthFullWidth", u"TAVU_HABA", u"Text2", u"９．５"},
                      Copy{"StartAngleNegative", u"TAVU_SKAKU", u"Text4", u"-15"},
                      Copy{"StartAngleBlank", u"TAVU_SKAKU", u"Text4", u" "},
                      Copy{"SwingAngle", u"TAVU_HURI", u"Text3", u"45"},
                      Copy{"SwingAngleNoNumber", u"TAVU_HURI", u"Text3", u"4 5°"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ValueLabelTest, BoxesAndLabelsTakeATextOfAnyLength) {
    // Longer than the 32767 characters at which a QLineEdit cuts off by default.
    const QString long_text(40'000, u'7');
    paste_over(box(u"TAVU_PCD"_s), long_text);
    EXPECT_EQ(box(u"TAVU_PCD"_s).text().size(), long_text.size());
    EXPECT_EQ(box(u"Text5"_s).text(), long_text);
}

TEST_F(ValueLabelTest, ProgramAssignmentUpdatesTheLabelAsTypingDoes) {
    // setText emits textChanged but not textEdited, so this fails if the labels listen only for
    // edits by the user.
    box(u"TAVU_PCD"_s).setText(u"300"_s);
    box(u"WARISUU"_s).setText(u"8"_s);
    EXPECT_EQ(box(u"Text5"_s).text(), u"300"_s);
    EXPECT_EQ(box(u"Text1"_s).text(), u"45"_s);
}

TEST_F(ValueLabelTest, TypingIntoTheOtherBoxesChangesNoLabel) {
    const QStringList before = value_label_texts();
    for (const QString& name : {u"O_NUMBER"_s, u"KOUJI"_s, u"Z_HUKASA"_s, u"Z_KIRIKOMI"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Tried with a text and then with an empty one, as clearing a box is a change of its own.
        retype(box(name), u"12abc"_s);
        EXPECT_EQ(value_label_texts(), before);
        retype(box(name), u""_s);
        EXPECT_EQ(value_label_texts(), before);
    }
    // Typing alone must not produce a program either.
    EXPECT_TRUE(pane().toPlainText().isEmpty());
}

} // namespace
} // namespace torebika::testing
