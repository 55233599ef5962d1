/*
 * Marks a lane as busy when an obstacle enters its trigger, and clears the mark by a delayed
 * message. The flag and the colour are set together on entry, but an exit can change only the
 * colour.
 */
#include "track/laneBusy.h"

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

namespace {
bool IsObstacle(const Collider& other) {
    // Matches any tag that contains the word, not just an equal one.
    return std::string_view(other.gameObject().tag).find("Obstacle") != std::string_view::npos;
}
}  // namespace

void laneBusy::Awake() {
    RegisterMessage("ClearBusy", &laneBusy::ClearBusy);
    // The marker colours its own copy, so markers that share a material do not turn red together.
    if (MeshRenderer* r = GetComponent<MeshRenderer>(); r && r->material()) {
        r->materials[0] = r->material()->Clone();
    }
}

void laneBusy::OnEnable() {
    if (MeshRenderer* r = GetComponent<MeshRenderer>()) r->setEnabled(false);
}

void laneBusy::OnTriggerEnter(Collider& other) {
    if (!IsObstacle(other)) return;
    IsBusy = true;
    SetColour(Colors::red);
    lastTime = Time::timeSinceLevelLoad;
    Invoke("ClearBusy", kBusyTime);
}

void laneBusy::OnTriggerExit(Collider& other) {
    if (!IsObstacle(other)) return;
    // An exit 0.3 s after entry leaves the red to ClearBusy, which is due at 0.8 s; an exit after
    // 1.2 s whitens the marker here.
    if (Time::timeSinceLevelLoad - lastTime > kExitHoldTime) SetColour(Colors::white);
}

void laneBusy::ClearBusy() {
    SetColour(Colors::white);
    IsBusy = false;
}

void laneBusy::SetColour(const Color& c) {
    MeshRenderer* r = GetComponent<MeshRenderer>();
    if (r && r->material()) r->material()->color = c;
}

}  // namespace lanehop
