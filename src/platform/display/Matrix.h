// A 2D affine transform (a b c d tx ty) mapping an object's space into its parent's.
#pragma once
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace plat {

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The result maps first by `inner`, then by `outer`.
    static Matrix concat(const Matrix& inner, const Matrix& outer);
    Matrix inverted() const;
    bool axisAligned() const { return b == 0 && c == 0; }
    // False when the transform squashes everything onto a line or a point.
    bool invertible() const { return a * d - b * c != 0; }
    // Bounds of `local` after this transform.
    Rect transformRect(const Rect& local) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace plat
