/*
 * Checks that the lettering of each dimension covers an exact rectangle, lies wholly under the
 * text box that shows the value, and appears in black in the finished drawing. The label is looked
 * up by its text in the drawing's geometry and painted alone on a blank image, which gives its
 * pixels without any neighbouring lines. Those pixels are then compared with the table's
 * rectangles and with the shared drawing.
 */
#include "app/drawing/drawing_geometry.h"
#include "app/drawing/lettering.h"
#include "drawing_probes.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace drawing_probes;
using namespace torebika::drawing;

// Each value label is a text box over the drawing, placed in twips at 15 to the pixel.
QRect from_twips(int left, int top, int width, int height) {
    // All table values divide by 15 without a remainder: 3000, 240, 1215, 375 becomes a box at
    // 200, 16 that is 81 wide and 25 high.
    return {left / 15, top / 15, width / 15, height / 15};
}

struct LabelPlace {
    const char* name;
    // Also the key by which the label is found, so it must match the drawing's text exactly.
    QStringView text;
    QRect lettering;   // the pixels the lettering covers
    QRect value_label; // the text box that hides it
};

void PrintTo(const LabelPlace& place, std::ostream* os) {
    *os << place.name;
}

const LabelPlace places[] = {
    {"pitch_angle", u"90°", QRect(QPoint(219, 18), QPoint(248, 33)),
     from_twips(3000, 240, 1215, 375)},
    {"width", u"9", QRect(QPoint(276, 66), QPoint(288, 75)), from_twips(3840, 960, 1095, 375)},
    {"swing_angle", u"30°", QRect(QPoint(410, 46), QPoint(439, 68)),
     from_twips(6000, 600, 975, 495)},
    {"start_angle", u"45°", QRect(QPoint(453, 181), QPoint(471, 210)),
     from_twips(6240, 2640, 855, 615)},
    {"diameter", u"Ø100", QRect(QPoint(436, 285), QPoint(479, 305)),
     from_twips(5880, 4200, 1335, 495)},
};

// The pixels that the label's lettering lights when drawn alone.
std::vector<QPoint> lettering_pixels(QStringView text) {
    const std::vector<Label> labels = drawing_geometry().labels;
    const auto label =
        std::find_if(labels.begin(), labels.end(), [&](const Label& l) { return l.text == text; });
    // A text that is not found gives no pixels, which the caller's ASSERT_FALSE reports.
    if (label == labels.end()) {
        return {};
    }
    // Same size as the drawing, so pixel positions can be compared directly. A new QImage has
    // undefined contents and needs the fill.
    QImage alone(the_drawing().size(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&alone);
        draw_label(painter, *label);
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) != white) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

class DrawingLabel : public ::testing::TestWithParam<LabelPlace> {};

TEST_P(DrawingLabel, FillsItsBoxUnderItsValueLabel) {
    const LabelPlace& place = GetParam();
    const std::vector<QPoint> pixels = lettering_pixels(place.text);
    ASSERT_FALSE(pixels.empty());
    QRect covered;
    for (const QPoint p : pixels) {
        covered |= QRect(p, QSize(1, 1));
        EXPECT_TRUE(place.value_label.contains(p)) << p.x() << ", " << p.y() << " outside";
        EXPECT_EQ(the_drawing().pixel(p), black) << p.x() << ", " << p.y() << " not drawn";
    }
    // Exact equality also catches lettering that has shrunk or moved but still lies inside its
    // box.
    EXPECT_EQ(covered, place.lettering);
}

INSTANTIATE_TEST_SUITE_P(Labels, DrawingLabel, ::testing::ValuesIn(places), NamedAfterCase{});

} // namespace
