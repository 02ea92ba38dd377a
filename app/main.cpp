/*
 * Starts the application and shows its one window. The display is checked before QApplication is
 * built, because its constructor ends the process when no platform plugin can start.
 */
#include "app/application_setup.h"
#include "app/form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without this, Qt's own message about a missing display plugin is all the operator would get.
bool has_display() {
#if defined(__linux__) || defined(__FreeBSD__)
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. QT_QPA_PLATFORM alone is enough, so the offscreen
        // platform works without a desktop.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!has_display()) {
        std::fputs("torebika: ディスプレイがありません。デスクトップで起動してください"
                   " (no display: neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    torebika::prepare_application(app);
    torebika::Form1 window;
    window.show();
    return QApplication::exec();
}
