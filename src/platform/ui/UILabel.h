// UILabel: a text widget. The widget kit draws it; game code only sets its text.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace lanehop {

class UILabel : public Component {
public:
    std::string text;
};

}  // namespace lanehop
