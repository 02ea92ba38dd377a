/*
 * Checks the output pane as a place to read and copy from: no typing, copying by key and by menu,
 * no caret, scrolling, and wrapping of long lines. Most tests first press the button to fill the
 * pane, then act on its viewport, which is the part of a scrolling widget that takes the mouse.
 * Rows are addressed as text blocks, one for each line of the program, and a wrapped line is still
 * one block.
 */
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLibraryInfo>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

class OutputPaneTest : public WindowTest {
protected:
    void click_into_pane() const {
        QTest::mouseClick(pane().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    // Whether the row of the block is inside the pane's visible area.
    bool shows_block(int block_number) const {
        // cursorRect is given in viewport coordinates, so it can be compared with the viewport's
        // own rectangle; a row that is only partly inside does not count as shown.
        QTextCursor at_block(pane().document()->findBlockByNumber(block_number));
        return pane().viewport()->rect().contains(pane().cursorRect(at_block));
    }
};

TEST_F(OutputPaneTest, IsReadOnlyAndTakesNoTyping) {
    press();
    click_into_pane();
    const QString before = pane().toPlainText();
    QTest::keyClicks(pane().viewport(), u"xyz"_s);
    QTest::keyClick(pane().viewport(), Qt::Key_Backspace);
    QTest::keyClick(pane().viewport(), Qt::Key_Delete);
    // Ctrl+V proves something only if the clipboard holds a text that could be inserted.
    QApplication::clipboard()->setText(u"pasted"_s);
    QTest::keyClick(pane().viewport(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pane().isReadOnly());
    EXPECT_EQ(pane().toPlainText(), before);
}

TEST_F(OutputPaneTest, SelectAllAndCtrlCCopyTheProgramTextByteForByte) {
    press();
    click_into_pane();
    ASSERT_EQ(QApplication::focusWidget(), &pane()) << "a click gives the focus that Ctrl+C needs";
    // Emptied first, so that the text found below can only come from the Ctrl+C that follows.
    QApplication::clipboard()->clear();
    QTest::keyClick(pane().viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane().viewport(), Qt::Key_C, Qt::ControlModifier);
    // The line ends are part of the comparison, not only the visible characters.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), default_program_text());
}

TEST_F(OutputPaneTest, ContextMenuOffersCopyOfTheSelection) {
    press();
    pane().selectAll();
    // The caller owns the menu that Qt creates here, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(pane().createStandardContextMenu());
    // Looked up by object name, because the visible text depends on the installed translation.
    const QAction* copy = menu->findChild<QAction*>(u"edit-copy"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    const QAction* paste = menu->findChild<QAction*>(u"edit-paste"_s);
    // Both are accepted: a menu without a paste entry and one in which it is disabled.
    EXPECT_TRUE(paste == nullptr || !paste->isEnabled());
}

TEST_F(OutputPaneTest, ShowsNoCaretAndTabNeverReachesIt) {
    // Qt draws a caret only where the text is editable or selectable by keyboard.
    EXPECT_EQ(pane().textInteractionFlags(), Qt::TextSelectableByMouse);
    EXPECT_FALSE(pane().focusPolicy() & Qt::TabFocus);
    click_into_pane();
    // The click has given the pane the focus, and Tab must still lead out of it to the first input
    // box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"O_NUMBER"_s);
}

TEST_F(OutputPaneTest, ScrollsToTheLastPercentLine) {
    press();
    QScrollBar* scroll = pane().verticalScrollBar();
    // Lets the pane lay itself out, as the visibility of the scroll bars depends on that.
    QTest::qWait(10);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(pane().horizontalScrollBar()->isVisible());
    // Two lines that both end with CR LF make three blocks, the last one empty, so the last line
    // with text has index 3 - 2 = 1.
    const int last_percent = pane().document()->blockCount() - 2; // the text ends with CR LF
    ASSERT_EQ(pane().document()->findBlockByNumber(last_percent).text(), u"%"_s);
    EXPECT_TRUE(shows_block(0));
    // Shows that the program is longer than the pane; otherwise the scrolling below would prove
    // nothing.
    EXPECT_FALSE(shows_block(last_percent));
    scroll->setValue(scroll->maximum());
    EXPECT_TRUE(shows_block(last_percent));
}

TEST_F(OutputPaneTest, WrapsALongLineOnThePaneWidthAndKeepsTheText) {
    const QString long_job = QString(60, u'J');
    retype(box(u"KOUJI"_s), long_job);
    press();
    const QTextBlock header = pane().document()->findBlockByNumber(1);
    // The block still holds the whole line: wrapping changes the layout only and puts no line
    // break into the text.
    ASSERT_EQ(header.text(), u"O1("_s + long_job + u")"_s);
    pane().document()->documentLayout()->blockBoundingRect(header); // lays the block out
    EXPECT_GT(header.layout()->lineCount(), 1);
    EXPECT_FALSE(pane().horizontalScrollBar()->isVisible());
    const QTextBlock short_line = pane().document()->findBlockByNumber(0);
    // The counterpart: a short line must stay on one row. It too has to be laid out before its
    // rows can be counted.
    pane().document()->documentLayout()->blockBoundingRect(short_line);
    EXPECT_EQ(short_line.layout()->lineCount(), 1);
}

TEST_F(OutputPaneTest, QtOwnTextsAreInJapaneseWhereInstalled) {
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translations.exists(u"qtbase_ja.qm"_s)) {
        // Without the translation file Qt shows its own English texts, so there is nothing to
        // compare.
        GTEST_SKIP() << "Qt's Japanese translations are not installed";
    }
    const std::unique_ptr<QMenu> menu(pane().createStandardContextMenu());
    const QAction* copy = menu->findChild<QAction*>(u"edit-copy"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->text().contains(u"コピー"_s)) << copy->text().toStdString();
}

} // namespace
} // namespace torebika::testing
