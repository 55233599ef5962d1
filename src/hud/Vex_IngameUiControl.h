// Vex_IngameUiControl: the heads-up display of a run. Each frame of a running run it shows the coins,
// advances and shows the distance (the score), shows the multiplier and announces a finished mission
// task; it hands out a jet-pack at growing coin counts. It owns the labels and indicators the runner
// drives (power-up indicators and bars, projectile count, power-up pop-up), the continue offer with its
// clock and the hand-over to the end screen. One rule for the offer: each one gets its own full clock,
// and only an offer that is still open (not taken, no video on screen) can run out into the end.
#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "runner/ProgressBar.h"

namespace lanehop {

class Vex_IngameUiControl : public Component {
public:
    static constexpr float kPowerBannerTime = 3.0f;    // the power-up pop-up hides after this
    static constexpr float kHighestScoreTime = 3.0f;   // the best-distance pop-up hides after this
    static constexpr float kMissionNoticeTime = 4.0f;  // the mission notice moves out after this
    static constexpr int kCoinsPerJetPack = 200;       // times coinBoost, which triples at each pickup
    // The distance step is the per-frame step of a 30 fps game, scaled by the frame's real length.
    static constexpr float kReferenceFps = 30.0f;
    // The continue clock fills at kClockPeak - |kClockMiddle - t| per real second: slow at both ends,
    // fast in the middle, full after 2 ln 11 (about 4.8) seconds.
    static constexpr float kClockPeak = 0.55f;
    static constexpr float kClockMiddle = 0.5f;

    static inline Vex_IngameUiControl* Static = nullptr;
    static inline bool isGameEnd = false;  // the runner is down: the HUD counts nothing

    // Scene data.
    Handle<GameObject> GameEndMenuParent, HUD, continueScreen;
    int inGameCoinCount = 0;  // written by the runner at every coin
    float inGameDistance = 0.0f;
    Handle<UILabel> coinsCountText, distanceCountText, missionCompletedText, ProjectileCountText,
        multiplierCountText, powerUpIndicatorText, highestScoreText;
    Handle<GameObject> magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
    Handle<ProgressBar> progressBarScript;
    Handle<Animator> moveIndicatorAnim, InGameAnimator;
    Handle<UISprite> ClockFillBar;
    bool isShowGameEndMenu = false;
    std::vector<Handle<GameObject>> coinsScript;  // the coins there when the HUD was last enabled
    int coinBoost = 1;
    float multiplierValue = 0.1f;
    Handle<Animator> powerIndicatorAnim, highestScoreAnim;

    void UpdateProjectileCountText(int value);
    void ShowPowerIndicatorAnim();
    void HidePowerIndicatorAnim();
    void ShowHighestIndicatorAnim();
    void HideHighestIndicatorAnim();
    void MissionIndicatorMove_Start();

    // The per-frame steps, in the order the frame runs them.
    void Completed_MissionsIndications();
    void Coins_IngameCount();
    void Multiplier_IngameCount();
    void Distance_IngameCount();

    // The runner is down: the continue offer opens with a fresh clock.
    void ContinueScreen();
    // The clock of the open offer, on real time.
    Routine ShowGameEndMenu();
    // The run is over: banner and end screen.
    void GameEnd();
    // A rewarded video was watched during the run: the runner comes back.
    void OnRespwan();
    void UnsufficeCoins();

    // A rewarded video of the offer went on screen (network B's when viaNetworkB, else network A's).
    // Until the runner is revived the HUD counts nothing and the clock cannot end the run.
    void BeginVideoContinue(bool viaNetworkB);
    // The runner is coming back: the offer, if one was open, has been taken.
    void OnRunnerRevived();
    // The player said no to the open offer: the run's end reads "gave_up".
    void DeclineOffer();
    // The run's coins go into the balance, once however often the end is shown.
    void BankRunCoins();
    bool continueOfferOpen() const { return offerOpen_; }
    bool videoContinueUnderWay() const { return video_ != Video::None; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void SetText(Handle<UILabel>& label, std::string_view text);
    void ShowAllCounters();
    void AnnounceBestPassed();
    void StartClock();
    void ClockTest();
    void WatchVideoContinue();
    void ReopenOffer();
    static void RecordEnd(std::string_view end);

    enum class Video { None, NetworkA, NetworkB };

    std::vector<GameObject*> found_;  // scratch list of a tag search
    // What the labels show now, so a label is rewritten only when its value changes.
    int shownCoins_ = -1;
    int shownDistance_ = -1;
    float shownMultiplier_ = -1.0f;
    // The distance summed in double, so long runs add the same at any frame rate.
    double distance_ = 0.0;
    float bestAtStart_ = 0.0f;
    bool bestPassed_ = false;
    // The continue offer.
    bool offerOpen_ = false;
    bool declined_ = false;  // the open offer was refused by the player
    Video video_ = Video::None;
    bool revivedByVideo_ = false;
    RoutineId clock_ = 0;
    bool coinsBanked_ = false;
};

}  // namespace lanehop
