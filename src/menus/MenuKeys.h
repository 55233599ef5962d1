// MenuKeys: keyboard and click access to the main menu's Play and to the end of a run, so the desktop
// game can be played before the menus' on-screen buttons exist. On the main menu Space, Return or a
// click plays and Escape quits; once a run has ended Space, Return or a click plays again and Escape
// goes home to the main menu ("Home"). During a run it leaves every key to the HUD.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class MainMenuScreens;

class MenuKeys : public Component {
public:
    void Update() override;

private:
    void OnRunEnded(MainMenuScreens& menu);
};

}  // namespace lanehop
