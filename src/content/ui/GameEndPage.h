// GameEndPage: the end screen of a run for a phone held upright: the distance counted up large, the
// coins and the best distance under it, the "new best" badge, and Play Again and Home. It fits the
// reference canvas, so it holds on a landscape window too.
#pragma once

namespace lanehop {

class GameEnd;
class GameObject;
class Vex_IngameUiControl;

class GameEndPage {
public:
    // Fills the end screen's panel with its GameEnd and hands the panel to the HUD.
    static GameEnd& Build(GameObject& panel, Vex_IngameUiControl& ui);
};

}  // namespace lanehop
