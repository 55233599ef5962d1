/*
 * Provides a delayed callback as a coroutine and random points inside a box, drawn separately on
 * each axis.
 */
#include "util/VexHelper.h"

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace lanehop {

Routine VexHelper::waitThenCallback(float time, std::function<void()> callback) {
    co_await Seconds{time};
    // Calling an empty std::function would throw, so it is skipped.
    if (callback) callback();
}

Vector3 VexHelper::GetRandomPointInBox(const Vector3& p, const Vector3& s, const Vector3& c,
                                       const Vector3& z) {
    Vector3 out;
    for (int axis = 0; axis < 3; ++axis) {
        // With p 10, s 2, c 1 and z 4, mid is 12 and half is 4, giving a range of 8 to 16.
        const float mid = p[axis] + s[axis] * c[axis];
        const float half = s[axis] * z[axis] / 2.0f;
        out[axis] = Random::Range(mid - half, mid + half);
    }
    return out;
}

Vector3 VexHelper::GetRandomPointInBoxCollider(const BoxCollider& box) {
    // Local values are used, so the point is in the parent's space and ignores the box's own
    // rotation.
    const Transform& t = box.transform();
    return GetRandomPointInBox(t.localPosition(), t.localScale(), box.center(), box.size());
}

}  // namespace lanehop
