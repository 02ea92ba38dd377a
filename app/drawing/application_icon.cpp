#include "app/drawing/application_icon.h"

#include <QImage>
#include <QPixmap>

namespace torebika {

namespace {

// The images are kept as XPM text in assets/, which is also C source.
#include "assets/torebika-16.xpm"
#include "assets/torebika-32.xpm"

} // namespace

QIcon application_icon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QImage(torebika_32_xpm)));
    icon.addPixmap(QPixmap::fromImage(QImage(torebika_16_xpm)));
    return icon;
}

} // namespace torebika
