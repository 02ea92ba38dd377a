/*
 * Renders the fixed geometry into an image in layers, so later strokes cover earlier ones: centre
 * lines, blue outlines, dimension lines, arrowheads, then lettering. The geometry is fetched once
 * and only read. Helpers here turn lines and arcs into pens and painter paths, while arrowhead
 * strokes and the fitting of letters come from their own functions. Everything but the lettering
 * is painted under a half-pixel shift.
 */
#include "app/drawing/dimensioned_drawing.h"

#include "app/drawing/arrowhead.h"
#include "app/drawing/drawing_geometry.h"
#include "app/drawing/lettering.h"

#include <QPainter>
#include <QPainterPath>

namespace torebika {

namespace {

using namespace drawing;

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr int blue_line_width = 3;

QPen black_pen(LineKind kind) {
    QPen pen(QColor(black), 1);
    if (kind == LineKind::chain) {
        // Counted in pen widths, so in pixels along the line; each drawn element starts afresh.
        pen.setDashPattern({12.0, 1.0, 3.0, 1.0});
    }
    return pen;
}

// arcTo takes a start angle and a signed sweep, so an arc from 60 to 30 degrees sweeps -30 and
// runs clockwise. If the path does not stand at the arc's start, arcTo first draws a straight line
// to it.
void append_arc(QPainterPath& path, const Arc& arc) {
    const QPointF corner(arc.radius, arc.radius);
    path.arcTo(QRectF(arc.centre - corner, arc.centre + corner), arc.from_degrees,
               arc.to_degrees - arc.from_degrees);
}

// Starting on the arc itself, not at a path's default origin, keeps arcTo from drawing a stray
// line from (0, 0).
QPainterPath path_from_start_of(const Arc& arc) {
    return QPainterPath(arc.centre + direction_at(arc.from_degrees) * arc.radius);
}

void draw_path(QPainter& painter, const Segment& segment) {
    painter.drawLine(segment.from, segment.to);
}

void draw_path(QPainter& painter, const Arc& arc) {
    QPainterPath path = path_from_start_of(arc);
    append_arc(path, arc);
    painter.drawPath(path);
}

void draw_lines(QPainter& painter, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        painter.setPen(black_pen(line.kind));
        std::visit([&](const auto& piece) { draw_path(painter, piece); }, line.path);
    }
}

void draw_arrowheads(QPainter& painter, const std::vector<Arrowhead>& arrowheads) {
    painter.setPen(black_pen(LineKind::thin));
    for (const Arrowhead& arrowhead : arrowheads) {
        for (const Segment& stroke : arrowhead_strokes(arrowhead)) {
            draw_path(painter, stroke);
        }
    }
}

QPainterPath outline_path(const Outline& outline) {
    QPainterPath path = path_from_start_of(outline.front());
    for (const Arc& arc : outline) {
        append_arc(path, arc);
    }
    path.closeSubpath();
    return path;
}

void draw_blue(QPainter& painter, const std::vector<Outline>& outlines) {
    painter.setPen(QPen(QColor(blue), blue_line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without a fill, the centre lines stay visible inside the slots.
    painter.setBrush(Qt::NoBrush);
    for (const Outline& outline : outlines) {
        painter.drawPath(outline_path(outline));
    }
}

} // namespace

QImage dimensioned_drawing() {
    QImage image(drawing::image_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const DrawingGeometry geometry = drawing_geometry();
    QPainter painter(&image);
    // Antialiasing would bring in mixed colours; the drawing has exactly three.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.save();
    // Qt's pixel n spans n to n + 1; the drawing's whole numbers are pixel centres.
    painter.translate(0.5, 0.5);
    // The slots lie over the centre lines that cross them.
    draw_lines(painter, geometry.centre_lines);
    draw_blue(painter, geometry.blue_outlines);
    draw_lines(painter, geometry.dimension_lines);
    draw_arrowheads(painter, geometry.arrowheads);
    // The labels' boxes are whole pixels and draw_label needs a painter that maps straight onto
    // them, so the shift must end here.
    painter.restore();
    for (const Label& label : geometry.labels) {
        draw_label(painter, label);
    }
    return image;
}

} // namespace torebika
