// LoadingPanel: the short loading screen a menu shows on its way into the game scene: a dark dialog
// over everything with "Loading" and its turning dots (loadingText) and the timer that loads the game
// scene afresh (LoadingMenu). Hidden until something shows it; showing it starts the load.
#pragma once

namespace lanehop {

class GameObject;

class LoadingPanel {
public:
    // A top-level dialog named name under the UI root, with a page record of that name.
    static GameObject& Build(GameObject& uiRoot, const char* name);
};

}  // namespace lanehop
