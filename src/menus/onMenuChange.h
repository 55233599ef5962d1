// onMenuChange: a marker scene data puts on a menu, naming the object that menu opens with. It does
// nothing when enabled; it keeps the reference for the menus that come to want it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class onMenuChange : public Component {
public:
    Handle<GameObject> firstObject;  // scene data

    void OnEnable() override;
};

}  // namespace lanehop
