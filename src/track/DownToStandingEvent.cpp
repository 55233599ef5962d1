/*
 * Registers an empty handler under the event's name, so the message finds a receiver.
 */
#include "track/DownToStandingEvent.h"

namespace lanehop {

void DownToStandingEvent::Awake() {
    RegisterMessage("playerisNowOutOfBendDown", &DownToStandingEvent::playerisNowOutOfBendDown);
}

void DownToStandingEvent::playerisNowOutOfBendDown() {}

}  // namespace lanehop
