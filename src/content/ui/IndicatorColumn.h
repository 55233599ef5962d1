// IndicatorColumn: stacks the shown children of its object from the bottom up, a fixed step apart,
// so the power-ups running now sit together whatever order they started in.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class IndicatorColumn : public Component {
public:
    float step = 110.0f;  // reference units from one row to the next

    void LateUpdate() override;
};

}  // namespace lanehop
