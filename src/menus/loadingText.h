// loadingText: a label that shows the texts of TextArray in turn, speed texts a second, and starts
// over after the last. Its one rule: the shown text is the one nearest the running index, a half
// going to the even neighbour.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class loadingText : public Component {
public:
    Handle<UILabel> loading;
    std::vector<std::string> TextArray;
    float index = 0.0f;
    float speed = 5.0f;  // texts per second

    void Update() override;
};

}  // namespace lanehop
