// ControlSelection: the older control-choice panel. Either mode goes on to the loading panel (the
// choice is not kept); Back returns to the level choice.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class ControlSelection : public Component {
public:
    Handle<GameObject> LoadingMenuParent, LevelSelectionParent, ControlSelectionParent, TotalCoinsParent;

    void OnButtonClic(std::string_view ButtonName);
};

}  // namespace lanehop
