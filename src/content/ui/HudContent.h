// HudContent: the widgets of the in-run HUD on the portrait reference canvas, for a phone held upright:
// coins top left, distance top centre, multiplier and pause top right, the running power-ups with
// their draining bars bottom left, the throw button bottom right and the pop-ups in between; and the
// paused page, a page of its own shown over the HUD. Every text has an outline so it reads over the
// 3D view.
#pragma once

namespace lanehop {

class GameObject;
class ProgressBar;
class Vex_IngameUiControl;

class HudContent {
public:
    // Builds the widgets under hud (the HUD) and the paused page into pausePanel (its page's panel),
    // and hands them to the HUD, its bars and its buttons.
    static void Build(GameObject& hud, GameObject& pausePanel, Vex_IngameUiControl& ui, ProgressBar& bars);
};

}  // namespace lanehop
