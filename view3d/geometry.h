// The small value types shared by the whole view: homogeneous points, 4x4 matrices,
// screen-plane points and pixels.
#pragma once

#include <cstdint>

// A point in homogeneous form; users' points keep w = 0.
struct TVector4 {
    double x = 0, y = 0, z = 0, w = 0;

    double& operator[](int k) { return k == 0 ? x : k == 1 ? y : k == 2 ? z : w; }
    double operator[](int k) const { return k == 0 ? x : k == 1 ? y : k == 2 ? z : w; }
    friend bool operator==(const TVector4&, const TVector4&) = default;
};

// Row-major: M[row][column]. Points are row vectors on the left: (P*M)[k] = sum_n P[n]*M[n][k].
struct TMatrix4 {
    double M[4][4] = {};
};

// A point of the screen plane in world units: h grows to the right, v upwards.
struct TScreenPoint {
    double h = 0, v = 0;
    friend bool operator==(const TScreenPoint&, const TScreenPoint&) = default;
};

// A pixel of the surface: column, then row, from the top-left pixel.
struct TPixel {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const TPixel&, const TPixel&) = default;
};
