// ContinueScreen: the continue offer's page. It shows the price and the player's balance, the seconds
// the clock has left, greys the video button while no rewarded video is ready, and hands its buttons
// to the menu controller. Its one rule: when a press puts a rewarded video on screen, the HUD hears
// that a video continue is under way, so the clock cannot end the run behind the video.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class ContinueScreen : public Component {
public:
    // Scene data; each may be absent.
    Handle<UILabel> priceText;    // the price of a continue
    Handle<UILabel> balanceText;  // the coins the player has
    Handle<UILabel> secondsText;  // whole seconds left on the clock
    Handle<UISprite> clock;       // the HUD's clock sprite, read for the seconds
    Handle<UIButton> videoButton;

    // Seconds the clock needs from fill amount t to full.
    static float SecondsLeft(float t);

    void OnButton(std::string_view buttonName);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPrice();
    void ShowBalance();
    void ShowSecondsLeft();
    void ShowVideoReadiness();

    static inline const ContinueScreen* reviver_ = nullptr;  // the screen that set the video's revival
    int shownSeconds_ = -1;
    int shownBalance_ = -1;
};

}  // namespace lanehop
