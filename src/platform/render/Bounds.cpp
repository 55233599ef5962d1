/*
 * Builds, tests and transforms boxes kept as centre and half extents; touching faces count as
 * inside or intersecting.
 */
#include "platform/render/Bounds.h"

#include <cmath>

namespace lanehop {

// Doesn't sort its inputs: a min above max gives negative extents, which contain nothing.
Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 d = glm::abs(other.center - center);
    const Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // Each world half extent is the sum of the absolute matrix row times the local half extents.
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0.0f};
    for (int row = 0; row < 3; ++row) {
        // Matrices index as m[column][row]. A quarter turn about z takes half extents (2, 1, 3) to
        // (1, 2, 3).
        e[row] = std::abs(m[0][row]) * extents.x + std::abs(m[1][row]) * extents.y +
                 std::abs(m[2][row]) * extents.z;
    }
    return Bounds{c, e};
}

}  // namespace lanehop
