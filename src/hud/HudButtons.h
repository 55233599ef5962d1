// HudButtons: the HUD's own buttons. "Throw" throws a projectile as soon as it is pressed; "Pause"
// stops the run (time scale 0) and shows the paused page, whose "NoGiveUp" button goes on at the
// time scale the run had. Its object's panel sends it the names of the HUD's buttons.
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
    Handle<GameObject> pausePage;

    void OnButton(std::string_view buttonName);
    void Throw();
    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    void Awake() override;
    void OnDisable() override;

private:
    bool paused_ = false;
    float resumeTimeScale_ = 1.0f;
};

}  // namespace lanehop
