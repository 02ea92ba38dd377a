#include "app/window_fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace torebika {

namespace {

QStringList families_of(Pitch pitch) {
    switch (pitch) {
    case Pitch::fixed:
        return {u"ＭＳ ゴシック"_s, u"IPAGothic"_s};
    case Pitch::proportional:
        return {u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s};
    }
    return {};
}

} // namespace

QFont japanese_font(FontChoice wanted) {
    QFont font;
    // The later families are only looked at when the first is not installed.
    font.setFamilies(families_of(wanted.pitch));
    font.setStyleHint(wanted.pitch == Pitch::fixed ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

} // namespace torebika
