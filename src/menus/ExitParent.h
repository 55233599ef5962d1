// ExitParent: the older "leave the game?" panel: Yes quits, No returns to the main menu.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class ExitParent : public Component {
public:
    Handle<GameObject> exitParent, mainMenuParent, totalCoinsParent;

    void OnButtonClick(std::string_view ButtonName);
};

}  // namespace lanehop
