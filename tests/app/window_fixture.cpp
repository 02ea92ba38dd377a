/*
 * Holds what the window tests share: a fresh window for each test, input by real key and mouse
 * events, a catcher for modal message boxes, and conversions between the window's texts and those
 * of the generation run. The catcher works from a timer, because a press does not return while a
 * modal box is open; the box's own event loop fires the timer, which records the box and closes
 * it.
 */
#include "window_fixture.h"

#include "tests/ncgen/example_inputs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextDocument>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace torebika::testing {

std::string default_program_text() {
    return ncgen_test::fixture_text("default_program.nc");
}

std::string shown_program_text(const QPlainTextEdit& pane) {
    // The document's raw characters: its plain text would turn a no-break space into a blank.
    return pane.document()->toRawText().replace(QChar::ParagraphSeparator, u"\r\n"_s).toStdString();
}

// Returns a reference into texts, so the caller can assign through it and must keep texts alive. A
// name that no input field has throws, which makes a misspelt box name in a test fail loudly.
std::string& input_text_of(ncgen::InputTexts& texts, const QString& box_name) {
    const auto field = ncgen::field_named(box_name.toStdString());
    if (!field) {
        throw std::invalid_argument("no input text for " + box_name.toStdString());
    }
    return texts.*field->text;
}

QString box_name_of(const ncgen::InputField& field) {
    // The length is passed along, so the name need not end in a null character.
    return QString::fromUtf8(field.name.data(), std::ssize(field.name));
}

MessageBoxCatcher::MessageBoxCatcher() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { answer_modal_box(); });
    poll_.start();
}

void MessageBoxCatcher::answer_modal_box() {
    // The cast gives null both when no modal widget is open and when it is not a message box; the
    // next tick looks again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    // Recorded before the click, while the box still shows its content.
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->isModal()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        // A box without an OK button must be closed too, or the press that opened it would never
        // return.
        box->reject();
    }
}

void WindowTest::SetUp() {
    window = std::make_unique<Form1>();
    window->show();
    // Key events and focus need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::TearDown() {
    window.reset();
}

void WindowTest::press() const {
    QTest::mouseClick(&button(), Qt::LeftButton);
}

namespace {

void select_whole_text(QLineEdit& target) {
    target.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

void WindowTest::retype(QLineEdit& target, const QString& text) const {
    select_whole_text(target);
    QTest::keyClick(&target, Qt::Key_Delete);
    // QTest::keyClicks drops what Latin-1 cannot hold; Japanese text is typed char by char.
    for (const QChar ch : text) {
        // toLatin1 gives 0 for a character outside Latin-1, such as 棟. The key is then unknown,
        // and the box takes the character from the event's text.
        const char latin = ch.toLatin1();
        const Qt::Key key = latin != 0 ? QTest::asciiToKey(latin) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &target, key, QString(ch), Qt::NoModifier);
    }
}

void WindowTest::paste_over(QLineEdit& target, const QString& text) const {
    select_whole_text(target);
    // Pasting an empty text would leave the selection in place, so the box is emptied with Delete.
    if (text.isEmpty()) {
        QTest::keyClick(&target, Qt::Key_Delete);
        return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

std::vector<std::pair<QString, QString>> WindowTest::all_texts() const {
    std::vector<std::pair<QString, QString>> texts;
    // The boxes come in the same order at each call, so two results can be compared directly.
    for (const QLineEdit* text_box : window->findChildren<QLineEdit*>()) {
        texts.emplace_back(text_box->objectName(), text_box->text());
    }
    texts.emplace_back(pane().objectName(), pane().toPlainText());
    return texts;
}

} // namespace torebika::testing
