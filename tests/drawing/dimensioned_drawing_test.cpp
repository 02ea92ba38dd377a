/*
 * Reads single pixels of the rendered drawing and checks them against the geometry it should show.
 * Most places are worked out in polar form about the ring's centre, column 238 and row 257, with
 * angles counter-clockwise while image rows grow downwards. Whole-image tests cover size, colours
 * and extent; a table of probes then checks one element per row; the remaining tests measure
 * arrowheads, line widths and dash patterns. The pattern tests first collect black pixels in order
 * along a line, then have runs_along turn them into run lengths. All tests read the same shared
 * image and leave it unchanged.
 */
#include "drawing_probes.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <string>

namespace {

using namespace drawing_probes;

TEST(DimensionedDrawing, Is608By414InWhiteBlackAndBlueOnly) {
    const QImage& image = the_drawing();
    ASSERT_EQ(image.size(), QSize(608, 414));
    // Comparing whole sets checks two things at once: no fourth colour occurs, so not even one
    // blended edge pixel, and white, black and blue are each present.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_EQ(colours, (std::set<QRgb>{white, black, blue}));
}

TEST(DimensionedDrawing, DrawsFromColumn52To479AndRow18ToTheBottom) {
    const QImage& image = the_drawing();
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != white) {
                // A null QRect united with another gives the other, so the first drawn pixel sets
                // the box and later ones widen it. An empty drawing would leave it null and fail
                // the comparison.
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    // The centre lines reach the left and the bottom edge, the lettering the top and the right.
    EXPECT_EQ(drawn, QRect(QPoint(52, 18), QPoint(479, 413)));
}

TEST(DimensionedDrawing, LeavesTheLowerHalfOfTheRingFreeOfSlots) {
    const QImage& image = the_drawing();
    // Row 257 passes through the ring's centre, so the scan covers that row and everything below
    // it. The fatal assertion stops at the first blue pixel instead of reporting thousands.
    for (int y = 257; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_NE(image.pixel(x, y), blue) << "at " << x << ", " << y;
        }
    }
}

