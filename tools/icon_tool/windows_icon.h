#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <span>

namespace torebika {

// The bytes of a Windows icon file holding the images, each 4 bits a pixel in the standard
// 16-colour palette with a transparency mask; none if an image is wider or higher than 256 or
// has an opaque colour outside that palette.
std::optional<QByteArray> windows_icon_file(std::span<const QImage> images);

} // namespace torebika
