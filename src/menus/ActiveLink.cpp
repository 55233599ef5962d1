/*
 * Enabling builds the target if a maker is waiting, then switches it on; disabling only switches
 * it off, so the built object is kept.
 */
#include "menus/ActiveLink.h"

#include <utility>

#include "platform/engine/World.h"

namespace lanehop {

void ActiveLink::OnEnable() {
    MakeTarget();
    Set(true);
}

void ActiveLink::OnDisable() {
    Set(false);
}

void ActiveLink::MakeTarget() {
    if (!make) return;
    const std::function<GameObject*()> makeOnce = std::move(make);
    // A moved-from std::function has no specified content, so it is emptied explicitly for the
    // test above.
    make = nullptr;
    if (target) return;
    World::BeginConstruction();
    target = makeOnce();
    World::EndConstruction();
}

void ActiveLink::Set(bool active) {
    GameObject* linked = target.get();
    if (linked && !linked->IsDestroying()) linked->SetActive(active);
}

}  // namespace lanehop
