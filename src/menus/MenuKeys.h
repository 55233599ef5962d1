// MenuKeys: the keys at the end of a run while the end screen has no buttons of its own: Space,
// Return or a click plays again and Escape goes home to the main menu ("Home"). Once the end screen
// holds its buttons they answer the keys, and this stays quiet. The main menu needs nothing here:
// its Play button holds the focus (Return, Space, pad A) and its panels take the back key.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class MainMenuScreens;

class MenuKeys : public Component {
public:
    void Update() override;

    // The end screen's page holds buttons, shown or not.
    static bool EndScreenHasButtons();

private:
    void OnRunEnded(MainMenuScreens& menu);
};

}  // namespace lanehop
