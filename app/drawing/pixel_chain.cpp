/*
 * Turns a segment or an arc into a thin, ordered chain of pixels by sampling it far more finely
 * than the pixel grid. Each sample passes through extend, which rounds it and prunes as the chain
 * grows; a whole circle is then tidied at its join. pixel_chain picks the overload by the path's
 * type, so another type in Path needs a chain_of of its own.
 */
#include "app/drawing/pixel_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace torebika::drawing {

namespace {

// Fine enough that consecutive samples never skip a pixel.
constexpr double sample_step = 0.05;

QPoint nearest_pixel(QPointF p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

bool touching(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// At least 1, so that a path of no length does not divide by zero in the loops.
int sample_count(double length) {
    return std::max(1, static_cast<int>(std::ceil(length / sample_step)));
}

// Appends the pixel under p, dropping a pixel whose neighbours in the chain already touch.
void extend(std::vector<QPoint>& chain, QPointF p) {
    const QPoint pixel = nearest_pixel(p);
    if (!chain.empty() && chain.back() == pixel) {
        return;
    }
    chain.push_back(pixel);
    // After (0, 0) and (1, 0), the pixel (1, 1) touches (0, 0), so the corner (1, 0) goes.
    while (chain.size() >= 3 && touching(chain[chain.size() - 3], chain.back())) {
        chain.erase(chain.end() - 2);
    }
}

std::vector<QPoint> chain_of(const Segment& segment) {
    const QPointF delta = segment.to - segment.from;
    const int n = sample_count(std::hypot(delta.x(), delta.y()));
    std::vector<QPoint> chain;
    for (int i = 0; i <= n; ++i) {
        extend(chain, segment.from + delta * (static_cast<double>(i) / n));
    }
    return chain;
}

bool is_whole_circle(const Arc& arc) {
    return std::abs(arc.to_degrees - arc.from_degrees) >= 360.0;
}

// A whole circle closes on its first pixel: the join must not hold it twice or cut a corner.
void close_circle(std::vector<QPoint>& chain) {
    // First the repeats of the start go, then end pixels whose predecessor already touches the
    // start, then start pixels whose successor the end touches. The size checks keep at least
    // three pixels.
    while (chain.size() > 3 && chain.back() == chain.front()) {
        chain.pop_back();
    }
    while (chain.size() > 3 && touching(chain[chain.size() - 2], chain.front())) {
        chain.pop_back();
    }
    while (chain.size() > 3 && touching(chain.back(), chain[1])) {
        chain.erase(chain.begin());
    }
}

std::vector<QPoint> chain_of(const Arc& arc) {
    const double sweep = arc.to_degrees - arc.from_degrees;
    const int n = sample_count(std::abs(sweep) * std::numbers::pi / 180.0 * arc.radius);
    std::vector<QPoint> chain;
    for (int i = 0; i <= n; ++i) {
        const double degrees = arc.from_degrees + sweep * (static_cast<double>(i) / n);
        extend(chain, arc.centre + direction_at(degrees) * arc.radius);
    }
    if (is_whole_circle(arc)) {
        close_circle(chain);
    }
    return chain;
}

} // namespace

std::vector<QPoint> pixel_chain(const Path& path) {
    return std::visit([](const auto& piece) { return chain_of(piece); }, path);
}

} // namespace torebika::drawing
