// BestDistance: a menu label of the best distance, with the bought score multiplier beside it. It
// reads the store each time it is shown, and rounds the best up, as the menus always show it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class BestDistance : public Component {
public:
    // Scene data.
    Handle<UILabel> DistanceLabel;
    Handle<UILabel> ScoreAddition;  // may be absent

    void UpdateDistance();

    void OnEnable() override;
};

}  // namespace lanehop
