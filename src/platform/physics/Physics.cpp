/*
 * Checks and normalises query arguments before passing them to the physics world, and holds the
 * table of layer pairs that ignore each other. The single-hit ray overloads all end in the first
 * one, so its checks apply to each. The layer table is static state that lasts until
 * ResetLayerCollisions clears it.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace lanehop {

namespace {
bool Normalised(const Vector3& direction, Vector3& out) {
    const float len = glm::length(direction);
    // The negated comparison also rejects a NaN length, which len <= 0 would let through.
    if (!(len > 0.0f) || !std::isfinite(len)) return false;
    out = direction / len;
    return true;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask) {
    Ray ray{origin, Vector3(0.0f)};
    // A distance of zero or infinity is accepted; negative and NaN distances return false.
    if (!Normalised(direction, ray.direction) || !(maxDistance >= 0.0f)) return false;
    return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, ignored, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, hit, layerMask);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                        std::vector<RaycastHit>& hits, std::uint32_t layerMask) {
    // Clearing comes before the argument checks, so a rejected ray leaves no old hits behind.
    hits.clear();
    Ray ray{origin, Vector3(0.0f)};
    if (!Normalised(direction, ray.direction) || !(maxDistance >= 0.0f)) return 0;
    PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, hits);
    return static_cast<int>(hits.size());
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (ignore) {
        // Both rows are written so the table stays symmetric and a lookup needs only one of them.
        ignored_[static_cast<std::size_t>(a)] |= LayerBit(b);
        ignored_[static_cast<std::size_t>(b)] |= LayerBit(a);
    } else {
        ignored_[static_cast<std::size_t>(a)] &= ~LayerBit(b);
        ignored_[static_cast<std::size_t>(b)] &= ~LayerBit(a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a >= 32) return false;
    // An out-of-range b has no layer bit, so the answer is false.
    return (ignored_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

void Physics::ResetLayerCollisions() {
    ignored_.fill(0u);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

Ray Physics::ScreenPointToRay(const Vector2& screenPoint, const Vector3& cameraPosition,
                              const Quaternion& cameraRotation, float verticalFovDegrees, float screenWidth,
                              float screenHeight) {
    // The minimum of one pixel prevents division by zero when the screen has no size.
    const float w = std::max(screenWidth, 1.0f);
    const float h = std::max(screenHeight, 1.0f);
    const float tanHalf = std::tan(verticalFovDegrees * 0.5f * Mathf::Deg2Rad);
    const float ndcX = 2.0f * screenPoint.x / w - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / h - 1.0f;
    // The point is placed on a plane one unit ahead of the camera. On a 1200 by 600 screen with a
    // 90 degree field of view, the centre gives (0, 0, 1), and the middle of the right edge gives
    // (2, 0, 1), because the aspect ratio widens x.
    const Vector3 local(ndcX * tanHalf * (w / h), ndcY * tanHalf, 1.0f);
    return Ray{cameraPosition, glm::normalize(cameraRotation * local)};
}

}  // namespace lanehop