// One row of the probe table. The name becomes part of a GoogleTest test name, so it must be
// unique and hold only letters, digits and underscores.
struct Probe {
    const char* name;
    QPointF where;
    QRgb colour;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Probe. Without it, failures would print the struct as raw bytes.
void PrintTo(const Probe& probe, std::ostream* os) {
    *os << probe.name;
}

// The width dimension stands in a frame at the 60 degree end of slot 1: a along 60, b along 150.
QPointF width_frame(double a, double b) {
    // The first term moves outwards from the ring's centre, the second at right angles to it. The
    // slot edges are therefore at a = 128 and a = 153, and a = 140.5 is halfway between them.
    return ring_point(a, 60.0) + unit(150.0) * b;
}

// Where the diameter line, through the centre at 12 degrees below +X, stands at column x.
QPointF on_diameter_line(double x) {
    // Rows grow downwards, so a line that falls to the right has a positive slope here. At x = 476
    // it gives 257 + 238 * 0.2126, about row 307.6; at x = 90 about row 225.5.
    return {x, 257.0 + (x - 238.0) * std::tan(12.0 * std::numbers::pi / 180.0)};
}

// A point at distance r from the centre of a slot's end, which lies on the pitch circle of radius
// 141. The direction is measured from +X, not from the slot: at the 60 degree end, 150 points
// straight on past the end, 60 points outwards, and 105 is halfway between the two.
QPointF from_end_centre(double end_degrees, double r, double degrees) {
    return ring_point(141.0, end_degrees) + unit(degrees) * r;
}

class DrawingProbe : public ::testing::TestWithParam<Probe> {};

TEST_P(DrawingProbe, HasItsColour) {
    const Probe& probe = GetParam();
    // The 3 x 3 neighbourhood allows for the rounding of a computed place to a pixel. For white it
    // is the stricter test, since one coloured pixel among the nine makes it fail.
    EXPECT_TRUE(near(the_drawing(), probe.where, probe.colour))
        << probe.name << " at " << probe.where.x() << ", " << probe.where.y();
}

// A white probe must keep more than a pixel away from every line nearby. The one inside slot 1,
// for instance, sits at radius 147 and 40 degrees: between the pitch circle at 141 and the outer
// arc at 153, and off the centre line at 45. Rows that expect white where a similar element could
// stand, such as the places of slots 3 and 4, prove that it is absent.
const Probe probes[] = {
    {"horizontal_centre_line_left", {60.0, 257.0}, black},
    {"horizontal_centre_line_middle", {300.0, 257.0}, black},
    {"horizontal_centre_line_right_end", {414.0, 257.0}, black},
    {"gap_before_the_0_degree_extension_line", {420.0, 257.0}, white},
    {"vertical_centre_line_top", {238.0, 79.0}, black},
    {"vertical_centre_line_middle", {238.0, 200.0}, black},
    {"vertical_centre_line_bottom", {238.0, 411.0}, black},
    {"above_the_vertical_centre_line", {238.0, 72.0}, white},
    {"pitch_circle_at_100", ring_point(141.0, 100.0), black},
    {"pitch_circle_at_200", ring_point(141.0, 200.0), black},
    {"pitch_circle_at_250", ring_point(141.0, 250.0), black},
    {"pitch_circle_at_300", ring_point(141.0, 300.0), black},
    {"pitch_circle_at_340", ring_point(141.0, 340.0), black},
    {"slot_1_outer_arc_at_45", ring_point(153.0, 45.0), blue},
    {"slot_1_inner_arc_at_45", ring_point(128.0, 45.0), blue},
    {"slot_2_outer_arc_at_135", ring_point(153.0, 135.0), blue},
    {"slot_2_inner_arc_at_135", ring_point(128.0, 135.0), blue},
    {"inside_slot_1_off_its_lines", ring_point(147.0, 40.0), white},
    {"outside_slot_1_at_45", ring_point(160.0, 40.0), white},
    {"slot_1_half_circle_beyond_30", from_end_centre(30.0, 12.7, -60.0), blue},
    {"slot_1_half_circle_beyond_60", from_end_centre(60.0, 12.7, 150.0), blue},
    {"slot_2_half_circle_beyond_120", from_end_centre(120.0, 12.7, 30.0), blue},
    {"slot_2_half_circle_beyond_150", from_end_centre(150.0, 12.7, 240.0), blue},
    {"slot_1_half_circle_at_60_is_12_7_across", from_end_centre(60.0, 12.7, 105.0), blue},
    {"slot_1_inside_its_half_circle_at_60", from_end_centre(60.0, 8.5, 105.0), white},
    {"slot_2_half_circle_at_150_is_12_7_across", from_end_centre(150.0, 12.7, 195.0), blue},
    {"slot_2_inside_its_half_circle_at_150", from_end_centre(150.0, 8.5, 195.0), white},
    {"start_circle_at_30_outer_side", from_end_centre(30.0, 7.0, 30.0), blue},
    {"start_circle_at_30_far_side", from_end_centre(30.0, 7.0, 270.0), blue},
    {"start_circle_at_120_outer_side", from_end_centre(120.0, 7.0, 120.0), blue},
    {"start_circle_at_120_far_side", from_end_centre(120.0, 7.0, 0.0), blue},
    {"no_start_circle_at_60", from_end_centre(60.0, 7.0, 105.0), white},
    {"no_start_circle_at_150", from_end_centre(150.0, 7.0, 195.0), white},
    {"slot_3_place_outer_is_empty", ring_point(153.0, 225.0), white},
    {"slot_3_place_inner_is_empty", ring_point(128.0, 225.0), white},
    {"slot_4_place_outer_is_empty", ring_point(153.0, 315.0), white},
    {"slot_4_place_inner_is_empty", ring_point(128.0, 315.0), white},
    {"slot_1_centre_line_thin_part", ring_point(60.0, 45.0), black},
    {"slot_1_centre_line_chain_part", ring_point(170.0, 45.0), black},
    {"slot_2_centre_line_thin_part", ring_point(60.0, 135.0), black},
    {"slot_2_centre_line_chain_part", ring_point(175.0, 135.0), black},
    {"between_slot_1_centre_line_and_extension", ring_point(185.0, 45.0), white},
    {"end_centre_line_30_inside", ring_point(118.0, 30.0), black},
    {"end_centre_line_30_outside", ring_point(162.0, 30.0), black},
    {"end_centre_line_60_inside", ring_point(118.0, 60.0), black},
    {"end_centre_line_60_outside", ring_point(162.0, 60.0), black},
    {"no_end_centre_line_at_120", ring_point(162.0, 120.0), white},
    {"extension_line_0", ring_point(207.0, 0.0), black},
    {"extension_line_45", ring_point(208.0, 45.0), black},
    {"extension_line_135", ring_point(210.0, 135.0), black},
    {"extension_line_30", ring_point(240.0, 30.0), black},
    {"extension_line_60", ring_point(240.0, 60.0), black},
    {"extension_line_30_ends_at_268", ring_point(272.0, 30.0), white},
    {"angle_dimension_arc_at_20", ring_point(222.0, 20.0), black},
    {"angle_dimension_arc_at_90", ring_point(222.0, 90.0), black},
    {"angle_dimension_arc_at_120", ring_point(222.0, 120.0), black},
    {"angle_dimension_arc_ends_at_135", ring_point(222.0, 142.0), white},
    {"swing_dimension_arc_at_40", ring_point(262.0, 40.0), black},
    {"swing_dimension_arc_at_50", ring_point(262.0, 50.0), black},
    {"swing_dimension_arc_ends_at_30", ring_point(262.0, 22.0), white},
    {"width_extension_line_inner", width_frame(128.0, 30.0), black},
    {"width_extension_line_outer", width_frame(153.0, 30.0), black},
    {"width_dimension_line", width_frame(170.0, 47.0), black},
    {"between_the_width_extension_lines", width_frame(140.5, 30.0), white},
    {"width_dimension_line_ends_at_190", width_frame(195.0, 47.0), white},
    {"diameter_line_left_end", on_diameter_line(90.0), black},
    {"diameter_line_inside", on_diameter_line(170.0), black},
    {"diameter_line_right_end", on_diameter_line(476.0), black},
};

// Every row becomes a test of its own, so one wrong element does not hide the result of the
// others.
INSTANTIATE_TEST_SUITE_P(Elements, DrawingProbe, ::testing::ValuesIn(probes), NamedAfterCase{});

// An arrowhead puts two strokes beside the line it ends: 5 pixels behind its tip the cross
// section holds the line and the strokes' open ends, about 3 pixels apart.
struct ArrowheadPlace {
    const char* dimension;
    QPointF tip;
    // Unit vector in which the arrow points at its tip; the dimension line arrives from the
    // opposite side.
    QPointF pointing;
};

TEST(DimensionedDrawing, ClosesEachDimensionWithAnOpenArrowhead) {
    // The tangent to the ring at that angle, a quarter turn either way. At 0 degrees clockwise it
    // points along -90, so the stretch behind the tip lies on the arc above. The name stays empty
    // until named fills it in.
    const auto along_ring = [](double r, double degrees, bool clockwise) {
        return ArrowheadPlace{"", ring_point(r, degrees),
                              unit(degrees + (clockwise ? -90.0 : 90.0))};
    };
    const auto named = [](ArrowheadPlace place, const char* name) {
        place.dimension = name;
        return place;
    };
    // At 45 degrees two dimensions meet: both tips are the same point, and only their directions
    // differ. The width arrows point apart, with their line between the slot edges. The diameter
    // arrows point towards the centre, so the part behind their tips lies outside the pitch
    // circle.
    const ArrowheadPlace places[] = {
        named(along_ring(222.0, 0.0, true), "start angle at 0"),
        named(along_ring(222.0, 45.0, false), "start angle at 45"),
        named(along_ring(222.0, 45.0, true), "pitch angle at 45"),
        named(along_ring(222.0, 135.0, false), "pitch angle at 135"),
        named(along_ring(262.0, 30.0, true), "swing angle at 30"),
        named(along_ring(262.0, 60.0, false), "swing angle at 60"),
        {"width at the inner edge", width_frame(128.0, 47.0), -unit(60.0)},
        {"width at the outer edge", width_frame(153.0, 47.0), unit(60.0)},
        {"diameter at the left", ring_point(141.0, 168.0), unit(-12.0)},
        {"diameter at the right", ring_point(141.0, -12.0), unit(168.0)},
    };
    const QImage& image = the_drawing();
    for (const ArrowheadPlace& place : places) {
        SCOPED_TRACE(place.dimension);
        EXPECT_TRUE(near(image, place.tip, black));
        const QPointF behind = place.tip - place.pointing * 5.0;
        // The pointing vector turned by a quarter, so that the sampling runs square to the
        // dimension line.
        const QPointF across(-place.pointing.y(), place.pointing.x());
        // Samples a quarter of a pixel apart hit the same pixel several times; the set counts it
        // once. Pairs are used because QPoint has no ordering.
        std::set<std::pair<int, int>> section;
        for (double t = -2.5; t <= 2.5; t += 0.25) {
            const QPoint p = pixel_at(behind + across * t);
            if (image.pixel(p) == black) {
                section.insert({p.x(), p.y()});
            }
        }
        // A thin line by itself would cross the section in a pixel or two, so three distinct
        // pixels show that the strokes are there.
        EXPECT_GE(section.size(), 3U);
    }
}

// The radii of the blue pixel centres within 3 degrees of one place on a blue arc.
std::vector<double> blue_radii_about(double r, double degrees) {
    const QPoint middle = pixel_at(ring_point(r, degrees));
    std::vector<double> radii;
    // Eight pixels each way are enough: 3 degrees of arc at radius 153 are about 8 pixels long,
    // and shorter at 128.
    for (int y = middle.y() - 8; y <= middle.y() + 8; ++y) {
        for (int x = middle.x() - 8; x <= middle.x() + 8; ++x) {
            const double radius = std::hypot(x - 238.0, y - 257.0);
            // The row difference is reversed to get counter-clockwise angles. The result lies
            // between -180 and 180 and is compared without wrapping, so the places asked for must
            // keep clear of 180 degrees.
            const double angle = std::atan2(257.0 - y, x - 238.0) * 180.0 / std::numbers::pi;
            // The limit of 6 on the radius keeps out the other arc of the slot, 25 pixels away.
            // The limit on the angle keeps out the end circles: around 37 degrees it starts at 34,
            // while the circle of radius 7 at the 30 degree end reaches about 32.9.
            if (the_drawing().pixel(x, y) == blue && std::abs(radius - r) < 6.0 &&
                std::abs(angle - degrees) <= 3.0) {
                radii.push_back(radius);
            }
        }
    }
    return radii;
}

TEST(DimensionedDrawing, DrawsTheSlotsInBlueLinesThreePixelsWide) {
    const struct {
        const char* arc;
        double r;
        double degrees;
    } arcs[] = {{"slot 1 outer", 153.0, 45.0},
                {"slot 1 inner", 128.0, 45.0},
                {"slot 2 outer", 153.0, 135.0},
                {"slot 2 inner", 128.0, 135.0},
                {"slot 1 outer off its middle", 153.0, 37.0},
                {"slot 2 inner off its middle", 128.0, 143.0}};
    for (const auto& arc : arcs) {
        SCOPED_TRACE(arc.arc);
        const std::vector<double> radii = blue_radii_about(arc.r, arc.degrees);
        // Must come before minmax_element, whose results could not be dereferenced for an empty
        // vector.
        ASSERT_FALSE(radii.empty());
        const auto [low, high] = std::minmax_element(radii.begin(), radii.end());
        // The pixels whose centres lie within 1.5 of the arc.
        EXPECT_GE(*high - *low, 2.5);
        // Centres within 1.5 on either side span at most 3, with 0.05 to spare. The lower bound is
        // looser because centres rarely fall right on both edges, yet a line two pixels wide still
        // could not reach it.
        EXPECT_LE(*high - *low, 3.05);
        EXPECT_NEAR((*high + *low) / 2.0, arc.r, 0.5);
    }
}

// The black pixels among count pixels from one pixel on in steps of step.
std::vector<QPoint> lit_along(QPoint from, QPoint step, int count) {
    std::vector<QPoint> lit;
    for (int i = 0; i < count; ++i) {
        // A diagonal step such as {1, -1} moves one column and one row at a time, so count is a
        // number of pixels, not a length.
        const QPoint p = from + step * i;
        if (the_drawing().pixel(p) == black) {
            lit.push_back(p);
        }
    }
    return lit;
}

TEST(DimensionedDrawing, DrawsThinLinesSolid) {
    // Both slot lines start 11 diagonal steps from the centre and stop before their chain part.
    // Slot 1 covers steps 11 to 74 and its chain begins at step 79; slot 2 covers 11 to 85 and its
    // chain begins at 89.
    const struct {
        const char* line;
        QPoint from;
        QPoint step;
        int pixels;
    } lines[] = {
        {"slot 1 centre line", {238 + 11, 257 - 11}, {1, -1}, 64},
        {"slot 2 centre line", {238 - 11, 257 - 11}, {-1, -1}, 75},
        {"0 degree extension line", {424, 257}, {1, 0}, 43},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.line);
        // Every position is tested once, so equal counts mean that there is no gap.
        EXPECT_EQ(lit_along(line.from, line.step, line.pixels).size(),
                  static_cast<std::size_t>(line.pixels));
    }
}

