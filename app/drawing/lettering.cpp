#include "app/drawing/lettering.h"

#include "app/drawing/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torebika::drawing {

namespace {

constexpr double letter_gap = 0.18;

using Polyline = std::vector<QPointF>;

// The label's letters side by side, in units of the letter height, y up.
std::vector<Polyline> set_in_line(std::u32string_view text) {
    std::vector<Polyline> lines;
    double x = 0.0;
    for (const char32_t letter : text) {
        const Glyph g = glyph(letter);
        for (const Polyline& stroke : g.strokes) {
            Polyline moved;
            for (const QPointF p : stroke) {
                moved.emplace_back(p.x() + x, p.y());
            }
            lines.push_back(std::move(moved));
        }
        x += g.advance + letter_gap;
    }
    return lines;
}

// The smallest rectangle that holds every point; its top is the smallest y.
QRectF bounds(const std::vector<Polyline>& lines) {
    constexpr double far = std::numeric_limits<double>::infinity();
    double left = far, top = far, right = -far, bottom = -far;
    for (const Polyline& line : lines) {
        for (const QPointF p : line) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Length and height on the drawing that let the turned lettering span a box of this extent; the
// lettering keeps its own proportions where the angle leaves no sound answer.
QSizeF turned_extent(QSizeF own, QSizeF box, double reading_degrees) {
    const QPointF along = direction_at(reading_degrees);
    const double c = std::abs(along.x());
    const double s = std::abs(along.y());
    const double det = c * c - s * s;
    if (std::abs(det) > 0.1) {
        const double length = (box.width() * c - box.height() * s) / det;
        const double height = (box.height() * c - box.width() * s) / det;
        if (length > 0.0 && height > 0.0) {
            return {length, height};
        }
    }
    const double scale = std::min(box.width(), box.height()) / (own.width() * c + own.height() * s);
    return own * scale;
}

// Maps every point so that the points together span the box exactly.
void fit_to_box(std::vector<Polyline>& lines, const QRect& box) {
    const QRectF from = bounds(lines);
    const double sx = (box.right() - box.left()) / from.width();
    const double sy = (box.bottom() - box.top()) / from.height();
    for (Polyline& line : lines) {
        for (QPointF& p : line) {
            p = QPointF(box.left() + (p.x() - from.left()) * sx,
                        box.top() + (p.y() - from.top()) * sy);
        }
    }
}

} // namespace

std::vector<Segment> label_strokes(const Label& label) {
    std::vector<Polyline> lines = set_in_line(label.text);
    const QRectF own = bounds(lines);
    const QSizeF box(label.box.right() - label.box.left(), label.box.bottom() - label.box.top());
    const QSizeF extent = turned_extent(own.size(), box, label.reading_degrees);
    const QPointF along = direction_at(label.reading_degrees);
    const QPointF up = direction_at(label.reading_degrees + 90.0);
    for (Polyline& line : lines) {
        for (QPointF& p : line) {
            p = along * ((p.x() - own.left()) / own.width() * extent.width()) +
                up * ((p.y() - own.top()) / own.height() * extent.height());
        }
    }
    fit_to_box(lines, label.box);

    std::vector<Segment> strokes;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            strokes.push_back({line[i - 1], line[i]});
        }
    }
    return strokes;
}

} // namespace torebika::drawing
