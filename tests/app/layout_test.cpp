/*
 * Checks the real window against fixed expectations: geometry, stacking, colours, captions, and
 * which boxes feed a run. The tests reach controls by object name through the shared fixture, and
 * one table of rectangles serves both the first layout check and the repeat after each resize.
 * Stacking is probed by hit-testing single points, colours by grabbing widgets into images and
 * reading pixels. Both kinds of probe point are in window coordinates, so moving a control in the
 * table can mean choosing new points as well.
 */
#include "window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

// The rectangle is x, y, width, height. A label at {8, 24, 97, 49} therefore covers x 8 to 104,
// and shares column 104 with the box that starts there.
struct Place {
    QStringView name;
    QRect pixels; // in the control's container
};

// Twips divided by 15, each edge to the nearest pixel.
const Place places[] = {
    {u"O番号", {8, 24, 97, 49}},        {u"O_NUMBER", {104, 24, 108, 49}},
    {u"Label2", {8, 72, 97, 49}},       {u"KOUJI", {104, 72, 107, 49}},
    {u"Label3", {8, 120, 97, 49}},      {u"TAVU_PCD", {104, 120, 107, 49}},
    {u"Label1", {8, 168, 97, 49}},      {u"TAVU_HABA", {104, 168, 107, 49}},
    {u"Label7", {8, 216, 97, 49}},      {u"TAVU_HURI", {104, 216, 107, 49}},
    {u"Label8", {8, 264, 97, 49}},      {u"WARISUU", {104, 264, 107, 49}},
    {u"Label6", {8, 312, 97, 49}},      {u"TAVU_SKAKU", {104, 312, 107, 49}},
    {u"Label4", {8, 360, 97, 49}},      {u"Z_HUKASA", {104, 360, 107, 49}},
    {u"Label5", {8, 408, 97, 49}},      {u"Z_KIRIKOMI", {104, 408, 107, 49}},
    {u"Command3", {96, 464, 81, 41}},   {u"Text7", {616, 24, 185, 433}},
    {u"Picture2", {128, 24, 489, 433}}, {u"Text1", {200, 16, 81, 25}},
    {u"Text2", {256, 64, 73, 25}},      {u"Text3", {400, 40, 65, 33}},
    {u"Text4", {416, 176, 57, 41}},     {u"Text5", {392, 280, 89, 33}},
};

class LayoutTest : public WindowTest {
protected:
    void expect_every_control_in_place() const {
        for (const auto& [name, pixels] : places) {
            SCOPED_TRACE(name.toString().toStdString());
            EXPECT_EQ(control<QWidget>(name.toString()).geometry(), pixels);
        }
    }

    // The control of the window, not one of its inner widgets, that is in front at the point.
    QString front_control_at(QPoint point) const {
        // childAt gives the deepest visible child, which can be a part inside a control, so the
        // loop climbs until the parent is the window itself. A point with no child gives null and
        // ends as an empty name.
        QWidget* hit = window->childAt(point);
        while (hit != nullptr && hit->parentWidget() != window.get()) {
            hit = hit->parentWidget();
        }
        return hit != nullptr ? hit->objectName() : QString();
    }
};

TEST_F(LayoutTest, ClientAreaAndEveryControlStandAtTheirPlaces) {
    EXPECT_EQ(window->size(), QSize(805, 521));
    expect_every_control_in_place();
}

TEST_F(LayoutTest, NothingMovesWhenTheWindowIsResized) {
    // One size larger than the layout, one too small to show it all, then the original size again.
    for (const QSize size : {QSize(1200, 900), QSize(300, 200), QSize(805, 521)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        // Runs the event loop, so that work queued by the resize is done before the positions are
        // read.
        QTest::qWait(10);
        expect_every_control_in_place();
    }
}

TEST_F(LayoutTest, StackingDecidesWhatShowsWhereControlsOverlap) {
    struct Overlap {
        QPoint point;
        QStringView front;
        const char* where;
    };
    // Neighbours share a one-pixel edge, and the winner is not always the upper row: at y 72
    // O_NUMBER covers KOUJI, but at y 120 TAVU_PCD covers KOUJI. O_NUMBER is 108 wide and reaches
    // x 211; KOUJI is 107 wide and ends at 210, so the drawing shows at 211.
    const Overlap overlaps[] = {
        {{104, 40}, u"O_NUMBER", "box over its label"},
        {{104, 430}, u"Z_KIRIKOMI", "box over its label"},
        {{150, 72}, u"O_NUMBER", "rows 0 and 1"},
        {{150, 120}, u"TAVU_PCD", "rows 1 and 2"},
        {{150, 168}, u"TAVU_HABA", "rows 2 and 3"},
        {{150, 216}, u"TAVU_HURI", "rows 3 and 4"},
        {{150, 264}, u"TAVU_HURI", "rows 4 and 5"},
        {{150, 312}, u"TAVU_SKAKU", "rows 5 and 6"},
        {{150, 360}, u"Z_HUKASA", "rows 6 and 7"},
        {{150, 408}, u"Z_HUKASA", "rows 7 and 8"},
        {{130, 300}, u"WARISUU", "box over the drawing"},
        {{211, 40}, u"O_NUMBER", "the wider box over the drawing"},
        {{211, 100}, u"Picture2", "drawing beside the narrower box"},
        {{616, 200}, u"Text7", "pane over the drawing's right edge"},
        {{300, 445}, u"Picture2", "drawing's ground below the drawing"},
    };
    for (const auto& [point, front, where] : overlaps) {
        SCOPED_TRACE(where);
        EXPECT_EQ(front_control_at(point), front.toString());
    }
}

TEST_F(LayoutTest, ColoursOfTheWindowAndItsBoxes) {
    struct Probe {
        QPoint point;
        QColor colour;
        const char* what;
    };
    const QColor white(255, 255, 255);
    const QColor grey(0xC0, 0xC0, 0xC0);
    const Probe probes[] = {
        {{4, 4}, grey, "window ground"},
        {{700, 500}, grey, "window ground"},
        {{95, 65}, white, "label ground"},
        {{200, 160}, white, "diameter box ground"},
        {{200, 450}, grey, "depth-of-cut box ground"},
        {{300, 450}, white, "drawing box ground below the drawing"},
    };
    // The picture includes the child controls. Its pixels match the probe points one to one at a
    // device pixel ratio of 1.
    const QImage shot = window->grab().toImage();
    for (const auto& [point, colour, what] : probes) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shot.pixelColor(point), colour);
    }
}

