// CountdownSprite: draws the start countdown on the widget kit. The countdown swaps the picture on
// its quad's material and sets its own scale at each step; this shows that picture as a sprite over
// the run, punched in from larger at every step and faded out just before the next.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class CountDown;
class MeshRenderer;
class UIRect;
class UISprite;

class CountdownSprite : public Component {
public:
    static constexpr float kFullScale = 6.0f;  // the countdown's scale for a digit: shown at the rect's size

    Handle<CountDown> countdown;
    Handle<MeshRenderer> quad;
    Handle<UISprite> picture;
    Handle<UIRect> rect;
    float punch = 0.55f;   // extra size at the moment of a step
    float settle = 0.35f;  // game seconds the punch takes to settle
    float fade = 0.2f;     // game seconds of fade-out before the next step

    void LateUpdate() override;

    // The size factor age game seconds after a step: 1 + punch at once, a small bounce, then 1.
    float PunchAt(float age) const;

private:
    int step_ = -1;
    float age_ = 0.0f;
};

}  // namespace lanehop
