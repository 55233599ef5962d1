// buyPOPUP: the carousel's purchase question. "YES" buys the shown ninja for PlayerCost and turns its
// action button to Run; "NO" and the back key go back to the carousel. A purchase is granted only
// together with its coins: when the wallet cannot take them, nothing is bought.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class buyPOPUP : public Component {
public:
    // Scene data.
    Handle<GameObject> PlayerSelectionMenuParent, buyPopUpMenuParent, SelectBtn, BuyBtn;
    Handle<UILabel> costText;  // the price on the question, where the layout has one

    static inline int PlayerCost = 0;  // set by the carousel before the question opens

    // "YES" and "NO"; other names do nothing.
    void OnButtonClick(std::string_view ButtonName);

    void OnEnable() override;
    void Update() override;

private:
    void Yes();
    void No();
    bool TakeCoins() const;
    void BackToCarousel();
};

}  // namespace lanehop
