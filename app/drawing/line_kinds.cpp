/*
 * Selects which pixels of a path a line lights: a thin line takes the ordered chain whole, a chain
 * line filters it by index.
 */
#include "app/drawing/line_kinds.h"

#include "app/drawing/pixel_chain.h"

namespace torebika::drawing {

namespace {

constexpr std::size_t dash_end = 12;
constexpr std::size_t dot_begin = 13;
constexpr std::size_t dot_end = 16;

} // namespace

bool chain_line_lights(std::size_t pixels_along) {
    // With period 17, index 29 has phase 12, the gap between dash and dot; index 30 is lit again.
    const std::size_t phase = pixels_along % chain_period;
    return phase < dash_end || (phase >= dot_begin && phase < dot_end);
}

std::vector<QPoint> lit_pixels(const Line& line) {
    std::vector<QPoint> chain = pixel_chain(line.path);
    if (line.kind == LineKind::thin) {
        return chain;
    }
    std::vector<QPoint> lit;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain_line_lights(i)) {
            lit.push_back(chain[i]);
        }
    }
    return lit;
}

} // namespace torebika::drawing
