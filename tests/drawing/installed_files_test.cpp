/*
 * Checks a staged installation: the desktop entry, the icons in the hicolor theme and the
 * executable. Paths are built by staged and data_path from macros the build defines, so the files
 * must have been installed into the staging directory before the tests run. The icons are compared
 * with what application_icon draws.
 */
#include "app/drawing/application_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

QString staged(const QString& path) {
    // filePath returns an absolute path unchanged, so path must be relative to stay under the
    // staging directory.
    return QDir(TOREBIKA_STAGING_DIR).filePath(path);
}

QString data_path(const QString& path) {
    return staged(QStringLiteral(TOREBIKA_INSTALL_DATADIR "/") + path);
}

// The keys of a desktop entry's one group; empty if the file is missing or has another group.
std::map<QString, QString> desktop_entry(const QString& file_name) {
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.front() != u"[Desktop Entry]") {
        return {};
    }
    std::map<QString, QString> keys;
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without a key. Only the first equals sign splits, so "Exec=a b=c" gives the
        // value "a b=c"; a repeated key keeps its last value.
        if (equals > 0) {
            keys[line.left(equals)] = line.mid(equals + 1);
        }
    }
    return keys;
}

TEST(InstalledFiles, HoldADesktopEntryThatStartsTheProgramUnderItsName) {
    // The map is not const because operator[] adds an empty string for a missing key, which then
    // fails its comparison.
    auto keys = desktop_entry(data_path(QStringLiteral("applications/torebika.desktop")));
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys["Type"], u"Application");
    EXPECT_EQ(keys["Name"], QStringLiteral("トレビカ"));
    EXPECT_EQ(keys["Exec"], u"torebika");
    EXPECT_EQ(keys["Icon"], u"torebika");
    // Desktop entry lists may end in a semicolon, and the empty part after it is dropped.
    const QStringList categories = keys["Categories"].split(u';', Qt::SkipEmptyParts);
    EXPECT_TRUE(categories.contains(u"Engineering"));
    // Engineering is no main category: a menu needs one of those to place the entry.
    EXPECT_TRUE(categories.contains(u"Science") || categories.contains(u"Development"));
}

TEST(InstalledFiles, PutTheIconInTheHicolorThemeAtBothSizes) {
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        // Both placeholders take the same number, giving the directories 32x32 and 16x16.
        const QString png =
            data_path(QStringLiteral("icons/hicolor/%1x%1/apps/torebika.png").arg(size));
        const QImage installed = QImage(png).convertToFormat(QImage::Format_ARGB32);
        // A missing or unreadable file gives a null image, which stops here before its pixels are
        // read.
        ASSERT_EQ(installed.size(), QSize(size, size)) << png.toStdString();
        const QImage expected = torebika::application_icon()
                                    .pixmap(QSize(size, size))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = installed.pixel(x, y);
                ASSERT_EQ(qAlpha(got), qAlpha(want)) << x << ", " << y;
                // Alpha has to agree at each pixel, but colour counts only where something is
                // visible.
                if (qAlpha(want) != 0) {
                    ASSERT_EQ(got, want) << x << ", " << y;
                }
            }
        }
    }
}

TEST(InstalledFiles, HoldTheExecutableWhereTheDesktopEntryFindsIt) {
    if (!TOREBIKA_INSTALLS_EXECUTABLE) {
        GTEST_SKIP() << "this build has no program";
    }
    const QFileInfo program(staged(QStringLiteral(TOREBIKA_INSTALL_BINDIR "/torebika")));
    EXPECT_TRUE(program.isFile());
    EXPECT_TRUE(program.isExecutable());
}

} // namespace
