/*
 * Checks the font of the window and of its controls against a table of pitch and point size. For
 * each row it looks at the font that was asked for, then at the font Qt really resolved it to, and
 * last at measured character widths. The substitute fonts are accepted as resolved families, but
 * the requested name has to be the original one, so a change of the request is noticed even on a
 * machine that lacks the font.
 */
#include "window_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

enum class Pitch { fixed, proportional };

struct ControlFont {
    QStringView control;
    Pitch pitch;
    qreal points;
};

const ControlFont fonts[] = {
    {u"Form1", Pitch::proportional, 9.0},
    {u"O_NUMBER", Pitch::proportional, 9.0},
    {u"KOUJI", Pitch::proportional, 9.0},
    {u"TAVU_PCD", Pitch::fixed, 14.25},
    {u"TAVU_HABA", Pitch::proportional, 9.0},
    {u"TAVU_HURI", Pitch::proportional, 9.0},
    {u"WARISUU", Pitch::proportional, 12.0},
    {u"TAVU_SKAKU", Pitch::proportional, 9.0},
    {u"Z_HUKASA", Pitch::proportional, 9.0},
    {u"Z_KIRIKOMI", Pitch::proportional, 9.0},
    {u"O番号", Pitch::fixed, 9.0},
    {u"Label2", Pitch::fixed, 9.0},
    {u"Label5", Pitch::fixed, 9.0},
    {u"Label8", Pitch::fixed, 9.0},
    {u"Command3", Pitch::fixed, 9.0},
    {u"Text7", Pitch::fixed, 9.0},
    {u"Text1", Pitch::proportional, 14.25},
    {u"Text5", Pitch::proportional, 14.25},
};

class FontTest : public WindowTest {
protected:
    // Form1 in the table is the window itself; the other names are looked up as controls inside
    // it.
    const QWidget& named(QStringView name) const {
        return name == u"Form1" ? *window : control<QWidget>(name.toString());
    }
};

TEST_F(FontTest, FontsResolveToJapaneseFamiliesOfTheirPitch) {
    for (const auto& [name, pitch, points] : fonts) {
        SCOPED_TRACE(name.toString().toStdString());
        // QFont holds the request and QFontInfo the match that was found, so the two can name
        // different families.
        const QFont font = named(name).font();
        const QFontInfo resolved(font);
        const bool fixed = pitch == Pitch::fixed;

        // Asked for by its own name; the IPA font of the same pitch stands in where it is missing.
        EXPECT_EQ(font.families().value(0), fixed ? u"ＭＳ ゴシック"_s : u"ＭＳ Ｐゴシック"_s);
        // Each pitch accepts only its own pair, so a fixed font resolved to the proportional
        // substitute fails.
        const QStringList acceptable = fixed ? QStringList{u"ＭＳ ゴシック"_s, u"IPAGothic"_s}
                                             : QStringList{u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s};
        EXPECT_TRUE(acceptable.contains(resolved.family())) << resolved.family().toStdString();
        EXPECT_TRUE(
            QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Japanese));
        EXPECT_DOUBLE_EQ(resolved.pointSizeF(), points);
        EXPECT_EQ(resolved.weight(), QFont::Normal);
        EXPECT_FALSE(resolved.italic());
        EXPECT_FALSE(font.underline());
        EXPECT_FALSE(font.strikeOut());

        // These fonts are fixed-pitch only per cell (a kana takes two), so measure it.
        const QFontMetricsF metrics(font);
        // A narrow and a wide Latin letter advance equally only in a font with equal cells for
        // both.
        const bool same_advance =
            metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'M');
        EXPECT_EQ(same_advance, fixed);
    }
}

} // namespace
} // namespace torebika::testing
