// BeatDistance: a menu label of the distance to beat, the best so far rounded up. It reads the store
// each time it is shown.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"

namespace lanehop {

class BeatDistance : public Component {
public:
    // Scene data.
    Handle<UILabel> DistanceLabel;

    void UpdateDistance();

    void OnEnable() override;
};

}  // namespace lanehop
