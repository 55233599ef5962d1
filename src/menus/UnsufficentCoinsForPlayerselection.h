// UnsufficentCoinsForPlayerselection: the carousel's not-enough-coins note; "ok" closes it onto the
// main menu.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class UnsufficentCoinsForPlayerselection : public Component {
public:
    // Scene data.
    Handle<GameObject> UnsufficentCoinsForPlayerselectionMenu, MainPanel;

    // "ok"; other names do nothing.
    void OnButtonClick(std::string_view ButtonName);
};

}  // namespace lanehop
