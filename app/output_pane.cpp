#include "app/output_pane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace torebika {

namespace {

// Fusion, whatever the application's style: it fades a transient scroll bar in and out and draws
// it thin, where other styles would paint a solid bar over the text.
class OverlayScrollBarStyle : public QProxyStyle {
public:
    OverlayScrollBarStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ScrollBar_Transient) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollView_ScrollBarOverlap) {
            return pixelMetric(PM_ScrollBarExtent, option, widget);
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The scroll area asks its scroll bars' style whether they lie over the viewport.
void lay_scroll_bars_over_the_text(QPlainTextEdit& pane) {
    auto* style = new OverlayScrollBarStyle;
    style->setParent(&pane); // a widget does not own the style set on it
    pane.verticalScrollBar()->setStyle(style);
    pane.horizontalScrollBar()->setStyle(style);
}

} // namespace

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Mouse selection only: keyboard selection would show a caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A click gives the focus that Ctrl+C needs; Tab passes the pane by.
    setFocusPolicy(Qt::ClickFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Word-boundary wrapping costs the square of the length of a line with no blank in it, and
    // program lines have no blanks to break on anyway.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lay_scroll_bars_over_the_text(*this);
    document()->setDocumentMargin(2);
    setUndoRedoEnabled(false);
}

QMimeData* OutputPane::createMimeDataFromSelection() const {
    // The selection's own characters: the document's plain text would turn a no-break space
    // into a blank. Its block boundaries come as U+2029, which the program text never holds.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    auto* copy = new QMimeData;
    copy->setText(text);
    return copy;
}

void OutputPane::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

} // namespace torebika
