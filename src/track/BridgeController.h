// BridgeController: a trigger on a bridge that notes the tag of whatever enters and removes
// objects tagged for removal ("Destroy" in the tag).
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace lanehop {

class BridgeController : public Component {
public:
    std::string incomingTag;  // tag of the last collider that entered

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lanehop
