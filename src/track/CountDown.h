// CountDown: the start countdown, a textured quad that punches through four pictures. When it goes
// away it shows the HUD and tells the run controller to start its obstacle schedule.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace lanehop {

class GameController;
class GameObject;
class MeshRenderer;
class Texture;

class CountDown : public Component {
public:
    static constexpr int kSteps = 4;
    static constexpr float kGoneDelay = 0.1f;

    // Scene data.
    std::vector<std::shared_ptr<Texture>> CountDownTextures;  // the pictures shown in turn
    Handle<GameObject> hudParent;
    // Length of one punch cycle of the quad, in game time: each cycle ends in the next step. Like
    // an animation it runs only while the quad is shown. 0 leaves the steps to an outside driver
    // calling "tweenPunch".
    float punchCycle = 1.0f;

    Handle<GameController> gameControllerScript;
    int i = 0;

    void tweenPunch();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine PunchCycles();
    void FindRunController();
    void ShowPicture(int step);

    void StartCycles();

    Handle<MeshRenderer> quad_;
    RoutineId cycles_ = 0;
};

}  // namespace lanehop
