// MenuKeys: keyboard and click access to the main menu's Play, so the desktop game can be started
// before the menu's on-screen buttons exist. Escape on the main menu quits.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class MenuKeys : public Component {
public:
    void Update() override;
};

}  // namespace lanehop
