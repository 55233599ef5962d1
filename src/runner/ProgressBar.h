// ProgressBar: the four power-up bars of the HUD are the power-ups' timers. Each frame of a run the
// bar of every active power-up drains at a rate set by its upgrade level; an empty bar ends it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class PlayerController;

class ProgressBar : public Component {
public:
    static inline ProgressBar* main = nullptr;

    Handle<UISprite> magnetProgressBar, multiplierProgressBar, flyModeProgressBar, jumpModeProgressbar;
    Handle<PlayerController> playerScript;
    int MagnetValue = 1, MultiplerValue = 1, JetpackValue = 1, DoubleJumpValue = 1;

    // Fill lost per second of game time at an upgrade level. Levels 1-3 last 8 1/3, 12.5 and 25 s;
    // higher levels last 5 s more per level, at most 60 s, so every power-up ends.
    static float DrainPerSecond(int level);

    // The instance is known from creation on, before the HUD that carries it is first shown.
    ProgressBar() { main = this; }
    ~ProgressBar() override;

    void SetPlayerScript(PlayerController* pc);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // True when the bar ran empty in this frame.
    static bool Drain(UISprite* bar, int level);
};

}  // namespace lanehop
