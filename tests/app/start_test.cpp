/*
 * Checks the window at its start and its end. An event filter records the texts at the moment of
 * the first Show event, so a text that is corrected only afterwards is still caught. The other
 * tests check that the button has the focus once the window is active, and that closing asks
 * nothing.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// The texts of every text box as the window's Show event finds them.
class FirstShowTexts : public QObject {
public:
    // Keyed by object name, which makes the comparison independent of the order of the children.
    std::map<QString, QString> texts;
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first Show counts; a later one would overwrite the texts with newer ones.
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            // Holds because the filter is installed on a window only.
            auto* form = static_cast<QWidget*>(watched);
            for (const QLineEdit* text_box : form->findChildren<QLineEdit*>()) {
                texts[text_box->objectName()] = text_box->text();
            }
            // The pane is a QPlainTextEdit, so the search for QLineEdit above does not find it.
            if (const auto* pane = form->findChild<QPlainTextEdit*>(u"Text7"_s)) {
                texts[pane->objectName()] = pane->toPlainText();
            }
        }
        // Returning false lets the event go on to the window, which still has to handle being
        // shown.
        return false;
    }
};

TEST(StartUp, FirstShowHasTheDefaultsAndNoDesignText) {
    const std::map<QString, QString> expected{
        {u"O_NUMBER"_s, u"1"_s},   {u"KOUJI"_s, u"GUEST"_s},  {u"TAVU_PCD"_s, u"200"_s},
        {u"TAVU_HABA"_s, u"9"_s},  {u"TAVU_HURI"_s, u"30"_s}, {u"WARISUU"_s, u"4"_s},
        {u"TAVU_SKAKU"_s, u"0"_s}, {u"Z_HUKASA"_s, u"0"_s},   {u"Z_KIRIKOMI"_s, u"0"_s},
        {u"Text1"_s, u"90"_s},     {u"Text2"_s, u"9"_s},      {u"Text3"_s, u"30"_s},
        {u"Text4"_s, u"0"_s},      {u"Text5"_s, u"200"_s},    {u"Text7"_s, u""_s},
    };
    Form1 window;
    FirstShowTexts first_show;
    // Must come before show(), which delivers the event; a filter runs ahead of the window's own
    // handler.
    window.installEventFilter(&first_show);
    window.show();
    ASSERT_TRUE(first_show.shown);
    // Every text box of the window is in the table, so none can show a design text.
    EXPECT_EQ(first_show.texts, expected);
}

TEST(StartUp, FocusIsOnTheButtonWhenTheWindowOpens) {
    Form1 window;
    window.show();
    // focusWidget() is null as long as no window of the application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Command3"_s);
}

TEST(StartUp, WindowHasItsCaptionAndClosesWithoutAQuestion) {
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), u"トレビカ"_s);
    MessageBoxCatcher catcher;
    EXPECT_TRUE(window.close());
    QTest::qWait(20);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(catcher.seen().empty());
}

} // namespace
} // namespace torebika::testing
