// RunEndContent: what a run ends on: the continue offer, the not-enough-coins page of a run and the
// end screen, built into their pages of the game scene.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class GameObject;
class Vex_IngameUiControl;

class RunEndContent {
public:
    // Fills the run-end pages of the game scene; hud is the HUD's object, ui its controller.
    static void Build(const PageTables::Built& pages, GameObject& hud, Vex_IngameUiControl& ui);
};

}  // namespace lanehop