// The darkest pixel of the control's picture: its text drawn over a light ground.
QColor text_colour_of(QWidget& text_box) {
    const QImage shot = text_box.grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Smoothed glyph edges blend into the ground and come out lighter, so the darkest
            // pixel is the closest to the pen colour. If nothing is darker than white, the result
            // stays white.
            if (pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    return darkest;
}

TEST_F(LayoutTest, ValueLabelsShowBlueTextAndDepthOfCutAFaintOne) {
    // Dense digits make it likely that some pixel is fully covered by the pen; exact zeros for red
    // and green need one without any ground mixed in.
    box(u"Text5"_s).setText(u"888888"_s);
    const QColor value_text = text_colour_of(box(u"Text5"_s));
    EXPECT_EQ(value_text.red(), 0);
    EXPECT_EQ(value_text.green(), 0);
    EXPECT_GT(value_text.blue(), 200);

    QLineEdit& faint = box(u"Z_KIRIKOMI"_s);
    faint.setText(u"888888"_s);
    // Without focus the box paints no text cursor into the picture.
    faint.clearFocus();
    const QImage shot = faint.grab().toImage();
    bool faint_text = false;
    for (int x = 0; x < shot.width() && !faint_text; ++x) {
        for (int y = 0; y < shot.height() && !faint_text; ++y) {
            // The darkest-pixel search can't serve here: this text is lighter than the box's 0xC0
            // grey ground, so the exact colour is looked for instead, up to the first match.
            faint_text = shot.pixelColor(x, y) == QColor(0xE0, 0xE0, 0xE0);
        }
    }
    EXPECT_TRUE(faint_text);
}

TEST_F(LayoutTest, CaptionsOfTheLabelsAndTheButton) {
    // Object name first, then the caption shown. The label numbers don't follow the rows.
    const std::pair<QStringView, QStringView> captions[] = {
        {u"O番号", u"O番号"},         {u"Label2", u"工事番号"},   {u"Label3", u"ピッチ円直径"},
        {u"Label1", u"長穴幅"},       {u"Label7", u"長穴振り角"}, {u"Label8", u"割数"},
        {u"Label6", u"スタート角度"}, {u"Label4", u"Ｚ深さ"},     {u"Label5", u"切込み深さ"},
    };
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name.toString().toStdString());
        const auto& label = control<QLabel>(name.toString());
        EXPECT_EQ(label.text(), caption.toString());
        EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    EXPECT_EQ(button().text(), u"計算"_s);
}

TEST_F(LayoutTest, EveryInputBoxButTheDepthOfCutFeedsTheRun) {
    QStringList read_by_the_run;
    for (const ncgen::InputField& field : ncgen::input_fields) {
        read_by_the_run << box_name_of(field);
        // Comparing addresses shows that the name leads to the very box the fixture uses, and that
        // it is a direct child of the window.
        EXPECT_EQ(window->findChild<QLineEdit*>(read_by_the_run.back(), Qt::FindDirectChildrenOnly),
                  &box(read_by_the_run.back()));
    }
    const QStringList boxes{u"O_NUMBER"_s,  u"KOUJI"_s,   u"TAVU_PCD"_s,   u"TAVU_HABA"_s,
                            u"TAVU_HURI"_s, u"WARISUU"_s, u"TAVU_SKAKU"_s, u"Z_HUKASA"_s};
    // List equality also compares order, so reordering the field table fails here.
    EXPECT_EQ(read_by_the_run, boxes);
    EXPECT_FALSE(ncgen::field_named("Z_KIRIKOMI").has_value());
}

TEST_F(LayoutTest, DrawingStandsAtTheTopLeftOfItsBoxUnscaled) {
    const auto& picture = control<QLabel>(u"Picture2"_s);
    // The drawing is wider than its 489 by 433 control, so unscaled it loses 119 columns on the
    // right and leaves 19 rows of ground below.
    EXPECT_EQ(picture.pixmap().size(), QSize(608, 414));
    EXPECT_FALSE(picture.hasScaledContents());
    EXPECT_EQ(picture.alignment(), Qt::AlignLeft | Qt::AlignTop);
    // A frame or contents margin would move this corner away from the origin, and the drawing with
    // it.
    EXPECT_EQ(picture.contentsRect().topLeft(), QPoint(0, 0));
}

} // namespace
} // namespace torebika::testing
