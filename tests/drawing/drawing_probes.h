#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drawing_probes {

inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb blue = 0xFF0000FF;

// The drawing, made once for all the tests of a binary.
const QImage& the_drawing();

// The point at radius r and angle degrees (counter-clockwise from +X) about the ring's centre.
QPointF ring_point(double r, double degrees);
QPointF unit(double degrees);

QPoint pixel_at(QPointF p);

// Whether the 3 x 3 pixels about p hold this colour; all white, for white.
bool near(const QImage& image, QPointF p, QRgb colour);

// The lengths of the lit runs of a chain line whose lit pixels, in order along the line, are
// given; false in one_pixel_gaps where two runs stand more or less than one pixel apart.
struct Runs {
    std::vector<int> lengths;
    bool one_pixel_gaps = true;
};
Runs runs_along(const std::vector<QPoint>& lit_in_order);

// Names each case of a parameterized test after its name member.
struct NamedAfterCase {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param_info) const {
        return param_info.param.name;
    }
};

} // namespace drawing_probes
