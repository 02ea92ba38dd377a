#include "app/drawing/lettering.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

using namespace Qt::StringLiterals;

namespace torebika::drawing {

namespace {

constexpr int corrections = 24;
constexpr double first_correction = 0.5;
constexpr double correction_decay = 0.75;

// Any font with the degree and the diameter sign will do, as the value labels hide the lettering.
// Unantialiased, as the drawing has no grey; unhinted, so that the glyphs keep the shape of the
// outline that the fit starts from.
QFont lettering_font() {
    QFont font(u"IPAPGothic"_s);
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(16);
    return font;
}

void letter(QPainter& painter, const QString& text, const QTransform& placement) {
    painter.save();
    painter.setTransform(placement, true);
    painter.setFont(lettering_font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0.0, 0.0), text);
    painter.restore();
}

// The bounds of the pixels that the lettering lights with this placement, looked for about the
// box; drawn apart, as the lines of the drawing would be in the way.
QRect lit_bounds(const QString& text, const QTransform& placement, const QRect& box) {
    const QRect area = box.adjusted(-box.width(), -box.height(), box.width(), box.height());
    QImage scratch(area.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.translate(-area.topLeft());
        letter(painter, text, placement);
    }
    QRect lit;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (scratch.pixel(x, y) != qRgb(255, 255, 255)) {
                lit |= QRect(x, y, 1, 1);
            }
        }
    }
    return lit.translated(area.topLeft());
}

// Turns the lettering to read in its direction, then stretches its outline across the target.
QTransform placement(const QTransform& turn, const QRectF& turned, const QRectF& target) {
    return turn * QTransform::fromTranslate(-turned.left(), -turned.top()) *
           QTransform::fromScale(target.width() / turned.width(),
                                 target.height() / turned.height()) *
           QTransform::fromTranslate(target.left(), target.top());
}

// Glyphs light pixels by their centres and land on whole pixels, so the outline alone does not
// say which pixels the lettering lights: each edge of the target moves by a shrinking part of
// the pixels by which the lettering misses the box.
QTransform fitted_placement(const QString& text, const Label& label) {
    QPainterPath outline;
    outline.addText(0.0, 0.0, lettering_font(), text);
    const QTransform turn = QTransform().rotate(-label.reading_degrees);
    const QRectF turned = turn.map(outline).boundingRect();
    const QRect& box = label.box;
    QRectF target(box);
    double step = first_correction;
    for (int i = 0; i < corrections; ++i, step *= correction_decay) {
        const QRect lit = lit_bounds(text, placement(turn, turned, target), box);
        if (lit == box || lit.isEmpty()) {
            break;
        }
        target.setLeft(target.left() - step * (lit.left() - box.left()));
        target.setTop(target.top() - step * (lit.top() - box.top()));
        target.setRight(target.right() - step * (lit.right() - box.right()));
        target.setBottom(target.bottom() - step * (lit.bottom() - box.bottom()));
    }
    return placement(turn, turned, target);
}

} // namespace

void draw_label(QPainter& painter, const Label& label) {
    const QString text = label.text.toString();
    letter(painter, text, fitted_placement(text, label));
}

} // namespace torebika::drawing
