/*
 * Sets the application-wide name, title, icon, font and Japanese Qt texts through QApplication's
 * static setters, so it needs a QApplication that already exists.
 */
#include "app/application_setup.h"

#include "app/application_title.h"
#include "app/drawing/application_icon.h"
#include "app/window_fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace torebika {

namespace {

void install_japanese_qt_texts(QApplication& app) {
    // The application is the translator's parent and keeps an installed one alive, which is needed
    // because Qt does not take ownership; one that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void prepare_application(QApplication& app) {
    QApplication::setApplicationName(u"torebika"_s);
    QApplication::setApplicationDisplayName(application_title.toString());
    QApplication::setWindowIcon(application_icon());
    // Message boxes and menus are windows of their own and take the application's font.
    QApplication::setFont(japanese_font(window_font));
    install_japanese_qt_texts(app);
}

} // namespace torebika
