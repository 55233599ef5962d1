#include "platform/render/Frustum.h"

#include <cmath>

namespace lanehop {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    const Matrix4x4 t = glm::transpose(m);  // rows of m as columns
    Frustum f;
    // Near and far first: most of what a view leaves out lies behind it or beyond its far plane, and
    // the test stops at the first plane a box lies outside.
    f.planes_ = {t[3] + t[2], t[3] - t[2], t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1]};
    for (std::size_t i = 0; i < f.planes_.size(); ++i) {
        Vector4& p = f.planes_[i];
        p /= glm::length(Vector3(p));
        f.absNormals_[i] = glm::abs(Vector3(p));
    }
    return f;
}

}  // namespace lanehop
