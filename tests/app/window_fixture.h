#pragma once

#include "app/form1.h"
#include "ncgen/input_texts.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace torebika::testing {

// The default program text, byte for byte.
std::string default_program_text();

// What the pane shows, with its rows ended by CR LF again, as the program text ends its lines.
std::string shown_program_text(const QPlainTextEdit& pane);

// The member of InputTexts that carries the box of that name.
std::string& input_text_of(ncgen::InputTexts& texts, const QString& box_name);

// The name of the window's box that a run reads into this field.
QString box_name_of(const ncgen::InputField& field);

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool modal;
};

// Answers every modal message box that comes up while it lives, pressing its OK button, and
// keeps what each one showed.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    const std::vector<SeenMessageBox>& seen() const { return seen_; }

private:
    void answer_modal_box();

    QTimer poll_;
    std::vector<SeenMessageBox> seen_;
};

// A shown, active Form1 and the operator's ways of using it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Control> Control& control(const QString& name) const {
        auto* found = window->findChild<Control*>(name);
        if (found == nullptr) {
            throw std::runtime_error("no control " + name.toStdString());
        }
        return *found;
    }

    QLineEdit& box(const QString& name) const { return control<QLineEdit>(name); }
    QPlainTextEdit& pane() const { return control<QPlainTextEdit>(QStringLiteral("Text7")); }
    QPushButton& button() const { return control<QPushButton>(QStringLiteral("Command3")); }

    // A mouse click on "計算".
    void press() const;
    // Selects the whole text of the box and types the new one over it, key by key.
    void retype(QLineEdit& target, const QString& text) const;
    // Selects the whole text of the box and pastes the new one over it with Ctrl+V: one change.
    void paste_over(QLineEdit& target, const QString& text) const;
    // The texts of all fifteen text boxes, by name.
    std::vector<std::pair<QString, QString>> all_texts() const;

    std::unique_ptr<Form1> window;
};

} // namespace torebika::testing
