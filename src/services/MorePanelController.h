// MorePanelController: the simple cross-promotion panel: eight numbered buttons, each opening the
// store page of one of this build's apps. A button sends its number as text; anything but "1" to "8"
// opens nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class MorePanelController : public Component {
public:
    Handle<GameObject> MorePanel;
    std::string link;  // the last store link opened

    void OpenMorePanel();
    void closeMorePanel();
    void clickPanelContent(std::string_view name);
    void openMarket(std::string_view package);
};

}  // namespace lanehop
