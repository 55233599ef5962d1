/*
 * Publishes the awake instance class-wide; destruction clears the pointer only if it still points
 * here.
 */
#include "track/ObjectContainer.h"

namespace lanehop {

void ObjectContainer::Awake() {
    Static = this;
}

void ObjectContainer::OnDestroy() {
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
