/*
 * Drives the window by keyboard and mouse to pin down where the focus goes and which keys start a
 * calculation. The tab order is walked forwards and backwards from the button and compared with
 * one list. The other tests send keys to the input boxes and the button, or click on labels, and
 * then look at the output pane, the message boxes seen and the focused control.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// Starts with the button because the walk starts there; the entries are object names in the order
// Tab reaches them.
const QStringList tab_cycle{
    u"Command3"_s, u"O_NUMBER"_s,   u"KOUJI"_s,    u"TAVU_PCD"_s,   u"TAVU_HABA"_s, u"TAVU_HURI"_s,
    u"WARISUU"_s,  u"TAVU_SKAKU"_s, u"Z_HUKASA"_s, u"Z_KIRIKOMI"_s, u"Picture2"_s,
};

const QStringList input_boxes{u"O_NUMBER"_s,   u"KOUJI"_s,     u"TAVU_PCD"_s,
                              u"TAVU_HABA"_s,  u"TAVU_HURI"_s, u"WARISUU"_s,
                              u"TAVU_SKAKU"_s, u"Z_HUKASA"_s,  u"Z_KIRIKOMI"_s};

class KeyboardTest : public WindowTest {
protected:
    static QString focused() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // The controls that the focus visits from the button on, one key press each, until it is
    // back on the button or has made more steps than the cycle has stops.
    static QStringList walk(Qt::KeyboardModifiers modifiers) {
        QStringList visited{focused()};
        // Eleven stops need eleven presses to come round, and the loop allows twelve. A focus that
        // never returns to the button therefore gives a list longer than the cycle, and the
        // comparison fails instead of the loop running on.
        for (qsizetype step = 0; step <= tab_cycle.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            if (focused() == visited.front()) {
                break;
            }
            visited << focused();
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TabVisitsElevenStopsFromTopToBottomAndBack) {
    ASSERT_EQ(focused(), u"Command3"_s);
    EXPECT_EQ(walk(Qt::NoModifier), tab_cycle);
    // The walk back also has to start from the button, so the forward one must have ended there.
    ASSERT_EQ(focused(), u"Command3"_s);
    // Same button first, then the list from its end: Picture2, Z_KIRIKOMI, and so on to O_NUMBER.
    QStringList backwards{tab_cycle.front()};
    for (qsizetype i = tab_cycle.size() - 1; i > 0; --i) {
        backwards << tab_cycle.at(i);
    }
    EXPECT_EQ(walk(Qt::ShiftModifier), backwards);
}

TEST_F(KeyboardTest, EnterAndEscapeInABoxPressNothing) {
    MessageBoxCatcher catcher;
    for (const QString& name : input_boxes) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(name.toStdString() + " key " + std::to_string(key));
            QLineEdit& target = box(name);
            target.setFocus();
            QTest::keyClick(&target, key);
            EXPECT_TRUE(pane().toPlainText().isEmpty());
            EXPECT_TRUE(window->isVisible());
        }
    }
    EXPECT_TRUE(catcher.seen().empty());
}

TEST_F(KeyboardTest, SpaceOrEnterOnTheFocusedButtonPressesIt) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Emptied for each key, or the text from the Space press would make the Return press pass.
        pane().clear();
        button().setFocus();
        QTest::keyClick(&button(), key);
        EXPECT_EQ(shown_program_text(pane()), default_program_text());
    }
}

TEST_F(KeyboardTest, ClicksOnLabelsAndValueLabelsGiveNoFocus) {
    for (const QString& name : {u"O番号"_s, u"Label5"_s, u"Text1"_s, u"Text5"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Puts the focus back in a known place, so that one click's result does not carry over to
        // the next.
        button().setFocus();
        auto& target = control<QWidget>(name);
        QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, target.rect().center());
        EXPECT_NE(focused(), name);
        EXPECT_EQ(target.focusPolicy(), Qt::NoFocus);
    }
    // A disabled box cannot take the focus by any route, whatever its focus policy.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(box(u"Text"_s + QString::number(i)).isEnabled());
    }
}

} // namespace
} // namespace torebika::testing
