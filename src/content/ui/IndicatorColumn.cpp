/*
 * Sets offset.y of the active children in order from 0, so with a step of 110 and the second of
 * three hidden, the others sit at 0 and 110.
 */
#include "content/ui/IndicatorColumn.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

void IndicatorColumn::LateUpdate() {
    float y = 0.0f;
    const GameObject& column = gameObject();
    for (std::size_t i = 0; i < column.childObjectCount(); ++i) {
        GameObject& row = column.childObject(i);
        if (!row.activeSelf()) continue;
        if (UIRect* rect = row.GetComponent<UIRect>()) rect->offset.y = y;
        y += step;
    }
}

}  // namespace lanehop
