// MenuFocus: keeps the keyboard and pad focus on a screen's main button (Play on the main menu), so
// Return or pad A presses it without a first arrow press. It gives the focus back whenever no widget
// shows it and none of the dialogs listed is up; while one is, the dialog's own buttons have it.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UISelectable.h"

namespace lanehop {

class MenuFocus : public Component {
public:
    // Scene data.
    Handle<UISelectable> target;
    std::vector<Handle<GameObject>> dialogs;

    void Update() override;

private:
    bool DialogUp() const;
};

}  // namespace lanehop
