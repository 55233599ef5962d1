// Vex_IngameUiControl: the heads-up display of a run: coins, distance, multiplier, power-up
// indicators and the projectile count.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class Vex_IngameUiControl : public Component {
public:
    static inline Vex_IngameUiControl* Static = nullptr;
    static inline bool isGameEnd = false;

    Handle<UILabel> ProjectileCountText;
    Handle<GameObject> magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
    int inGameCoinCount = 0;
    float inGameDistance = 0.0f;
    float multiplierValue = 0.1f;

    void UpdateProjectileCountText(int count);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace lanehop
