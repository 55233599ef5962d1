// Tutorials: the swipe tutorial of the first two runs. It shows one arrow at a time, waits for that
// swipe (or its arrow key), then for a throw, and hands over to the start countdown.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace lanehop {

class GameController;
class GameObject;
class UILabel;

class Tutorials : public Component {
public:
    // Shown while the stored count is at most this: on the first two runs of an installation.
    static constexpr int kShownRuns = 1;

    // Scene data.
    Handle<UILabel> swipeInfo;
    Handle<GameObject> tutorialParent;
    Handle<GameObject> hud;
    Handle<GameObject> swipeUp_Obj, swipeDown_Obj, swiperight_Obj, swipeLeft_Obj;

    // The awaited step; at most one is true. doubleTap is the closing throw.
    bool swipeRight = false, swipeLeft = false, swipeUp = false, swipeDown = false, doubleTap = false;
    bool showTuto = false;
    Handle<GameController> GCScript;

    void ActivateCountDown();

    void OnEnable() override;
    void Update() override;

private:
    void SetText(std::string_view text);
};

}  // namespace lanehop
