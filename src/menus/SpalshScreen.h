// SpalshScreen: the launch scene's splash. The logo fades in and, after a second or at the first
// touch, the loading scene (build index 1) takes over; the back key quits. Its one rule: the screen
// stays awake while it shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class SpalshScreen : public Component {
public:
    // Share of the remaining fade the logo covers per second: most of the way in a third of a second.
    static constexpr float kFadeRate = 8.0f;
    static constexpr float kStayTime = 1.0f;
    static constexpr int kNextScene = 1;

    Color c{1.0f, 1.0f, 1.0f, 0.0f};
    Handle<UISprite> logo;
    float alphaValue = 0.0f;  // 0..1, the logo's opacity

    void loadMenuLevel();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FadeLogo();
};

}  // namespace lanehop
