// UnsufficentCoinsMenu: the menu's generic not-enough-coins note; "Ok" closes it onto the main menu.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class UnsufficentCoinsMenu : public Component {
public:
    // Scene data.
    Handle<GameObject> MainPanel, UnsufficentMenu;

    // "Ok"; other names do nothing.
    void OnButtonClick(std::string_view ButtonName);
};

}  // namespace lanehop
