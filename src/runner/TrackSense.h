// TrackSense: what a player sees of the track ahead, read with rays only. Each lane gets four rays
// along the track, at ankle, rolling, chest and standing height; the hits are sorted into what it takes to
// get past them (jump, roll, change lane), barrels and pots, and pickups.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class Collider;

class TrackSense {
public:
    static constexpr int kLanes = 3;
    static constexpr float kNone = std::numeric_limits<float>::infinity();

    enum class Threat : std::uint8_t { None, Jump, Roll, Dodge };

    // One obstacle: parts that overlap along z, and what it takes to get past them.
    struct Obstacle {
        Threat kind = Threat::None;
        float minZ = kNone;
        float maxZ = kNone;
        float top = 0.0f;    // above the runner's feet
        bool moves = false;  // a car, cart or rocket, which may come at the runner
        float speed = 0.0f;  // along z in units per real second, as the pilot judged it (negative: coming)
    };

    static constexpr int kMaxObstacles = 6;

    // One lane as seen; every z is a world z, so an old view still says where things stand.
    struct Lane {
        std::array<Obstacle, kMaxObstacles> obstacles{};  // nearest first
        int count = 0;
        float breakableMin = kNone;
        float pickupMin = kNone;   // coins and power-ups
        float powerUpMin = kNone;  // power-ups alone

        // The nearest obstacle (of a kind, or of any) that still reaches past z.
        const Obstacle* First(float z, Threat kind = Threat::None) const {
            for (int i = 0; i < count; ++i) {
                const Obstacle& o = obstacles[i];
                if (o.maxZ > z && (kind == Threat::None || o.kind == kind)) return &o;
            }
            return nullptr;
        }
    };

    struct View {
        float time = 0.0f;     // unscaled time of the look
        float runnerZ = 0.0f;  // where the runner was then
        std::array<Lane, kLanes> lanes{};
    };

    // Heights above the runner's feet of the rays.
    float ankleRay = 0.25f;
    float rollRay = 0.55f;
    float chestRay = 1.0f;  // a rocket flies between the rolling and the standing ray
    float standRay = 1.6f;
    float lookAhead = 34.0f;  // how far ahead of the runner the rays reach
    float lookBehind = 1.0f;  // rays start this far behind the runner, to see what stands beside it
    float groupGap = 0.4f;    // parts closer than this along z count as one obstacle

    TrackSense();

    // Looks along every lane from the runner's feet. jumpClearance is the highest top a jump clears.
    void Read(const std::array<float, kLanes>& laneX, const Vector3& feet, float jumpClearance, View& out);

    // Obstacles that no jump or roll gets past, by name: the object or an ancestor within three levels.
    static bool IsFullBlock(const Collider& c);
    // Obstacles that drive or fly at the runner.
    static bool IsMover(const Collider& c);
    static bool IsObstacle(const Collider& c);
    static bool IsPickup(const Collider& c);
    static bool IsBreakable(const Collider& c);

private:
    static constexpr int kMaxParts = 24;
    static constexpr std::uint8_t kAnkle = 1, kRoll = 2, kStand = 4, kChest = 8;

    struct Part {
        const Collider* collider = nullptr;
        Aabb box;
        std::uint8_t rays = 0;
        bool block = false;  // a full blocker, train or car
        bool moves = false;
    };

    void ReadLane(float x, const Vector3& feet, float jumpClearance, Lane& lane);
    void Cast(const Vector3& origin, std::uint8_t ray, float backZ, Lane& lane);
    void AddPart(const Collider& c, const Aabb& box, std::uint8_t ray);
    void SortParts();
    void Classify(const Vector3& feet, float jumpClearance, Lane& lane) const;

    std::vector<RaycastHit> hits_;
    std::array<Part, kMaxParts> parts_{};
    int partCount_ = 0;
};

}  // namespace lanehop
