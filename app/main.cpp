#include "app/application_setup.h"
#include "app/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torebika::prepare_application(app);
    torebika::Form1 window;
    window.show();
    return QApplication::exec();
}
