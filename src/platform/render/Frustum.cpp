/*
 * Derives normalised planes by adding and subtracting matrix rows, then tests boxes against each
 * plane.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace lanehop {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    const Matrix4x4 t = glm::transpose(m);  // rows of m as columns
    Frustum f;
    f.planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& p : f.planes_) p /= glm::length(Vector3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes_) {
        const Vector3 n(p);
        const float reach =
            std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
        // reach is the box's half size along n; with centre distance -3 and reach 2, even the
        // nearest corner is outside.
        if (glm::dot(n, b.center) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace lanehop
