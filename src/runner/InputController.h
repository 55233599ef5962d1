// InputController: turns swipes, taps, keys and on-screen buttons into runner commands while a
// run is playing. One press gives at most one swipe, recognised as soon as it is long enough.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace lanehop {

class PlayerController;

class InputController : public Component {
public:
    static inline InputController* Static = nullptr;

    Handle<PlayerController> playerScript;
    bool isJump = false;
    bool stopTutorial = false;
    float tSensitivity = 15.0f;
    float swipe_Initial_X = 0.0f, swipe_Initial_Y = 0.0f;
    float swipe_Final_X = 0.0f, swipe_Final_Y = 0.0f;
    int toucheCount = 0;  // 0 idle, 1 tracking a press, -1 this press already gave its gesture
    float present_Input_X = 0.0f, present_Input_Y = 0.0f;
    float angle = 0.0f;
    float swipe_Distance = 0.0f;
    bool swipeUp = false, swipeDown = false, swipeLeft = false, swipeRight = false;

    void RollPlayer();
    void SpaceBar_Pressed();
    void swipeDirection();
    void ThrowShuriken();
    void Down_Button_Action_Perfrom(std::string_view ButtonName);
    void UP_Button_Action_Perfrom(std::string_view ButtonName);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool RunnerAcceptsActions() const;
    void TrackPointer();
};

}  // namespace lanehop
