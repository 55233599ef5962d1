/*
 * A coroutine and the per-frame update meet in _fillTarget: LoadLevel raises it with the load's
 * progress, Update moves the bar towards it, and LoadLevel waits for the bar to arrive before it
 * lets the scene switch.
 */
#include "menus/StartScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

float StartScreen::Approach(float from, float to, float amount) {
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

void StartScreen::Start() {
    Application::targetFrameRate = 30;
    StartCoroutine(LoadLevel());
}

float StartScreen::BarValue() const {
    const UISlider* bar = LoadingProgressBar.get();
    return bar ? bar->value() : _fillTarget;
}

Routine StartScreen::LoadLevel() {
    if (UISlider* bar = LoadingProgressBar.get()) bar->SetValue(0.0f);
    _asyncOperation = SceneManager::LoadSceneAsync(FirstLevel);
    _asyncOperation->allowSceneActivation = false;
    // The engine holds a load at 0.9 until activation is allowed.
    while (_asyncOperation->progress() < 0.9f) {
        _fillTarget = _asyncOperation->progress();
        co_await NextFrame{};
    }
    _fillTarget = 1.0f;
    // Equality can be exact because Approach returns the target itself on its last step; with no
    // bar, BarValue gives the target and the wait ends at once.
    co_await WaitUntil{[this] { return BarValue() == _fillTarget; }};
    co_await RealSeconds{ExitFadeDuration};
    _asyncOperation->allowSceneActivation = true;
}

void StartScreen::Update() {
    if (UISlider* bar = LoadingProgressBar.get()) {
        bar->SetValue(Approach(bar->value(), _fillTarget, ProgressBarSpeed * Time::unscaledDeltaTime));
    }
    RequestInterstitialOnce();
}

void StartScreen::RequestInterstitialOnce() {
    // While no advert is ready loadAds stays false, so the next frame asks again.
    if (loadAds || !_asyncOperation || _asyncOperation->allowSceneActivation) return;
    MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads || !ads->IsInterstitialReady()) return;
    ads->ShowInterstitialAds();
    loadAds = true;
}

}  // namespace lanehop
