/*
 * Tags each widget on construction so the layout and paint walks recognise it, and looks up its
 * object's UIRect.
 */
#include "platform/ui/UIWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITags.h"

namespace lanehop {

UIWidget::UIWidget() {
    AddTypeTags(UITags::kWidget);
}

UIRect* UIWidget::rect() const {
    return UITags::Find<UIRect>(gameObject(), UITags::kRect);
}

}  // namespace lanehop
