// PlayerEnemyController: the figure that chases the runner. It idles 10 units behind in its parent's
// frame, closes to 5 for a 5 s chase and to 2 for an attack; commands are one-shot and read each frame.
#pragma once

#include <cstdint>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace lanehop {

class PlayerEnemyController : public Component {
public:
    enum class PlayerEnemyStates : std::int32_t {
        Idle = 0,
        chasing = 1,
        attack = 2,
        movingBack = 3,
        none = 4
    };

    static inline PlayerEnemyController* Static = nullptr;

    // Scene data.
    Handle<Transform> enemy;      // the pursuing figure, moved in local coordinates
    Handle<Animator> enemyAnims;  // its state machine, with the triggers "attack" and "Run"

    // A command slot: chasing and attack are acted on in the next frame, then it reads none.
    PlayerEnemyStates currentEnemyState = PlayerEnemyStates::Idle;
    Vector3 startPosition{0.0f};
    Vector3 enemyTargetposition{0.0f};
    // Per rendered frame on purpose: the figure keeps its pace whatever the frame rate or time scale.
    float enemySpeed = 0.1f;

    PlayerEnemyController();
    ~PlayerEnemyController() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetToChase();
    void moveBackToCamera();
    void QuickHideEnemy();

private:
    void Trigger(int nameHash);
};

}  // namespace lanehop
