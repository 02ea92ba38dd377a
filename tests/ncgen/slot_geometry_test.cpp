/*
 * Checks the angles, radii and corner points computed for one slot of a ring, given the ring's
 * numbers and a slot number counted from 1. Points are mostly compared as three-decimal text,
 * while quantities that binary doubles hold exactly are compared directly. The result is optional,
 * so each test asserts that it has a value before reading it. One test pins the exact value of pi
 * through the last bits of a coordinate, and another expects no result when an angle overflows.
 */
#include "ncgen/number_texts.h"
#include "ncgen/slot_geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using ncgen::Pattern;
using ncgen::RingNumbers;
using ncgen::SlotGeometry;

// A point as the programs write it.
std::string xy(ncgen::Point p) {
    // Comparing rounded text hides differences in the last bits, such as 1e-13, that would make a
    // direct comparison of doubles fail.
    return ncgen::pattern_text(p.x, Pattern::three_decimals) + "," +
           ncgen::pattern_text(p.y, Pattern::three_decimals);
}

// Slot 1 is centred on 0 degrees and runs from -15 to 15 on radius 100, so its start is 100·cos 15
// = 96.593 and -100·sin 15 = -25.882.
const RingNumbers defaults{
    .slots = 4, .pitch_circle_diameter = 200, .swing_angle = 30, .start_angle = 0, .slot_width = 9};

// The ring is taken by value, so the shared defaults stay unchanged, and calls can be nested to
// replace several fields.
RingNumbers with(RingNumbers ring, double RingNumbers::*member, double value) {
    ring.*member = value;
    return ring;
}

// The pointer to member picks which corner of the result a row checks, so a single loop serves
// every point.
struct PointCase {
    const char* name;
    RingNumbers ring;
    int slot;
    ncgen::Point SlotGeometry::*point;
    const char* expected;
};

TEST(SlotGeometry, PointsOfTheWorkedExamples) {
    using G = SlotGeometry;
    // Slot 1 runs from 15 - 20 = -5 to 35 degrees, between radius 75 - 6 = 69 and 75 + 6 = 81. Its
    // outer end is therefore 81·cos 35 = 66.351 and 81·sin 35 = 46.460.
    const RingNumbers second{.slots = 6,
                             .pitch_circle_diameter = 150,
                             .swing_angle = 40,
                             .start_angle = 15,
                             .slot_width = 12};
    // A slot count that is not whole is used as it is: the pitch is 360/2.5 = 144 degrees, so slot
    // 2 starts at 144 - 10 = 134 on radius 50.
    const RingNumbers fractional{.slots = 2.5,
                                 .pitch_circle_diameter = 100,
                                 .swing_angle = 20,
                                 .start_angle = 0,
                                 .slot_width = 10};
    // The later rows cover the edges. A negative swing exchanges the start and end angles, a zero
    // swing makes both ends meet, and a zero width puts the inner and outer points on the centre
    // line. With width 250 the inner radius is 100 - 125 = -25, so the point falls on the opposite
    // side of the centre, at -24.148,6.470.
    const PointCase cases[] = {
        {"defaults 1 start", defaults, 1, &G::start, "96.593,-25.882"},
        {"defaults 1 inner start", defaults, 1, &G::inner_start, "92.246,-24.717"},
        {"defaults 1 outer start", defaults, 1, &G::outer_start, "100.939,-27.047"},
        {"defaults 1 outer end", defaults, 1, &G::outer_end, "100.939,27.047"},
        {"defaults 1 inner end", defaults, 1, &G::inner_end, "92.246,24.717"},
        {"defaults 2 start", defaults, 2, &G::start, "25.882,96.593"},
        {"defaults 2 outer end", defaults, 2, &G::outer_end, "-27.047,100.939"},
        {"defaults 3 start", defaults, 3, &G::start, "-96.593,25.882"},
        {"defaults 4 start", defaults, 4, &G::start, "-25.882,-96.593"},
        {"defaults 4 inner end", defaults, 4, &G::inner_end, "24.717,-92.246"},
        {"second 1 start", second, 1, &G::start, "74.715,-6.537"},
        {"second 1 inner start", second, 1, &G::inner_start, "68.737,-6.014"},
        {"second 1 outer start", second, 1, &G::outer_start, "80.692,-7.060"},
        {"second 1 outer end", second, 1, &G::outer_end, "66.351,46.460"},
        {"second 1 inner end", second, 1, &G::inner_end, "56.521,39.577"},
        {"second 6 start", second, 6, &G::start, "31.696,-67.973"},
        {"second 6 outer end", second, 6, &G::outer_end, "73.411,-34.232"},
        {"N 2.5 slot 2 start", fractional, 2, &G::start, "-34.733,35.967"},
        {"negative swing start", with(defaults, &RingNumbers::swing_angle, -30), 1, &G::start,
         "96.593,25.882"},
        {"negative swing outer end", with(defaults, &RingNumbers::swing_angle, -30), 1,
         &G::outer_end, "100.939,-27.047"},
        {"no swing outer start", with(defaults, &RingNumbers::swing_angle, 0), 1, &G::outer_start,
         "104.500,0.000"},
        {"no swing outer end", with(defaults, &RingNumbers::swing_angle, 0), 1, &G::outer_end,
         "104.500,0.000"},
        {"no width inner start", with(defaults, &RingNumbers::slot_width, 0), 1, &G::inner_start,
         "96.593,-25.882"},
        {"no width outer start", with(defaults, &RingNumbers::slot_width, 0), 1, &G::outer_start,
         "96.593,-25.882"},
        {"wide slot inner start", with(defaults, &RingNumbers::slot_width, 250), 1, &G::inner_start,
         "-24.148,6.470"},
        {"A0 15 slot 1 start", with(defaults, &RingNumbers::start_angle, 15), 1, &G::start,
         "100.000,0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = ncgen::slot_geometry(c.ring, c.slot);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(xy((*g).*c.point), c.expected);
    }
}

TEST(SlotGeometry, QuantitiesOfTheDefaults) {
    const auto g = ncgen::slot_geometry(defaults, 2);
    ASSERT_TRUE(g.has_value());
    // The numbers follow from 360/4 = 90, 90 ± 30/2 and 100 ± 9/2. They are exact in binary, so
    // plain equality holds.
    EXPECT_EQ(g->pitch_angle, 90.0);
    EXPECT_EQ(g->start_angle, 75.0);
    EXPECT_EQ(g->end_angle, 105.0);
    EXPECT_EQ(g->centre_radius, 100.0);
    EXPECT_EQ(g->inner_radius, 95.5);
    EXPECT_EQ(g->outer_radius, 104.5);
    EXPECT_EQ(g->half_width, 4.5);

    // The inner radius is kept negative, neither clamped to zero nor reported as a fault.
    const auto wide = ncgen::slot_geometry(with(defaults, &RingNumbers::slot_width, 250), 1);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->inner_radius, -25.0);
    EXPECT_EQ(wide->outer_radius, 225.0);

    // The start angle is left out here and counts as 0, which gives 144 - 10 = 134 and 144 + 10 =
    // 154.
    const auto fractional = ncgen::slot_geometry(
        {.slots = 2.5, .pitch_circle_diameter = 100, .swing_angle = 20, .slot_width = 10}, 2);
    ASSERT_TRUE(fractional.has_value());
    EXPECT_EQ(fractional->pitch_angle, 144.0);
    EXPECT_EQ(fractional->start_angle, 134.0);
    EXPECT_EQ(fractional->end_angle, 154.0);
}

