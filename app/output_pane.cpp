#include "app/output_pane.h"

#include <QMimeData>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace torebika {

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Mouse selection only: keyboard selection would show a caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A click gives the focus that Ctrl+C needs; Tab passes the pane by.
    setFocusPolicy(Qt::ClickFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
}

QMimeData* OutputPane::createMimeDataFromSelection() const {
    QString text = textCursor().selection().toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    auto* copy = new QMimeData;
    copy->setText(text);
    return copy;
}

} // namespace torebika
