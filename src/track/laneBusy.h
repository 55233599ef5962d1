// laneBusy: a lane trigger volume that turns red for a moment while an obstacle passes through it.
// Nothing reads IsBusy; the lanes stay passable through the groups' blocker rule alone.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace lanehop {

class MeshRenderer;

class laneBusy : public Component {
public:
    static constexpr float kBusyTime = 0.8f;
    static constexpr float kExitHoldTime = 1.0f;

    bool IsBusy = false;
    float lastTime = 0.0f;  // seconds since the scene was loaded

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ClearBusy();

private:
    void SetColour(const Color& c);
};

}  // namespace lanehop
