#pragma once

#include <QStringView>

namespace torebika {

// The window's caption and the application's title.
inline constexpr QStringView application_title = u"トレビカ";

} // namespace torebika