TEST(SlotGeometry, UsesTheFifteenDigitPi) {
    // With the double nearest to pi, cos(90 degrees) is 6.1e-17; with 3.14159265358979 it is
    // 1.6e-15, so slot 2's start lies 1.6e-13 off the axis: the bits show which pi was used.
    const auto g = ncgen::slot_geometry(with(defaults, &RingNumbers::start_angle, 15), 2);
    ASSERT_TRUE(g.has_value());
    // This is a bit-for-bit comparison, so the expected value divides by 180 before multiplying by
    // pi; another order of operations may round differently.
    EXPECT_EQ(g->start.x, 100.0 * std::cos((90.0 / 180.0) * 3.14159265358979));
    EXPECT_GT(g->start.x, 1e-13);
    const auto slot4 = ncgen::slot_geometry(with(defaults, &RingNumbers::start_angle, 15), 4);
    ASSERT_TRUE(slot4.has_value());
    // At 270 degrees the shortened pi leaves the angle just short of the axis, so x is slightly
    // negative. The text must still read 0.000, without a minus sign.
    EXPECT_LT(slot4->start.x, -1e-13);
    EXPECT_EQ(ncgen::pattern_text(slot4->start.x, Pattern::three_decimals), "0.000");
}

TEST(SlotGeometry, WholeTurnsOfTheStartAngleGiveTheSameCoordinates) {
    // A whole turn with the fifteen-digit pi misses a true turn by a few 1e-15, so the raw doubles
    // may differ. The three-decimal texts agree, because on radius 100 the shift stays far below
    // 0.001.
    for (const double turns : {360.0, 720.0, -360.0}) {
        SCOPED_TRACE(turns);
        for (int slot = 1; slot <= 4; ++slot) {
            const auto a = ncgen::slot_geometry(defaults, slot);
            const auto b =
                ncgen::slot_geometry(with(defaults, &RingNumbers::start_angle, turns), slot);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(xy(a->start), xy(b->start));
            EXPECT_EQ(xy(a->outer_end), xy(b->outer_end));
            EXPECT_EQ(xy(a->inner_start), xy(b->inner_start));
        }
    }
}

TEST(SlotGeometry, AnOverflowingAngleIsAFault) {
    const double huge = 1.5e308;
    // Half the swing is 0.75e308, so 1.5e308 + 0.75e308 exceeds the largest double, about 1.8e308.
    // A positive swing overflows only the end angle and a negative one only the start angle, so a
    // check of just one of them would miss a case.
    for (const double swing : {huge, -huge}) { // the end angle or the start angle overflows
        SCOPED_TRACE(swing);
        const RingNumbers ring =
            with(with(defaults, &RingNumbers::start_angle, huge), &RingNumbers::swing_angle, swing);
        EXPECT_FALSE(ncgen::slot_geometry(ring, 1).has_value());
    }
    // Large but finite values are no fault.
    EXPECT_TRUE(ncgen::slot_geometry(with(defaults, &RingNumbers::start_angle, huge), 1));
}

} // namespace
