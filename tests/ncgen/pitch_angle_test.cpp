#include "ncgen/pitch_angle.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(PitchAngle, IsThreeHundredSixtyOverTheSlotCount) {
    const std::pair<const char*, const char*> cases[] = {
        {"4", "90"},
        {"3", "120"},
        {"16", "22.5"},
        {"-4", "-90"},
        {"0.5", "720"},
        {"7", "51.4285714285714"},
        {"\uFF14", "90"}, // full-width digits read as typed
        {" 8 ", "45"},
        {"2.1e-306", "1.71428571428571e+308"}, // near zero, still below the largest double
    };
    for (const auto& [slots, angle] : cases) {
        SCOPED_TRACE(slots);
        EXPECT_EQ(ncgen::pitch_angle_text(slots), std::optional<std::string>(angle));
    }
}

TEST(PitchAngle, NoneForATextWithoutAQuotient) {
    for (const char* slots :
         {"0", "0.0", "-0", "", " ", "abc", "-", "1.9e-306", "1e-310", "1e400"}) {
        SCOPED_TRACE(slots);
        EXPECT_EQ(ncgen::pitch_angle_text(slots), std::nullopt);
    }
}

} // namespace
