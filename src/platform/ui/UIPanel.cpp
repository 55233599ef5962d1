/*
 * Finds the panel an object belongs to by climbing its transform parents, using the tag set at
 * construction.
 */
#include "platform/ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UITags.h"

namespace lanehop {

UIPanel::UIPanel() {
    AddTypeTags(UITags::kPanel);
}

UIPanel* UIPanel::Of(const GameObject& object) {
    // Starts at the object itself and passes over disabled panels.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        UIPanel* panel = UITags::Find<UIPanel>(t->gameObject(), UITags::kPanel);
        if (panel && panel->enabled()) return panel;
    }
    return nullptr;
}

}  // namespace lanehop
