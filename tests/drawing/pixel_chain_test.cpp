/*
 * Checks that pixel_chain turns a segment or an arc into a thin line of pixels. Neighbouring
 * pixels must touch, no pixel may appear twice, none may be left out without a gap, and each
 * centre must lie near the ideal path. The parameterised test applies these rules to a table of
 * paths, with extra checks across the seam of a closed circle. A separate test checks that the
 * chain runs in the path's own direction.
 */
#include "app/drawing/pixel_chain.h"
#include "drawing_probes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using drawing_probes::NamedAfterCase;
using namespace torebika::drawing;

// Gives 0 for the same pixel, 1 for one of its eight neighbours and 2 or more where there is a
// gap.
int chebyshev(QPoint a, QPoint b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// How far a pixel centre lies from the ideal path.
double distance_to(const Path& path, QPointF p) {
    if (const auto* segment = std::get_if<Segment>(&path)) {
        const QPointF d = segment->to - segment->from;
        // Projects the point onto the segment and clamps to its ends. The segment needs a length
        // above zero, since the divisor is its squared length.
        const double t = std::clamp(
            QPointF::dotProduct(p - segment->from, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF foot = segment->from + d * t;
        return std::hypot(p.x() - foot.x(), p.y() - foot.y());
    }
    // Measures to the whole circle, so a pixel beyond the arc's ends is not noticed here.
    // PixelChainEnds checks the ends.
    const Arc& arc = std::get<Arc>(path);
    return std::abs(std::hypot(p.x() - arc.centre.x(), p.y() - arc.centre.y()) - arc.radius);
}

struct ChainCase {
    const char* name;
    Path path;
    bool closed;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class PixelChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(PixelChain, IsAThinEightConnectedChainAlongThePath) {
    const ChainCase& c = GetParam();
    const std::vector<QPoint> chain = pixel_chain(c.path);
    // The closed case below indexes the second and the last but one pixel.
    ASSERT_GE(chain.size(), 3U);
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(::testing::Message()
                     << "pixel " << i << " at " << chain[i].x() << ", " << chain[i].y());
        EXPECT_TRUE(seen.insert({chain[i].x(), chain[i].y()}).second) << "twice";
        // The pixel centre nearest to a point is at most sqrt(0.5), about 0.707, away from it.
        EXPECT_LE(distance_to(c.path, chain[i]), 0.75);
        if (i > 0) {
            EXPECT_EQ(chebyshev(chain[i - 1], chain[i]), 1);
        }
        // In (0,0), (1,0), (1,1) the outer two already touch at distance 1, so the middle pixel is
        // a needless corner.
        if (i > 1) {
            EXPECT_EQ(chebyshev(chain[i - 2], chain[i]), 2) << "corner that the line could skip";
        }
    }
    // The same two rules across the seam, where the last pixel meets the first.
    if (c.closed) {
        EXPECT_EQ(chebyshev(chain.back(), chain.front()), 1);
        EXPECT_EQ(chebyshev(chain[chain.size() - 2], chain.front()), 2);
        EXPECT_EQ(chebyshev(chain.back(), chain[1]), 2);
    }
}

// Angles run counter-clockwise while y grows downwards: 90 degrees on radius 50 around (100, 100)
// is (100, 50), and 180 degrees is (50, 100).
TEST(PixelChainEnds, RunFromThePathsStartToItsEnd) {
    const struct {
        const char* name;
        Path path;
        QPoint first;
        QPoint last;
    } cases[] = {
        {"segment", Segment{{10.0, 10.0}, {40.0, 22.0}}, {10, 10}, {40, 22}},
        {"arc counter-clockwise", Arc{{100.0, 100.0}, 50.0, 90.0, 180.0}, {100, 50}, {50, 100}},
        {"arc clockwise", Arc{{100.0, 100.0}, 50.0, 180.0, 90.0}, {50, 100}, {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QPoint> chain = pixel_chain(c.path);
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front(), c.first);
        EXPECT_EQ(chain.back(), c.last);
    }
}

const ChainCase cases[] = {
    {"level_segment", Segment{{52.0, 257.0}, {416.0, 257.0}}, false},
    {"upright_segment", Segment{{238.0, 76.0}, {238.0, 413.0}}, false},
    {"shallow_segment", Segment{{88.35, 225.19}, {478.0, 308.01}}, false},
    {"steep_segment_backwards", Segment{{300.5, 200.25}, {290.0, 120.0}}, false},
    {"diagonal_segment", Segment{{10.0, 10.0}, {60.0, 60.0}}, false},
    {"arc_counter_clockwise", Arc{{238.0, 257.0}, 222.0, 0.0, 135.0}, false},
    {"arc_clockwise", Arc{{238.0, 257.0}, 128.0, 60.0, 30.0}, false},
    {"whole_circle", Arc{{238.0, 257.0}, 141.0, 0.0, 360.0}, true},
    {"small_whole_circle", Arc{{360.1, 186.5}, 7.0, 0.0, 360.0}, true},
};

INSTANTIATE_TEST_SUITE_P(Paths, PixelChain, ::testing::ValuesIn(cases), NamedAfterCase{});

} // namespace
