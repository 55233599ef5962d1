// coinControl: a collectable coin's own part. While the magnet is on its pick-up box is widened so
// the runner touches it from far away; a touched coin then flies to the runner and goes on arrival.
// The counting and the sound are the runner's.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class BoxCollider;

class coinControl : public Component {
public:
    static constexpr float kFlySpeed = 80.0f;     // units per second toward the runner
    static constexpr float kArriveRadius = 4.0f;  // nearer than this to the runner, the coin is gone
    static inline const Vector3 kMagnetBoxSize{20.0f, 15.0f, 20.0f};

    // True while the magnet is on; coins made during the magnet start widened.
    static inline bool isONMagetPower = false;

    Handle<Transform> coinTrans;  // scene data: the visual; the coin's own transform when unset
    Handle<BoxCollider> box;
    Vector3 originalScale{0.0f};  // the box's authored size
    bool moveToPlayer = false;
    Handle<Transform> thisTrans;

    void onMagenetPower(const Object* sender, const EventArgs& args);
    void offMagenetPower(const Object* sender, const EventArgs& args);
    void onGameEnd(const Object* sender, const EventArgs& args);
    void MoveToPlayer();
    void resetSize();
    void MoveCoinAway();

    void OnEnable() override;
    void OnRespawn() override { moveToPlayer = false; }
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnBecameInvisible() override;

private:
    void Widen();
    Connection magnetOn_, magnetOff_, gameEnd_;
};

}  // namespace lanehop
