/*
 * Supplies the shared image and the measuring tools of the drawing tests: polar places become
 * pixels, and pixels are judged by colour or grouped into runs.
 */
#include "drawing_probes.h"

#include "app/drawing/dimensioned_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace drawing_probes {

const QImage& the_drawing() {
    // Rendered on the first call and kept until the program ends, so the reference stays valid.
    static const QImage image = torebika::dimensioned_drawing();
    return image;
}

QPointF unit(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    // The sine is negated because image rows grow downward: unit(90) points up.
    return {std::cos(a), -std::sin(a)};
}

QPointF ring_point(double r, double degrees) {
    return QPointF(238.0, 257.0) + unit(degrees) * r;
}

QPoint pixel_at(QPointF p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

bool near(const QImage& image, QPointF p, QRgb colour) {
    const QPoint c = pixel_at(p);
    int found = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            found += image.pixel(c.x() + dx, c.y() + dy) == colour ? 1 : 0;
        }
    }
    // Black and blue tolerate an offset of one pixel; white tolerates no stray pixel.
    return colour == white ? found == 9 : found > 0;
}

Runs runs_along(const std::vector<QPoint>& lit) {
    Runs runs;
    for (std::size_t i = 0; i < lit.size(); ++i) {
        // The larger coordinate difference counts diagonal neighbours as touching, and a step of 2
        // leaves exactly one pixel unlit.
        const int step = i == 0 ? 0
                                : std::max(std::abs(lit[i].x() - lit[i - 1].x()),
                                           std::abs(lit[i].y() - lit[i - 1].y()));
        if (i == 0 || step > 1) {
            runs.lengths.push_back(1);
            runs.one_pixel_gaps = runs.one_pixel_gaps && (i == 0 || step == 2);
        } else {
            ++runs.lengths.back();
        }
    }
    return runs;
}

} // namespace drawing_probes
