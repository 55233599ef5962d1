// Frustum: the six planes of a camera's view volume, for culling world bounds.
#pragma once

#include <array>
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/render/Bounds.h"

namespace lanehop {

class Frustum {
public:
    // From a projection * view matrix in GL clip conventions (-w..w on every axis).
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    // True unless the box lies wholly outside one plane (conservative near the corners). Inline: the
    // render system tests every enabled renderer against it each frame.
    bool Intersects(const Bounds& b) const {
        for (std::size_t i = 0; i < planes_.size(); ++i) {
            const Vector4& p = planes_[i];
            const Vector3& a = absNormals_[i];
            const float reach = a.x * b.extents.x + a.y * b.extents.y + a.z * b.extents.z;
            if (glm::dot(Vector3(p), b.center) + p.w < -reach) return false;
        }
        return true;
    }

    enum class Side { Outside, Across, Inside };
    // Where a box lies for certain: Outside when Intersects() is false for it and for every box it
    // holds, Inside when Intersects() is true for every box it holds; Across otherwise, and whenever
    // rounding could decide (the box within a little slack of a plane).
    Side Classify(const Bounds& b) const {
        Side side = Side::Inside;
        for (std::size_t i = 0; i < planes_.size(); ++i) {
            const Vector4& p = planes_[i];
            const Vector3& a = absNormals_[i];
            const float reach = a.x * b.extents.x + a.y * b.extents.y + a.z * b.extents.z;
            const Vector3 n(p);
            const float distance = glm::dot(n, b.center) + p.w;
            const Vector3 c = glm::abs(b.center);
            const float slack = 1e-3f + 1e-5f * (a.x * c.x + a.y * c.y + a.z * c.z + std::abs(p.w) + reach);
            if (distance + reach < -slack) return Side::Outside;
            if (distance - reach <= slack) side = Side::Across;
        }
        return side;
    }

private:
    std::array<Vector4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
    std::array<Vector3, 6> absNormals_{};
};

}  // namespace lanehop
