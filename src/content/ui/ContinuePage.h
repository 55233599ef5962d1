// ContinuePage: the continue offer (its clock filling round the seconds left, the price with a coin,
// the balance, the video button and a close button) and the not-enough-coins page shown over it, for
// a phone held upright; both fit the reference canvas, so they hold on a landscape window too.
#pragma once

namespace lanehop {

class GameObject;
class Vex_IngameUiControl;

class ContinuePage {
public:
    static constexpr float kPulse = 0.05f;  // the clock grows by this much at each second's beat

    // Fills the offer's panel and hands the clock to the HUD.
    static void Build(GameObject& panel, Vex_IngameUiControl& ui);
    static void BuildNoCoins(GameObject& panel);
};

}  // namespace lanehop
