// DemoAdOverlay: the demo networks' stand-in for a full-screen ad, drawn with the widget kit over
// everything: a dimmer that takes every press, the title "Advertisement", a countdown of a few seconds,
// then a close button. It counts real (unscaled) seconds, so it runs while the game is paused, and it
// outlives scene loads as a real ad would. Its one rule: it closes only once the countdown is over.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class DemoAdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 1000;  // above every page and dialog of the game
    static constexpr float kCountdownSeconds = 5.0f;

    struct Callbacks {
        std::function<void()> countdownDone;  // the ad was watched to the end
        std::function<void()> closed;
    };

    // Puts one up over everything; caption says what kind of ad it stands for.
    static DemoAdOverlay& Open(std::string_view caption, Callbacks callbacks,
                               float seconds = kCountdownSeconds);
    // Overlays up now (counted, not searched for: players of the game look every frame).
    static std::size_t OpenCount() { return open_; }

    Handle<UILabel> countdownText;
    Handle<GameObject> closeButton;  // shown once the countdown is over

    bool countdownOver() const { return over_; }
    // Whole seconds left, as the countdown shows them.
    int secondsLeft() const;
    // Ignored until the countdown is over.
    void Close();

    void Awake() override { ++open_; }
    void OnDestroy() override { --open_; }
    void Update() override;

private:
    static inline std::size_t open_ = 0;

    void Build(std::string_view caption);
    void FinishCountdown();

    Callbacks callbacks_;
    double openedAt_ = 0.0;  // unscaled time
    float seconds_ = kCountdownSeconds;
    bool over_ = false;
    bool closing_ = false;
};

}  // namespace lanehop
