#include "app/drawing/dimensioned_drawing.h"

#include "app/drawing/arrowhead.h"
#include "app/drawing/drawing_geometry.h"
#include "app/drawing/lettering.h"
#include "app/drawing/line_kinds.h"

#include <QPainter>
#include <QPainterPath>

namespace torebika {

namespace {

using namespace drawing;

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr int blue_line_width = 3;

// Black lines are drawn pixel by pixel, so that the chain line's pattern runs along the line.
void draw_line(QPainter& painter, const Line& line) {
    const std::vector<QPoint> pixels = lit_pixels(line);
    painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
}

void draw_lines(QPainter& painter, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        draw_line(painter, line);
    }
}

void draw_thin(QPainter& painter, const Segment& segment) {
    draw_line(painter, {LineKind::thin, segment});
}

void draw_arrowheads(QPainter& painter, const std::vector<Arrowhead>& arrowheads) {
    for (const Arrowhead& arrowhead : arrowheads) {
        for (const Segment& stroke : arrowhead_strokes(arrowhead)) {
            draw_thin(painter, stroke);
        }
    }
}

void draw_lettering(QPainter& painter, const std::vector<Label>& labels) {
    for (const Label& label : labels) {
        for (const Segment& stroke : label_strokes(label)) {
            draw_thin(painter, stroke);
        }
    }
}

QPainterPath outline_path(const Outline& outline) {
    QPainterPath path;
    const Arc& first = outline.front();
    path.moveTo(first.centre + direction_at(first.from_degrees) * first.radius);
    for (const Arc& arc : outline) {
        const QPointF corner(arc.radius, arc.radius);
        path.arcTo(QRectF(arc.centre - corner, arc.centre + corner), arc.from_degrees,
                   arc.to_degrees - arc.from_degrees);
    }
    path.closeSubpath();
    return path;
}

void draw_blue(QPainter& painter, const std::vector<Outline>& outlines) {
    painter.save();
    // A fill covers the pixels whose centres it holds; the drawing's whole numbers are centres.
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(QColor(blue), blue_line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const Outline& outline : outlines) {
        painter.drawPath(outline_path(outline));
    }
    painter.restore();
}

} // namespace

QImage dimensioned_drawing() {
    QImage image(drawing::image_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const DrawingGeometry geometry = drawing_geometry();
    QPainter painter(&image);
    // Antialiasing would bring in mixed colours; the drawing has exactly three.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(black), 1));
    // The slots lie over the centre lines that cross them.
    draw_lines(painter, geometry.centre_lines);
    draw_blue(painter, geometry.blue_outlines);
    draw_lines(painter, geometry.dimension_lines);
    draw_arrowheads(painter, geometry.arrowheads);
    draw_lettering(painter, geometry.labels);
    return image;
}

} // namespace torebika
