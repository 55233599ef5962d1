// ShowCurrentPlayer: a display of one of several models: when it comes up it shows only the one of the
// shared scene index, which it takes from the saved "SelectedPlayer" when it is created.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class ShowCurrentPlayer : public Component {
public:
    static constexpr std::string_view kSelectedPlayer = "SelectedPlayer";

    static inline ShowCurrentPlayer* main = nullptr;

    // Scene data.
    std::vector<Handle<GameObject>> Players;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lanehop
