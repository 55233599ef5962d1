// ActiveLink: keeps another object awake exactly while this one is active, so a 3D set that only a
// panel looks at (the carousel's stage and its camera) costs nothing while the panel is down.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class ActiveLink : public Component {
public:
    // Scene data.
    Handle<GameObject> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool active);
};

}  // namespace lanehop
