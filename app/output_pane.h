#pragma once

#include <QPlainTextEdit>

namespace torebika {

// The read-only pane that shows the program text. It wraps long lines on its width, scrolls
// vertically when the text is longer than the pane, and lets the text be selected with the mouse
// and copied; it shows no caret and is never reached by Tab. Its scroll bar lies over the text
// and takes none of its width, so that every line of the default program fits on one row.
class OutputPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit OutputPane(QWidget* parent);

protected:
    // The pane keeps its rows apart as blocks; the program text ends its lines with CR LF, and a
    // copy is that text, character for character, ready for the machine.
    QMimeData* createMimeDataFromSelection() const override;
    // With no caret, the keys that would move one scroll the pane instead.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace torebika
