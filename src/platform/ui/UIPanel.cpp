/*
 * Finds the panel answering for an object by climbing from the object itself, passing over
 * disabled panels on the way.
 */
#include "platform/ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace lanehop {

UIPanel* UIPanel::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        UIPanel* panel = t->gameObject().GetComponent<UIPanel>();
        if (panel && panel->enabled()) return panel;
    }
    return nullptr;
}

}  // namespace lanehop
