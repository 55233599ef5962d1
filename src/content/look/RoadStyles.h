// RoadStyles: the four chapters' road tiles in one table, so their surfaces and markings are tuned
// side by side rather than in four scenery files.
#pragma once

#include "content/look/LookKit.h"

namespace lanehop {

class RoadStyles {
public:
    // Chapter index 0..3 (city, desert, forest, bike); other values are clamped.
    static const RoadStyle& Of(int chapter);
};

}  // namespace lanehop
