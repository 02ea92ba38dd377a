/*
 * Drives the output pane of a real window with mouse, keys, wheel and clipboard, and checks what
 * it shows, how it wraps and scrolls, and what a copy of it gives. A test presses the button to
 * fill the pane and then looks at the pane's document, whose blocks stand for the lines of the
 * program text. Where a test has typed its own input, it builds the expected text by running the
 * generation directly on the texts that the boxes hold, so the pane is compared with a result that
 * never passed through it. The parameterized tests at the end put line-breaking characters into
 * the boxes and check that they add no line.
 */
#include "ncgen/generation_run.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLibraryInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// Adds helpers to the window fixture. They are const because the window is reached through a
// pointer; they still change the focus, the selection and the clipboard.
class OutputPaneTest : public WindowTest {
protected:
    void click_into_pane() const {
        QTest::mouseClick(pane().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    // Whether the row of the block is inside the pane's visible area.
    bool shows_block(int block_number) const {
        // A cursor made from a block stands at the block's start, so its rectangle marks the first
        // row of that block. The rectangle must lie wholly inside the viewport: a row cut by the
        // edge counts as not shown.
        QTextCursor at_block(pane().document()->findBlockByNumber(block_number));
        return pane().viewport()->rect().contains(pane().cursorRect(at_block));
    }

    // How many rows of the pane the block takes.
    int rows_of(const QTextBlock& block) const {
        pane().document()->documentLayout()->blockBoundingRect(block); // lays the block out
        return block.layout()->lineCount();
    }

    // The run's own program text for the texts that the window's boxes hold now.
    QString program_text_of_the_boxes() const {
        // Each input field names a member of the texts through a pointer to member, so this loop
        // fills every text that a run reads, without a list of names here that could fall behind.
        ncgen::InputTexts texts;
        for (const ncgen::InputField& field : ncgen::input_fields) {
            texts.*field.text = box(box_name_of(field)).text().toStdString();
        }
        // The run is called directly and not through the button, so the result owes nothing to the
        // pane.
        const auto program = ncgen::run_generation(texts);
        // A function that returns a value cannot use ASSERT, so a failed run is reported here and
        // the caller goes on with an empty string.
        EXPECT_TRUE(program.has_value());
        return program ? QString::fromStdString(*program) : QString();
    }

    // The clipboard is emptied first. If Ctrl+C did nothing, the result would be empty, not the
    // text of an earlier copy that could pass for the right one.
    QString copy_of_the_selection() const {
        QApplication::clipboard()->clear();
        QTest::keyClick(pane().viewport(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    // The click gives the pane the focus, and Ctrl+A then replaces whatever selection there was.
    QString copy_of_the_whole_text() const {
        click_into_pane();
        QTest::keyClick(pane().viewport(), Qt::Key_A, Qt::ControlModifier);
        return copy_of_the_selection();
    }
};

// The lines that a text view shows of the text: it breaks a line at each of these, and Qt's
// text document also at the two characters that it keeps for the bounds of a frame.
QStringList lines_a_text_view_shows(const QString& text) {
    // CR LF must stand before the single characters: "A\r\nB" then splits into two lines. With the
    // class first, CR and LF would each match alone and leave an empty line between them.
    const QRegularExpression line_break(
        u"\\r\\n|[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}\\x{FDD0}\\x{FDD1}]"_s);
    return text.split(line_break);
}

// Where the character at `index` of the program text stands in the pane's document, which keeps
// one block boundary for each CR LF.
int document_position(const QString& program, qsizetype index) {
    // In the program text a line end takes two characters, in the document one position, so one is
    // taken off for each CR LF before the index. In "%\r\nO1(" the letter O has index 3 and
    // position 2. An index between a CR and its LF has no position of its own: index 2 would give
    // 2 as well.
    return static_cast<int>(index - program.first(index).count(u"\r\n"_s));
}

// Tries typing, both deleting keys and a paste, each of which would change an editable pane, and
// compares the whole text with the one from before.
TEST_F(OutputPaneTest, IsReadOnlyAndTakesNoTyping) {
    press();
    click_into_pane();
    const QString before = pane().toPlainText();
    QTest::keyClicks(pane().viewport(), u"xyz"_s);
    QTest::keyClick(pane().viewport(), Qt::Key_Backspace);
    QTest::keyClick(pane().viewport(), Qt::Key_Delete);
    // Ctrl+V needs something on the clipboard, or an unchanged text would prove nothing.
    QApplication::clipboard()->setText(u"pasted"_s);
    QTest::keyClick(pane().viewport(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pane().isReadOnly());
    EXPECT_EQ(pane().toPlainText(), before);
}

// The copy is compared as UTF-8 with the stored program text, so the CR LF line ends must be there
// too, although the document holds no CR LF itself.
TEST_F(OutputPaneTest, SelectAllAndCtrlCCopyTheProgramTextByteForByte) {
    press();
    click_into_pane();
    ASSERT_EQ(QApplication::focusWidget(), &pane()) << "a click gives the focus that Ctrl+C needs";
    QApplication::clipboard()->clear();
    QTest::keyClick(pane().viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane().viewport(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), default_program_text());
}

// The actions are found by object name, which does not change with the language of the menu. Copy
// is enabled only while something is selected, hence the selectAll.
TEST_F(OutputPaneTest, ContextMenuOffersCopyOfTheSelection) {
    press();
    pane().selectAll();
    // The caller owns the menu that Qt creates here.
    const std::unique_ptr<QMenu> menu(pane().createStandardContextMenu());
    const QAction* copy = menu->findChild<QAction*>(u"edit-copy"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    const QAction* paste = menu->findChild<QAction*>(u"edit-paste"_s);
    // A read-only pane may leave the paste action out or show it disabled; both are accepted.
    EXPECT_TRUE(paste == nullptr || !paste->isEnabled());
}

TEST_F(OutputPaneTest, ShowsNoCaretAndTabNeverReachesIt) {
    // Qt draws a caret only where the text is editable or selectable by keyboard.
    EXPECT_EQ(pane().textInteractionFlags(), Qt::TextSelectableByMouse);
    // The focus policy is a set of flags. The pane may take the focus by click, but the Tab bit
    // must be clear.
    EXPECT_FALSE(pane().focusPolicy() & Qt::TabFocus);
    click_into_pane();
    // The key goes to the widget that has the focus after the click, and the focus must move on to
    // the first input box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"O_NUMBER"_s);
}

TEST_F(OutputPaneTest, ScrollsToTheLastPercentLine) {
    press();
    QScrollBar* scroll = pane().verticalScrollBar();
    // Runs the event loop for a moment, so that the layout and the scroll bar settle before they
    // are checked.
    QTest::qWait(10);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(pane().horizontalScrollBar()->isVisible());
    // Block numbers start at 0 and the last block is the empty one after the final CR LF. With 54
    // blocks, numbered 0 to 53, the percent line is block 52.
    const int last_percent = pane().document()->blockCount() - 2; // the text ends with CR LF
    ASSERT_EQ(pane().document()->findBlockByNumber(last_percent).text(), u"%"_s);
    // Both ends are checked before scrolling. Without that, a pane tall enough for the whole text
    // would pass with a scroll bar that does nothing.
    EXPECT_TRUE(shows_block(0));
    EXPECT_FALSE(shows_block(last_percent));
    scroll->setValue(scroll->maximum());
    EXPECT_TRUE(shows_block(last_percent));
}

// Wrapping must be a matter of display alone: the 64 characters of the header stay one block with
// its text unchanged, while its layout has more than one row. The short line shows that a row is
// not broken without need.
TEST_F(OutputPaneTest, WrapsALongLineOnThePaneWidthAndKeepsTheText) {
    const QString long_job = QString(60, u'J');
    retype(box(u"KOUJI"_s), long_job);
    press();
    const QTextBlock header = pane().document()->findBlockByNumber(1);
    ASSERT_EQ(header.text(), u"O1("_s + long_job + u")"_s);
    pane().document()->documentLayout()->blockBoundingRect(header); // lays the block out
    EXPECT_GT(header.layout()->lineCount(), 1);
    EXPECT_FALSE(pane().horizontalScrollBar()->isVisible());
    const QTextBlock short_line = pane().document()->findBlockByNumber(0);
    pane().document()->documentLayout()->blockBoundingRect(short_line);
    EXPECT_EQ(short_line.layout()->lineCount(), 1);
}

TEST_F(OutputPaneTest, QtOwnTextsAreInJapaneseWhereInstalled) {
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The check depends on a file of the Qt installation, so the test is skipped, not failed,
    // where the file is absent.
    if (!translations.exists(u"qtbase_ja.qm"_s)) {
        GTEST_SKIP() << "Qt's Japanese translations are not installed";
    }
    const std::unique_ptr<QMenu> menu(pane().createStandardContextMenu());
    const QAction* copy = menu->findChild<QAction*>(u"edit-copy"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->text().contains(u"コピー"_s)) << copy->text().toStdString();
}

// Guards the pane's width and font against the default program: a laid-out block has at least one
// row, so 53 rows for 53 lines means that no line wraps.
TEST_F(OutputPaneTest, EveryLineOfTheDefaultProgramTakesOneRow) {
    press();
    // Rows must be counted after this, since a change of the width in view could change where
    // lines break.
    QApplication::processEvents(); // the scroll bar comes up, and the text is laid out anew
    ASSERT_TRUE(pane().verticalScrollBar()->isVisible());
    const QTextDocument& shown = *pane().document();
    ASSERT_EQ(shown.blockCount(), 54) << "53 lines and the empty one after the last CR LF";
    int rows = 0;
    for (int line = 0; line < 53; ++line) {
        rows += rows_of(shown.findBlockByNumber(line));
    }
    EXPECT_EQ(rows, 53);
}

TEST_F(OutputPaneTest, ItsScrollBarLiesOverTheTextAndTakesNoneOfItsWidth) {
    press();
    QApplication::processEvents(); // the scroll bar comes up
    // There must be something to scroll, or the bar would have no reason to show and the width
    // below would say nothing about it.
    ASSERT_LT(pane().verticalScrollBar()->minimum(), pane().verticalScrollBar()->maximum());
    EXPECT_TRUE(pane().verticalScrollBar()->isVisible());
    // The frame is on both sides, so the viewport has all the width inside it. A bar set beside
    // the text would make the viewport narrower by its own width.
    EXPECT_EQ(pane().viewport()->width(), pane().width() - 2 * pane().frameWidth());
}

// Sends one wheel step straight to the widget. The angle is in eighths of a degree, 120 for a
// usual notch, and a negative value turns towards the user, which scrolls down. sendEvent returns
// after the event is handled, so the caller can read the new scroll value at once.
void turn_the_wheel_down(QWidget& target) {
    const QPointF at(20, 20);
    QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
}

// Drags the slider with the mouse from where it stands to past the bottom of the bar.
void drag_the_slider_to_the_bottom(QScrollBar& scroll) {
    // The style needs the bar's state to tell where the slider is. QScrollBar's own function for
    // filling this option is protected, so the fields are copied by hand.
    QStyleOptionSlider option;
    option.initFrom(&scroll);
    option.subControls = QStyle::SC_All;
    option.orientation = scroll.orientation();
    option.minimum = scroll.minimum();
    option.maximum = scroll.maximum();
    option.sliderPosition = scroll.sliderPosition();
    option.sliderValue = scroll.value();
    option.singleStep = scroll.singleStep();
    option.pageStep = scroll.pageStep();
    const QPoint grip =
        scroll.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &scroll)
            .center();
    // QTest hands mouse events directly to the bar, even if another widget covers it. Only this
    // look-up from the window shows that a real mouse would reach the slider.
    QWidget& window = *scroll.window();
    EXPECT_EQ(window.childAt(scroll.mapTo(&window, grip)), &scroll) << "the bar lies on the text";
    // The point lies 20 pixels below the bar, so the drag asks for more than the range holds and
    // the slider has to stop at its maximum.
    const QPoint bottom(grip.x(), scroll.height() + 20);
    QTest::mousePress(&scroll, Qt::LeftButton, Qt::NoModifier, grip);
    // A move is caused by no button, hence NoButton first, but the left button must be given as
    // held, because a slider follows the mouse only then.
    QMouseEvent move(QEvent::MouseMove, bottom, scroll.mapToGlobal(bottom), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scroll, &move);
    QTest::mouseRelease(&scroll, Qt::LeftButton, Qt::NoModifier, bottom);
}

TEST_F(OutputPaneTest, ALongTextScrollsToItsLastLineByWheelAndByScrollBar) {
    // Many slots make a text far longer than the pane.
    box(u"WARISUU"_s).setText(u"360"_s);
    press();
    QTest::qWait(10);
    QScrollBar& scroll = *pane().verticalScrollBar();
    const int last_percent = pane().document()->blockCount() - 2;
    ASSERT_EQ(pane().document()->findBlockByNumber(last_percent).text(), u"%"_s);
    // Each way is a name for the trace and an action that has to bring the pane from the top to
    // the bottom.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"wheel",
         [&] {
             // The limit on the turns ends the loop if the wheel has no effect; the checks after
             // it then fail instead of the test hanging.
             for (int turn = 0; turn < 10'000 && scroll.value() < scroll.maximum(); ++turn) {
                 turn_the_wheel_down(*pane().viewport());
             }
         }},
        {"scroll bar",
         [&] {
             drag_the_slider_to_the_bottom(scroll);
         }},
    };
    for (const auto& [way, scroll_down] : ways) {
        SCOPED_TRACE(way);
        // Back to the top for each way, or the second would start where the first ended and pass
        // without moving.
        scroll.setValue(scroll.minimum());
        ASSERT_TRUE(shows_block(0));
        ASSERT_FALSE(shows_block(last_percent));
        scroll_down();
        EXPECT_EQ(scroll.value(), scroll.maximum());
        EXPECT_TRUE(shows_block(last_percent));
    }
}

// The pane has no caret, so the keys must move the scroll bar itself. Each case starts from a set
// place, sends one key and checks the scroll value and that the hidden text cursor stayed where it
// was.
TEST_F(OutputPaneTest, KeysScrollThePaneWithNoCaret) {
    box(u"WARISUU"_s).setText(u"360"_s);
    press();
    click_into_pane();
    ASSERT_EQ(QApplication::focusWidget(), &pane());
    QScrollBar& scroll = *pane().verticalScrollBar();
    const int top = scroll.minimum();
    const int bottom = scroll.maximum();
    // With more than two pages to scroll, one page down from the top or up from the bottom cannot
    // run into the other end, which would hide a wrong distance.
    ASSERT_GT(bottom - top, 2 * scroll.pageStep());
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;    // where the key takes the pane, or the page it moves on from
        int pages; // how many pages it moves on
    };
    // The expected value is the target plus the pages times the page step. With a page of 20 rows,
    // Page Down from 0 should give 20, and Page Up from 100 should give 80; the jumps to an end
    // have 0 pages and must be exact.
    const KeyCase cases[] = {
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, top, bottom, 0},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, bottom, top, 0},
        {"End", Qt::Key_End, Qt::NoModifier, top, bottom, 0},
        {"Home", Qt::Key_Home, Qt::NoModifier, bottom, top, 0},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, top, top, 1},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, bottom, bottom, -1},
    };
    const int caret_before = pane().textCursor().position();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.setValue(c.from);
        QApplication::processEvents();
        // Read anew for each case, after the pending events have run at the new scroll position.
        const int page = scroll.pageStep();
        QTest::keyClick(pane().viewport(), c.key, c.modifiers);
        // A page is the height in view, which may hold one row more or less than the step.
        EXPECT_NEAR(scroll.value(), c.to + c.pages * page, c.pages == 0 ? 0 : 1);
        EXPECT_EQ(pane().textCursor().position(), caret_before) << "no caret moved";
    }
    EXPECT_EQ(pane().textInteractionFlags(), Qt::TextSelectableByMouse);
}

