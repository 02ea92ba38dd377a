#pragma once

#include <QFont>

namespace torebika {

enum class Pitch { fixed, proportional };

struct FontChoice {
    Pitch pitch;
    qreal points;
};

// The window's own font, used by every control that names none.
inline constexpr FontChoice window_font{Pitch::proportional, 9.0};

// "ＭＳ ゴシック" or "ＭＳ Ｐゴシック", regular; where they are missing, the IPA Gothic font of the
// same pitch stands in.
QFont japanese_font(FontChoice wanted);

} // namespace torebika
