// LegacyPanels: what the small menu handlers share: showing and hiding a panel object that may be
// missing (a missing one is skipped), and the "Click" every handled button plays.
#pragma once

#include "platform/engine/GameObject.h"

namespace lanehop {

class LegacyPanels {
public:
    static void Show(const Handle<GameObject>& panel);
    static void Hide(const Handle<GameObject>& panel);
    static void Click();
};

}  // namespace lanehop
