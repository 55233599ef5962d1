// levelSelection: the older level-choice panel. A choice is recorded in levelName (which nothing
// reads) and the panel closes.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class levelSelection : public Component {
public:
    static inline std::string levelName;

    Handle<GameObject> LevelSelectionParent;

    void OnButtonClick(std::string_view ButtonName);

private:
    void Choose(std::string_view level);
};

}  // namespace lanehop
