// obstacleWeight: a weight tag on obstacle templates; kept as content vocabulary, nothing reads it.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class obstacleWeight : public Component {
public:
    int weight = 1;
};

}  // namespace lanehop