// Qt's plain text turns a no-break space into a blank, so a copy has to be checked against the
// program text itself, for the whole text and for selections that start and end at different
// places.
TEST_F(OutputPaneTest, ACopyKeepsANoBreakSpaceForAnySelection) {
    paste_over(box(u"KOUJI"_s), u"A\u00A0B"_s);
    press();
    const QString program = program_text_of_the_boxes();
    // Makes sure that the no-break space got through the box and the run; without it the
    // comparisons below would not test it.
    ASSERT_TRUE(program.contains(u"O1(A\u00A0B)\r\n"_s));
    EXPECT_EQ(copy_of_the_whole_text(), program);

    const qsizetype header = program.indexOf(u"O1("_s);
    const qsizetype second_header = program.indexOf(u"O2("_s);
    // The pairs are half-open ranges of indexes into the program text, not positions in the
    // document.
    const std::pair<qsizetype, qsizetype> selections[] = {
        {header, header + 9},                   // the header line without its CR LF
        {header + 3, header + 12},              // from inside the comment into the next line
        {header + 4, header + 5},               // the no-break space alone
        {second_header - 2, second_header + 6}, // a CR LF and the next header's comment
        {program.size() - 5, program.size()},   // the closing empty line, "%" and its CR LF
    };
    for (const auto& [from, to] : selections) {
        const QString expected = program.sliced(from, to - from);
        SCOPED_TRACE(expected.toStdString());
        // The first setPosition sets the anchor and the second moves only the end. Both go through
        // document_position: with one CR LF before the header, index header + 4 is position header
        // + 3.
        QTextCursor selection(pane().document());
        selection.setPosition(document_position(program, from));
        selection.setPosition(document_position(program, to), QTextCursor::KeepAnchor);
        pane().setTextCursor(selection);
        EXPECT_EQ(copy_of_the_selection(), expected);
    }
}

