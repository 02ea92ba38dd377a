#pragma once

class QApplication;

namespace torebika {

// Gives the application the window's title, icon and font, and Qt's own texts (standard buttons,
// context menus) in Japanese where Qt's translations are installed.
void prepare_application(QApplication& app);

} // namespace torebika
