#include "tools/icon_tool/windows_icon.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace torebika {

namespace {

constexpr std::array<QRgb, 16> palette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int directory_size = 6;
constexpr int entry_size = 16;
constexpr int header_size = 40;
constexpr int palette_size = 16 * 4;

// Bitmap rows are padded to whole 32-bit words.
int row_bytes(int width, int bits_per_pixel) {
    return (width * bits_per_pixel + 31) / 32 * 4;
}

int image_bytes(const QImage& image) {
    return header_size + palette_size +
           (row_bytes(image.width(), 4) + row_bytes(image.width(), 1)) * image.height();
}

std::optional<std::uint8_t> palette_index(QRgb pixel) {
    if (qAlpha(pixel) == 0) {
        return 0;
    }
    const auto found = std::find(palette.begin(), palette.end(), pixel & 0xFFFFFF);
    if (qAlpha(pixel) != 255 || found == palette.end()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(found - palette.begin());
}

// The colour indices (two to a byte) and, after them, the mask that marks transparent pixels;
// both bottom row first.
std::optional<QByteArray> bitmaps(const QImage& image) {
    const int colour_row = row_bytes(image.width(), 4);
    const int mask_row = row_bytes(image.width(), 1);
    QByteArray colours(colour_row * image.height(), '\0');
    QByteArray mask(mask_row * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        const int row = image.height() - 1 - y;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const std::optional<std::uint8_t> index = palette_index(pixel);
            if (!index) {
                return std::nullopt;
            }
            const int shift = x % 2 == 0 ? 4 : 0;
            colours[row * colour_row + x / 2] =
                static_cast<char>(colours[row * colour_row + x / 2] | (*index << shift));
            if (qAlpha(pixel) == 0) {
                mask[row * mask_row + x / 8] =
                    static_cast<char>(mask[row * mask_row + x / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return colours + mask;
}

void write_header(QDataStream& out, const QImage& image) {
    out << quint32(header_size) << qint32(image.width())
        << qint32(2 * image.height()) // with the mask
        << quint16(1) << quint16(4) << quint32(0)
        << quint32(image_bytes(image) - header_size - palette_size) << qint32(0) << qint32(0)
        << quint32(16) << quint32(0);
    for (const QRgb colour : palette) {
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
}

} // namespace

std::optional<QByteArray> windows_icon_file(std::span<const QImage> images) {
    std::vector<QByteArray> pixels;
    for (const QImage& image : images) {
        if (image.isNull() || image.width() > 256 || image.height() > 256) {
            return std::nullopt;
        }
        std::optional<QByteArray> bits = bitmaps(image);
        if (!bits) {
            return std::nullopt;
        }
        pixels.push_back(*std::move(bits));
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = directory_size + entry_size * static_cast<quint32>(images.size());
    for (const QImage& image : images) {
        // A width or height of 256 is written as 0.
        out << quint8(image.width() % 256) << quint8(image.height() % 256) << quint8(16)
            << quint8(0) << quint16(1) << quint16(4) << quint32(image_bytes(image))
            << quint32(offset);
        offset += static_cast<quint32>(image_bytes(image));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        write_header(out, images[i]);
        out.writeRawData(pixels[i].constData(), static_cast<int>(pixels[i].size()));
    }
    return file;
}

} // namespace torebika
