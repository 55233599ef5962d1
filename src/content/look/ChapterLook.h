// ChapterLook: each chapter's sky gradient, fog, ambient light and sun, applied to RenderSettings.
#pragma once

#include "platform/render/Color.h"

namespace lanehop {

struct ChapterStyle {
    Color skyTop, skyHorizon, skyBottom, fog;
    float fogStart, fogEnd;
    Color ambient, sunColor;
    Vector3 sunDirection;  // the way the light travels
    Color clear;           // a camera's background where no sky is drawn
};

class ChapterLook {
public:
    static constexpr int kChapters = 4;

    // Chapter index 0..3; other values are clamped.
    static const ChapterStyle& Style(int chapter);
    // Sets the sky, fog, ambient light and sun of RenderSettings.
    static void Apply(int chapter);
};

}  // namespace lanehop
