/*
 * Composes, inverts and bounds affine maps of the form x' = a*x + c*y + tx, y' = b*x + d*y + ty.
 */
#include "platform/display/Matrix.h"

#include <algorithm>

namespace plat {

Matrix Matrix::concat(const Matrix& m, const Matrix& o) {
    // With a pure shift of tx = 10 inside a scale of 2 with tx = 5, the combined tx is 2*10 + 5 =
    // 25.
    return {o.a * m.a + o.c * m.b, o.b * m.a + o.d * m.b,          o.a * m.c + o.c * m.d,
            o.b * m.c + o.d * m.d, o.a * m.tx + o.c * m.ty + o.tx, o.b * m.tx + o.d * m.ty + o.ty};
}

Matrix Matrix::inverted() const {
    const float det = a * d - b * c;
    // No inverse exists here; the zero matrix sends every point to the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::transformRect(const Rect& r) const {
    // Rotation or mirroring can make any corner the extreme one, so all four are compared.
    const Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                        transform({r.right(), r.bottom()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace plat