// The black pixels near the pitch circle between two angles, in order along it.
std::vector<QPoint> lit_on_pitch_circle(double from_degrees, double to_degrees) {
    std::vector<QPoint> lit;
    // At radius 141 a step of 0.02 degrees is about 0.05 pixels, fine enough not to jump over a
    // pixel of the curve.
    for (double a = from_degrees; a <= to_degrees; a += 0.02) {
        for (double r = 139.5; r <= 142.5; r += 0.25) {
            const QPoint p = pixel_at(ring_point(r, a));
            // Many samples land on the same pixel. Searching the vector keeps the order of first
            // meeting, which runs_along depends on and a sorted set would lose.
            if (the_drawing().pixel(p) == black &&
                std::find(lit.begin(), lit.end(), p) == lit.end()) {
                lit.push_back(p);
            }
        }
    }
    return lit;
}

// Dash 12, dot 3, each gap one pixel; the first and last run may be cut by the window.
void expect_chain_pattern(const Runs& runs) {
    // The two end runs are not judged, so five runs leave at least three whole ones to check.
    ASSERT_GE(runs.lengths.size(), 5U);
    EXPECT_TRUE(runs.one_pixel_gaps);
    // Finds out whether dashes have odd or even indices, since a window may open in a dash or in a
    // dot. For lengths 12, 3, 12, 3, 7 run 1 is a dot, so the parity is 0: runs 1 and 3 must be 3
    // long and run 2 must be 12. If run 1 is neither 12 nor 3, it fails as a dot.
    const std::size_t dash_parity = runs.lengths[1] == 12 ? 1 : 0;
    for (std::size_t i = 1; i + 1 < runs.lengths.size(); ++i) {
        const int expected = i % 2 == dash_parity ? 12 : 3;
        EXPECT_EQ(runs.lengths[i], expected) << "run " << i;
    }
}

