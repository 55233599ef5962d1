/*
 * Enabling overwrites Static; destruction clears it only if it still points here.
 */
#include "menus/SameButtonTextures.h"

namespace lanehop {

void SameButtonTextures::OnEnable() {
    Static = this;
}

void SameButtonTextures::OnDestroy() {
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
