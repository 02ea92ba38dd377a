#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <variant>
#include <vector>

namespace torebika::drawing {

// Coordinates are the drawing's pixels, x from the left and y from the top; a whole number is
// the centre of a pixel. Angles are degrees counter-clockwise from +X, as everywhere in the system.
inline constexpr QSize image_size{608, 414};
inline constexpr QPointF ring_centre{238.0, 257.0};

// The unit vector that points at this angle, in the drawing's downward y.
QPointF direction_at(double degrees);

// The point at this radius and angle about the ring's centre.
QPointF point_at(double radius, double degrees);

struct Segment {
    QPointF from;
    QPointF to;
};

// From from_degrees to to_degrees about centre; counter-clockwise when to_degrees is larger.
struct Arc {
    QPointF centre;
    double radius;
    double from_degrees;
    double to_degrees;
};

using Path = std::variant<Segment, Arc>;

enum class LineKind { thin, chain };

struct Line {
    LineKind kind;
    Path path;
};

// A closed blue outline, its arcs in order, each starting where the one before ends.
using Outline = std::vector<Arc>;

struct Arrowhead {
    QPointF tip;
    QPointF direction; // unit vector along which the arrowhead points
};

struct Label {
    QStringView text;
    QRect box;              // the pixels that the lettering covers
    double reading_degrees; // the direction in which the lettering reads
};

struct DrawingGeometry {
    std::vector<Line> centre_lines;
    std::vector<Outline> blue_outlines;
    std::vector<Line> dimension_lines;
    std::vector<Arrowhead> arrowheads;
    std::vector<Label> labels;
};

// The whole content of the dimensioned drawing: two slots of a ring of four, to scale for
// pitch-circle diameter 100, slot width 9, swing angle 30 and start angle 45.
DrawingGeometry drawing_geometry();

} // namespace torebika::drawing
