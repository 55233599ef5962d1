// HudContent: the widgets of the in-run HUD on the portrait reference canvas, for a phone held upright:
// coins top left, distance top centre, multiplier and pause top right, the running power-ups with
// their draining bars bottom left, the throw button bottom right, the pop-ups in between, and the
// paused page over everything. Every text has an outline so it reads over the 3D view.
#pragma once

namespace lanehop {

class GameObject;
class ProgressBar;
class Vex_IngameUiControl;

class HudContent {
public:
    // Builds the widgets under hud (the HUD panel) and hands them to the HUD, its bars and its buttons.
    static void Build(GameObject& hud, Vex_IngameUiControl& ui, ProgressBar& bars);
};

}  // namespace lanehop
