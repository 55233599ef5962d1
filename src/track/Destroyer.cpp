/*
 * An earlier sighting, kept in a flag, decides whether leaving view schedules removal.
 */
#include "track/Destroyer.h"

#include "platform/engine/GameObject.h"

namespace lanehop {

void Destroyer::OnBecameVisible() {
    isObjDestoy = true;
}

void Destroyer::OnBecameInvisible() {
    if (isObjDestoy) Object::Destroy(&gameObject(), kDestroyDelay);
}

}  // namespace lanehop
