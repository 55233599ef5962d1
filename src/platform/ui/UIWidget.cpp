/*
 * Looks up a widget's layout rect afresh on every call, caching nothing.
 */
#include "platform/ui/UIWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

UIRect* UIWidget::rect() const {
    return gameObject().GetComponent<UIRect>();
}

}  // namespace lanehop
