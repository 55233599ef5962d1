// DownToStandingEvent: the receiver of the runner model's "playerisNowOutOfBendDown" event at the
// end of a roll. The event carries nothing the game needs; the receiver keeps the name answered.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class DownToStandingEvent : public Component {
public:
    void Awake() override;
    void playerisNowOutOfBendDown();
};

}  // namespace lanehop
