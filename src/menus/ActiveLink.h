// ActiveLink: keeps another object awake exactly while this one is active, so a 3D set that only a
// panel looks at (the carousel's stage and its camera) costs nothing while the panel is down. The
// set may be made the first time it is woken rather than with the scene: a player who never opens
// the panel never has it in memory.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class ActiveLink : public Component {
public:
    // Scene data.
    Handle<GameObject> target;
    // Makes the target, switched off, when it is first woken and none was given; called once. It
    // runs inside a construction, so the target's hooks wait, as those of a set made with the scene
    // do, until it is switched on.
    std::function<GameObject*()> make;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeTarget();
    void Set(bool active);
};

}  // namespace lanehop
