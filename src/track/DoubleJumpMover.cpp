#include "track/DoubleJumpMover.h"

#include <string>

#include "menus/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "runner/InputController.h"
#include "runner/PlayerController.h"

namespace lanehop {

namespace {
constexpr int kPadTrigger = Animator::StringToHash("DoubleJumpTrigger");

bool Launches(const std::string& tag) {
    return tag.find("Player") != std::string::npos || tag.find("coinTrigger") != std::string::npos;
}
}  // namespace

// The runner and its coin trigger can enter in the same physics step, after the first has
// already switched the collider off: the second is ignored.
bool DoubleJumpMover::Armed() const {
    const Collider* own = GetComponent<Collider>();
    return !own || own->enabled();
}

void DoubleJumpMover::OnTriggerEnter(Collider& other) {
    if (!Armed() || !Launches(other.gameObject().tag)) return;
    if (Animator* a = DoubleJumpTriggerAnim.get()) a->SetTrigger(kPadTrigger);
    PlayerController::doubleJump = true;
    if (InputController* in = InputController::Static) in->isJump = true;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("jumpTrigger");
    if (Collider* own = GetComponent<Collider>()) own->setEnabled(false);
}

}  // namespace lanehop
