// ShurikenController: the thrown projectile. It flies straight ahead, spins, breaks the first barrel
// or pot its look-ahead ray meets and bursts on an obstacle. Its class-wide values tell the run
// controller where the last barrel and pot it broke stood, so the debris appears there.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class Prefab;

class ShurikenController : public Component {
public:
    static constexpr float kLifetime = 2.0f;
    static constexpr float kLookAhead = 5.0f;
    static constexpr float kEffectLifetime = 0.5f;

    static inline Vector3 brokenBarrrel{0.0f};
    static inline Vector3 brokenPot{0.0f};

    // Scene data.
    float speed = 30.0f;  // units per second along the projectile's forward axis
    const Prefab* particalEffect = nullptr;
    Vector3 rayOffset{0.0f};

    Handle<Transform> thisTransform;
    Vector3 rotationDirection{0.0f};  // degrees per frame about the forward axis, set at start
    RaycastHit hit;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnBecameInvisible() override;

    // What the look-ahead ray's hit does: breaks a barrel or a pot, ignores everything else.
    void HandleHit(Collider& other);

private:
    bool LookAhead();
    void Breaks(GameObject& breakable, bool isPot);

    std::vector<RaycastHit> hits_;
};

}  // namespace lanehop
