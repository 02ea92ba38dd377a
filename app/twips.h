#pragma once

#include <QRect>

namespace torebika {

// A place and size in twips, relative to the container's client area; 15 twips are one
// device-independent pixel, so Qt's display scaling keeps the controls together.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int twips_per_pixel = 15;

// Nearest pixel; twips are never negative here.
constexpr int twips_to_pixels(int twips) {
    return (2 * twips + twips_per_pixel) / (2 * twips_per_pixel);
}

// Rounds the edges rather than the size, so that controls that share an edge in twips share it in
// pixels too.
constexpr QRect to_pixels(const Twips& place) {
    const int left = twips_to_pixels(place.left);
    const int top = twips_to_pixels(place.top);
    const int right = twips_to_pixels(place.left + place.width);
    const int bottom = twips_to_pixels(place.top + place.height);
    return {left, top, right - left, bottom - top};
}

} // namespace torebika
