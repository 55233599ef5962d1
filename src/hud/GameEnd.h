// GameEnd: the end screen of a run. When its panel first shows it banks the run's coins, saves and
// reports a new best distance and clears the track's "Destroy" debris; then it counts the distance
// and the coins up, shows the best, and finally its buttons, with an advertisement picked by the
// parity of "PlayTimeNum". Its one rule: all of that happens once per game scene, however often the
// panel is shown.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class Vex_IngameUiControl;

class GameEnd : public Component {
public:
    enum class endMenuStates : int {
        coinCount = 0,
        DistanceCount = 1,
        BestScoreCount = 2,
        showButtons = 3,
        none = 4
    };

    static constexpr float kCountStep = 0.2f;          // of the remaining gap, per frame
    static constexpr float kDebrisDelay = 1.0f;        // the "Destroy" objects go this much later
    static constexpr float kInterstitialDelay = 1.3f;  // game seconds before the interstitial

    float TargetCoisCount = 0.0f;
    float TargetDistanceCount = 0.0f;
    float TargetBestScoreCount = 0.0f;
    float toreachCoins = 0.0f, toreachDistance = 0.0f, toreachBestScore = 0.0f;
    float valueForDistance = 0.0f, ValueForBestScore = 0.0f, valueForCoins = 0.0f;
    // Scene data.
    Handle<UILabel> finalScore, bestScore, finalCoins;
    Handle<GameObject> newBestScore_Image;
    Handle<GameObject> buttonGroup;
    endMenuStates currentState = endMenuStates::coinCount;

    void ChangeScoreCount(int value);
    void ShowInterstitial();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EndTheRun(Vex_IngameUiControl* hud);
    void TakeCoins(Vex_IngameUiControl* hud);
    void TakeBestDistance(float distance);
    void ClearDebris();
    void CountDistance();
    void CountCoins();
    void ShowButtons();
    void ChooseAdvertisement();
    static void SetText(Handle<UILabel>& label, long long value);
};

}  // namespace lanehop
