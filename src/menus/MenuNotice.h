// MenuNotice: a short line shown over the menu for a moment ("Link copied"), then faded away. The
// notice's card is shown and hidden; this component sits on the card's holder, which stays active.
// It runs on real time, so it also goes away over a paused screen.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class MenuNotice : public Component {
public:
    // Scene data.
    Handle<GameObject> card;
    Handle<UILabel> label;
    float showFor = 1.6f;  // real seconds at full strength
    float fadeFor = 0.4f;  // real seconds of fading out after that

    void Show(std::string_view text);
    bool shown() const;

    void Update() override;

private:
    void SetAlpha(float alpha);

    float shownAt_ = 0.0f;
};

}  // namespace lanehop
