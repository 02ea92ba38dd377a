// Makes the icon files that the install and the Windows build need from the icon's XPM images:
//   torebika_icon_tool png IN.xpm OUT.png
//   torebika_icon_tool ico OUT.ico IN.xpm...

#include "tools/icon_tool/windows_icon.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace {

int fail(const char* what, const char* file) {
    std::fprintf(stderr, "torebika_icon_tool: %s %s\n", what, file);
    return 1;
}

int write_png(const char* xpm, const char* png) {
    const QImage image(QString::fromLocal8Bit(xpm));
    if (image.isNull()) {
        return fail("cannot read", xpm);
    }
    return image.save(QString::fromLocal8Bit(png), "PNG") ? 0 : fail("cannot write", png);
}

int write_ico(const char* ico, std::span<char*> xpms) {
    std::vector<QImage> images;
    for (const char* xpm : xpms) {
        images.emplace_back(QString::fromLocal8Bit(xpm));
        if (images.back().isNull()) {
            return fail("cannot read", xpm);
        }
    }
    const std::optional<QByteArray> bytes = torebika::windows_icon_file(images);
    if (!bytes) {
        return fail("colours outside the 16-colour palette, or too large:", ico);
    }
    QFile file(QString::fromLocal8Bit(ico));
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        return fail("cannot write", ico);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() == 4 && std::string_view(args[1]) == "png") {
        return write_png(args[2], args[3]);
    }
    if (args.size() >= 4 && std::string_view(args[1]) == "ico") {
        return write_ico(args[2], args.subspan(3));
    }
    std::fputs("usage: torebika_icon_tool png IN.xpm OUT.png | ico OUT.ico IN.xpm...\n", stderr);
    return 2;
}
