// UIButton: a pressable widget. It delivers its object's name to whoever listens and shows its
// normal sprite while not pressed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class UIButton : public Component {
public:
    std::string normalSprite;
    std::function<void(std::string_view buttonName)> onClick;

    void Click() {
        if (onClick) onClick(gameObject().name);
    }
};

}  // namespace lanehop
