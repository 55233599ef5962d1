// Bounds: an axis-aligned box given by centre and half extents, as meshes and renderers report it.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size on each axis

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to hold p.
    void Encapsulate(const Vector3& p);
    // The world box of this local box under a transform (tight for rotations by the matrix's columns).
    Bounds Transformed(const Matrix4x4& m) const;
};

}  // namespace lanehop
