/*
 * Keeps a box in local units, builds its axis-aligned world bounds on request, and reports a shape
 * change only when a setter receives a different value, including when a respawn restores the
 * recorded shape.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace lanehop {

void BoxCollider::Awake() {
    Collider::Awake();
    authoredCenter_ = center_;
    authoredSize_ = size_;
    authoredKept_ = true;
}

void BoxCollider::OnRespawn() {
    if (!authoredKept_) return;
    setCenter(authoredCenter_);
    setSize(authoredSize_);
}

void BoxCollider::setCenter(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    ShapeChanged();
}

void BoxCollider::setSize(const Vector3& s) {
    if (s == size_) return;
    size_ = s;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector3 c = Vector3(m * Vector4(center_, 1.0f));
    const Vector3 half = glm::abs(size_) * 0.5f;
    // Each world half extent sums the local half extents through the absolute rotation-and-scale terms.
    Vector3 extent(0.0f);
    // The matrix is indexed column first, then row. At unit scale, a quarter turn about y takes
    // half extents 1, 2, 3 to 3, 2, 1.
    for (int row = 0; row < 3; ++row) {
        extent[row] =
            std::abs(m[0][row]) * half.x + std::abs(m[1][row]) * half.y + std::abs(m[2][row]) * half.z;
    }
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.bounds = Aabb{c - extent, c + extent};
    return shape;
}

}  // namespace lanehop