TEST(DimensionedDrawing, DrawsChainLinesAsDash12Gap1Dot3Gap1AlongTheLine) {
    {
        SCOPED_TRACE("horizontal centre line, from its left end");
        // One period is 17 pixels, so 41 pixels hold two periods and 7 more: runs of 12, 3, 12, 3
        // and 7, just the five that the check needs. The window ends at column 92, before the
        // black pitch circle crosses at 97.
        const Runs runs = runs_along(lit_along({52, 257}, {1, 0}, 41));
        expect_chain_pattern(runs);
        // The pattern check skips the first run, so this is what proves that the line begins with
        // a whole dash.
        EXPECT_EQ(runs.lengths.front(), 12);
    }
    {
        SCOPED_TRACE("vertical centre line, from its top end");
        // Two periods and 3 pixels again give five runs. The last row read is 112, short of the
        // pitch circle's top at 116.
        const Runs runs = runs_along(lit_along({238, 76}, {0, 1}, 37));
        expect_chain_pattern(runs);
        EXPECT_EQ(runs.lengths.front(), 12);
    }
    // Along the arc the pattern counts the pixels of the curve, steep or flat.
    {
        SCOPED_TRACE("pitch circle, lower left");
        // The angles avoid the centre lines at 180 and 270 degrees, whose black pixels would join
        // or lengthen runs. The next window also stops before the diameter line at 348.
        expect_chain_pattern(runs_along(lit_on_pitch_circle(184.0, 266.0)));
    }
    {
        SCOPED_TRACE("pitch circle, lower right");
        expect_chain_pattern(runs_along(lit_on_pitch_circle(274.0, 340.0)));
    }
}

