/*
 * Each entering collider overwrites incomingTag, and its whole object is destroyed when that tag
 * contains "Destroy".
 */
#include "track/BridgeController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace lanehop {

void BridgeController::OnTriggerEnter(Collider& other) {
    incomingTag = other.gameObject().tag;
    if (incomingTag.find("Destroy") == std::string::npos) return;
    Object::Destroy(&other.gameObject());
    Debug::Log("-------------------------------");
}

}  // namespace lanehop
