// CreditsMenu: the credits panel; Back returns to the main menu.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class CreditsMenu : public Component {
public:
    Handle<GameObject> CreditsMenuParent, MainMenuParent;

    void OnButtonClick(std::string_view ButtonName);
};

}  // namespace lanehop
