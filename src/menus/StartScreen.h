// StartScreen: the loading screen. It loads FirstLevel in the background behind a progress bar and
// switches to it once the bar has filled and stood full for ExitFadeDuration; an interstitial may
// show meanwhile. Its one rule: the bar moves at ProgressBarSpeed on real time, never faster, so even
// a scene that loads at once shows the bar filling for half a second.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/UISlider.h"

namespace lanehop {

class AsyncOperation;

class StartScreen : public Component {
public:
    // Service keys of the phone builds; kept with the scene, read by nothing.
    std::string _iosApiKey, _androidApiKey;
    std::string FirstLevel;  // the scene to load
    Handle<UISlider> LoadingProgressBar;
    float ProgressBarSpeed = 2.0f;   // of the full bar per second
    float ExitFadeDuration = 0.2f;   // seconds with a full bar before the switch
    float LoadCompleteDelay = 0.5f;  // read by nothing
    std::string _loadingTextValue;   // read by nothing
    std::shared_ptr<AsyncOperation> _asyncOperation;
    static inline std::string _sceneToLoad = "GameScene";  // read by nothing
    float _fillTarget = 0.0f;
    bool loadAds = false;  // this visit's interstitial request is made

    // from moved toward to by at most amount, never past it.
    static float Approach(float from, float to, float amount);

    void Start() override;
    void Update() override;

private:
    Routine LoadLevel();
    float BarValue() const;
    void RequestInterstitialOnce();
};

}  // namespace lanehop
