// Frustum: the six planes of a camera's view volume, for culling world bounds.
#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/render/Bounds.h"

namespace lanehop {

class Frustum {
public:
    // From a projection * view matrix in GL clip conventions (-w..w on every axis).
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    // True unless the box lies wholly outside one plane (conservative near the corners).
    bool Intersects(const Bounds& b) const;

private:
    std::array<Vector4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace lanehop
