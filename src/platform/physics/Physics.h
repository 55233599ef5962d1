// Physics: the kinematic collision world of the engine — world-aligned boxes, one upright capsule
// controller, triggers, rays and layer-pair switches. Components reach it through this class, the
// collider components (BoxCollider, CharacterController), Rigidbody and the trigger and contact hooks.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Nearest collider along the ray within maxDistance whose layer is in layerMask; triggers count.
    // A ray that starts inside a box hits that box at distance 0, with the origin as point and the
    // reversed direction as normal (deliberately unlike the usual engine, which skips such a box).
    // A controller's capsule is hit only from outside, so probes cast from within the runner miss it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                        std::uint32_t layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first; returns how many were written into hits (cleared first).
    static int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::vector<RaycastHit>& hits, std::uint32_t layerMask = DefaultRaycastLayers);

    // Switches contacts between two layers off (or back on): controller moves, triggers and rigid-body
    // contacts between them stop. Rays are filtered by their mask only.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Every pair on again (tests, a fresh game).
    static void ResetLayerCollisions();

    // Makes queries see every transform moved since the last fixed step.
    static void SyncTransforms();

    // Camera ray through a screen point in pixels (origin bottom left, y up) for a camera at position
    // looking along rotation's forward with the given vertical field of view.
    static Ray ScreenPointToRay(const Vector2& screenPoint, const Vector3& cameraPosition,
                                const Quaternion& cameraRotation, float verticalFovDegrees, float screenWidth,
                                float screenHeight);

    static std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

private:
    static inline std::array<std::uint32_t, 32> ignored_{};
};

}  // namespace lanehop
