// Vex_IngameUiControl: the heads-up display of a run: coins, distance, multiplier, power-up
// indicators and the projectile count, and the hand-over to the end of the run.
#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class Vex_IngameUiControl : public Component {
public:
    static constexpr float kPowerBannerTime = 3.0f;

    static inline Vex_IngameUiControl* Static = nullptr;
    static inline bool isGameEnd = false;  // the runner is down: the HUD counts nothing

    // Scene data.
    Handle<GameObject> GameEndMenuParent, HUD, continueScreen;
    Handle<UILabel> ProjectileCountText, powerUpIndicatorText;
    Handle<GameObject> magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
    Handle<Animator> powerIndicatorAnim;

    int inGameCoinCount = 0;
    float inGameDistance = 0.0f;
    float multiplierValue = 0.1f;
    bool isShowGameEndMenu = false;
    std::vector<Handle<GameObject>> coinsScript;  // the coins there when the HUD was last enabled

    void UpdateProjectileCountText(int count);
    void ShowPowerIndicatorAnim();
    void HidePowerIndicatorAnim();
    // The runner is down. Until the continue offer is built, the run ends here at once.
    void ContinueScreen();
    // The run is over: the end of the run is asked for.
    void GameEnd();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<GameObject*> found_;  // scratch list of a tag search
};

}  // namespace lanehop