// Whether the chain line lights the pixel this many pixels after its first.
bool chain_lights(int pixels_along) {
    // Phases 0 to 11 are the dash, 12 a gap, 13 to 15 the dot and 16 a gap. Pixel 30 has phase 13
    // and is lit; pixel 33 has phase 16 and is not. The argument must not be negative, as the
    // remainder would then be negative too and count as dash.
    const int phase = pixels_along % 17;
    return phase < 12 || (phase >= 13 && phase < 16);
}

// The slot centre lines run through whole pixels at 45 and 135 degrees: thin from the centre, then
// a chain line whose pattern starts afresh where it takes over, counted in pixels along the line.
TEST(DimensionedDrawing, CountsTheChainPatternInPixelsAlongTheSlotCentreLines) {
    const struct {
        const char* line;
        QPoint step;
        double chain_from;
        double chain_to;
    } lines[] = {
        {"slot 1 centre line", {1, -1}, 112.0, 181.0},
        {"slot 2 centre line", {-1, -1}, 126.0, 185.0},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.line);
        // The table gives lengths from the centre, and one diagonal step covers the square root of
        // 2. For slot 1 the chain runs from step 79 (112 / 1.414 = 79.2) to step 128, for slot 2
        // from 89 to 131.
        const int first = static_cast<int>(std::lround(line.chain_from / std::numbers::sqrt2));
        const int last = static_cast<int>(std::lround(line.chain_to / std::numbers::sqrt2));
        int under_the_slot = 0;
        // Two steps past the end are included, and must be white, to show that the line stops
        // where it should.
        for (int i = 0; i <= last + 2; ++i) {
            const QRgb colour = the_drawing().pixel(QPoint(238, 257) + line.step * i);
            // Blue pixels are counted but do not shift the pattern, because i goes on counting
            // beneath them.
            if (colour == blue) {
                ++under_the_slot;
                continue;
            }
            // The order of the tests ensures that chain_lights gets no negative number. In slot 1,
            // steps 79 to 90 are the first dash, 91 is a gap, 92 to 94 the dot, 95 a gap, and 96
            // starts the next dash.
            const bool lit = i <= last && (i < first || chain_lights(i - first));
            EXPECT_EQ(colour, lit ? black : white) << "pixel " << i;
        }
        // Each edge of the slot hides two pixels of the line.
        EXPECT_EQ(under_the_slot, 4);
    }
}

} // namespace
