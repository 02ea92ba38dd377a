/*
 * Checks the application icon pixel by pixel, and the Windows icon file made from it. The layout
 * table gives, for each of the two sizes, where the parts of the drawing must lie, and the drawing
 * tests go through it with the image rendered at that size. The file tests pass the same images to
 * the writer, look at the directory bytes, and read the file back with Qt to compare every pixel.
 * Colours are compared as exact ARGB values, so the images are first brought to one format.
 */
#include "app/drawing/application_icon.h"
#include "tools/icon_tool/windows_icon.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using torebika::application_icon;

// Colours are written as alpha, red, green, blue; the leading FF means fully opaque, so a
// half-transparent yellow does not match.
constexpr QRgb yellow = 0xFFFFFF00;
constexpr QRgb black = 0xFF000000;

// Where the parts of the drawing lie in the image of one size. Rows and columns count from 0 at
// the upper left, and the last ones named are included.
struct IconLayout {
    int size;
    QRect stem;   // the rows and columns the stem takes
    int body_top; // the body's rows, below the stem
    int body_bottom;
    int tip_column; // the right-most column the body reaches
};

// A QRect made of two points includes both: the stem of the large image takes columns 5 to 7 and
// rows 2 to 6, and the body begins right below it in row 7.
const IconLayout layouts[] = {
    {32, QRect(QPoint(5, 2), QPoint(7, 6)), 7, 28, 27},
    {16, QRect(QPoint(2, 1), QPoint(4, 3)), 4, 14, 13},
};

// A pixmap's image may come in another format, so it is converted to ARGB32, where a pixel's
// colour is not multiplied by its alpha.
QImage icon_image(int size) {
    return application_icon()
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Only the alpha counts: a pixel with alpha 0 is transparent whatever colour is stored with it.
bool transparent(QRgb pixel) {
    return qAlpha(pixel) == 0;
}

// The number of 4-connected areas of yellow.
int yellow_areas(const QImage& image) {
    // Holds each yellow pixel that some area has already taken. A pixel is entered when it is
    // found, not when it is handled, so none is put on the open list twice.
    std::set<std::pair<int, int>> seen;
    int areas = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour is tested first, so only yellow pixels enter the set. One that is new
            // here belongs to no area so far and starts the next.
            if (image.pixel(x, y) != yellow || !seen.insert({x, y}).second) {
                continue;
            }
            ++areas;
            std::vector<QPoint> open{{x, y}};
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    // valid() has to come before pixel(), since a neighbour of an edge pixel may
                    // lie outside the image.
                    if (image.valid(q) && image.pixel(q) == yellow &&
                        seen.insert({q.x(), q.y()}).second) {
                        open.push_back(q);
                    }
                }
            }
        }
    }
    return areas;
}

TEST(ApplicationIcon, HoldsA32And16PixelImage) {
    const QList<QSize> sizes = application_icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_EQ(sizes.size(), 2);
}

TEST(ApplicationIcon, DrawsTheBananaInYellowAndBlackOnATransparentGround) {
    for (const IconLayout& layout : layouts) {
        SCOPED_TRACE(layout.size);
        const QImage image = icon_image(layout.size);
        ASSERT_EQ(image.size(), QSize(layout.size, layout.size));
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // All transparent pixels count as the one value 0, whatever colour they store.
                colours.insert(transparent(pixel) ? 0 : pixel);
            }
        }
        // The sets must be equal, so a blended edge pixel fails the test, and so does a colour
        // that is missing.
        EXPECT_EQ(colours, (std::set<QRgb>{0, yellow, black}));
    }
}

// Gathers the bounding rectangles of the stem, the body and the tip column in one pass over the
// drawn pixels, then compares them with the layout.
TEST(ApplicationIcon, PutsTheStemAtTheUpperLeftAndTheTipAtTheLowerRight) {
    for (const IconLayout& layout : layouts) {
        SCOPED_TRACE(layout.size);
        const QImage image = icon_image(layout.size);
        QRect stem;
        QRect body;
        QRect tip;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (transparent(pixel)) {
                    continue;
                }
                const QRect here(x, y, 1, 1);
                if (y < layout.body_top) {
                    EXPECT_EQ(pixel, black) << "stem at " << x << ", " << y;
                    // Uniting with a rectangle that is still null gives the other one, so the
                    // first pixel needs no special case.
                    stem |= here;
                } else {
                    body |= here;
                }
                if (x == layout.tip_column) {
                    tip |= here;
                }
            }
        }
        EXPECT_EQ(stem, layout.stem);
        EXPECT_EQ(body.top(), layout.body_top);
        EXPECT_EQ(body.bottom(), layout.body_bottom);
        EXPECT_EQ(body.right(), layout.tip_column);
        // The body curves out to its tip: the tip stands in the lower half, above the lowest row.
        ASSERT_FALSE(tip.isEmpty());
        // In the image of 32 pixels the tip must lie below row 16 and end above row 28.
        EXPECT_GT(tip.top(), layout.size / 2);
        EXPECT_LT(tip.bottom(), layout.body_bottom);
        // One black line from the stem to the tip parts the yellow in two.
        EXPECT_EQ(yellow_areas(image), 2);
    }
}

TEST(WindowsIcon, HoldsBothImagesAtFourBitsAPixelWithTheirTransparency) {
    const std::vector<QImage> images{icon_image(32), icon_image(16)};
    const std::optional<QByteArray> file = torebika::windows_icon_file(images);
    ASSERT_TRUE(file.has_value());
    // Each directory entry: 16 colours, 4 bits a pixel.
    for (int entry = 0; entry < 2; ++entry) {
        // An icon file starts with a header of 6 bytes, followed by entries of 16 bytes each, so
        // the entries begin at 6 and 22. Byte 2 of an entry is the colour count and byte 6 the low
        // byte of the bits per pixel.
        const int at = 6 + 16 * entry;
        EXPECT_EQ(static_cast<unsigned char>(file->at(at + 2)), 16U);
        EXPECT_EQ(static_cast<unsigned char>(file->at(at + 6)), 4U);
    }

    // The buffer reads from this array through a pointer, so the array must outlive the buffer and
    // the reader.
    QByteArray bytes = *file;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), 2);
    for (const QImage& expected : images) {
        SCOPED_TRACE(expected.width());
        QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), expected.size());
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = read.pixel(x, y);
                ASSERT_EQ(transparent(got), transparent(want)) << x << ", " << y;
                // The colour stored under a transparent pixel is not seen, so it may differ.
                if (!transparent(want)) {
                    ASSERT_EQ(got, want) << x << ", " << y;
                }
            }
        }
        reader.jumpToNextImage();
    }
}

TEST(WindowsIcon, RefusesColoursOutsideThe16ColourPalette) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // The blank image must be accepted first; this shows that the refusals below come from the one
    // pixel that is changed.
    image.fill(Qt::transparent);
    EXPECT_TRUE(torebika::windows_icon_file(std::vector<QImage>{image}).has_value());
    image.setPixel(3, 4, qRgb(0xFF, 0xCC, 0x00));
    EXPECT_FALSE(torebika::windows_icon_file(std::vector<QImage>{image}).has_value());
    // This yellow is in the palette, but its alpha of 0x80 is neither opaque nor transparent, so
    // the writer must refuse it.
    image.setPixel(3, 4, qRgba(0xFF, 0xFF, 0x00, 0x80));
    EXPECT_FALSE(torebika::windows_icon_file(std::vector<QImage>{image}).has_value());
}

} // namespace