// One case: the characters to put into the named box, and the slot count to set with them. The
// views point to string literals, which last for the whole run.
struct TypedLineBreak {
    const char* name;
    QStringView box;
    QStringView slot_count;
    QStringView typed;
};

// GoogleTest finds this overload by the type's namespace and prints the case's name in its
// messages instead of the raw bytes.
void PrintTo(const TypedLineBreak& c, std::ostream* out) {
    *out << c.name;
}

class TypedLineBreakTest : public OutputPaneTest,
                           public ::testing::WithParamInterface<TypedLineBreak> {};

TEST_P(TypedLineBreakTest, StaysInItsCommentInThePaneAndInTheCopy) {
    const TypedLineBreak& c = GetParam();
    box(u"WARISUU"_s).setText(c.slot_count.toString());
    paste_over(box(c.box.toString()), c.typed.toString());
    // The box must have kept the special characters, or the case would pass without testing
    // anything.
    ASSERT_EQ(box(c.box.toString()).text(), c.typed.toString());
    press();
    const QString program = program_text_of_the_boxes();
    const QStringList lines = program.split(u"\r\n"_s);
    // The two splits agree only if the program has no other breaking character. A U+2028 left in
    // the comment would give one line more on the left side.
    ASSERT_EQ(lines_a_text_view_shows(program), lines) << "no break but CR LF";
    const QTextDocument& shown = *pane().document();
    // The counts must agree before the loop uses the block number as an index into the lines.
    ASSERT_EQ(shown.blockCount(), lines.size());
    for (int line = 0; line < shown.blockCount(); ++line) {
        EXPECT_EQ(shown.findBlockByNumber(line).text(), lines[line]);
    }
    EXPECT_EQ(lines_a_text_view_shows(copy_of_the_whole_text()), lines);
}

// With no slots, the geometry texts are never converted and go into the comment line as typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedLineBreakTest,
    ::testing::Values(TypedLineBreak{"JobNumber", u"KOUJI", u"4", u"A\u2028G00Z-50.\u2029M30"},
                      TypedLineBreak{"JobNumberFrameBounds", u"KOUJI", u"4",
                                     u"A\uFDD0G00Z-50.\uFDD1M30"},
                      TypedLineBreak{"Diameter", u"TAVU_PCD", u"0", u"A\u2028G00Z-50.\u2029M30"},
                      TypedLineBreak{"Width", u"TAVU_HABA", u"0", u"\u2029G00Z-50."},
                      TypedLineBreak{"Swing", u"TAVU_HURI", u"0", u"\uFDD0M30"},
                      TypedLineBreak{"StartAngle", u"TAVU_SKAKU", u"0", u"\uFDD1G00Z-50.\u2028"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
} // namespace torebika::testing
