// HudButtons: the HUD's own buttons and keys. "Throw" throws a projectile as soon as it is pressed;
// "Pause" (or Escape, or P) stops the run (time scale 0) and shows the paused page over the HUD,
// whose "NoGiveUp" (or Escape, or P again) goes back to the HUD at the time scale the run had. Names
// it does not know, the paused page's "Home" among them, go on to the menu controller.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"

namespace lanehop {

class HudButtons : public Component {
public:
    // Scene data.
    Handle<UIButton> throwButton;
    Handle<GameObject> pausePage;  // the paused page's panel, with a dispatcher of its own

    void OnButton(std::string_view buttonName);
    void Throw();
    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool paused_ = false;
    float resumeTimeScale_ = 1.0f;
};

}  // namespace lanehop
