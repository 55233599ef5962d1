// Equations: the easing curves of the game's tweens. Every curve maps elapsed time t, begin value b,
// total change c and duration d to a value; Ease indexes them in the order scene data stores.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"

namespace lanehop {

// Selects a curve by its position in Equations::table, so the order here and there must match, and
// inserting or moving an entry changes what stored numbers mean. After Linear, each family takes
// four places in the order In, Out, InOut, OutIn: Quad has 1 to 4, and Back has 33 to 36.
enum class Ease : std::int32_t {
    Linear = 0,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseOutInQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseOutInCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseOutInQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseOutInQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseOutInSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseOutInExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseOutInCirc,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};

// Holds only static functions and the constant table, so there is nothing to create or reset. The
// curves can be called directly or through an Ease value.
class Equations {
public:
    using EaseFunction = float (*)(float t, float b, float c, float d);
    // One linear curve plus ten families of four. It must grow with the enum and the table
    // together: a table with too few initializers would still compile and leave null pointers that
    // pass the range check in ChangeFloat.
    static constexpr std::size_t kEaseCount = 41;

    // The curves in Ease order; entry 0 (Linear) is EaseNone.
    static const std::array<EaseFunction, kEaseCount> table;

    // The curve ease at (t, b, c, d). A value outside the table eases linearly.
    static float ChangeFloat(float t, float b, float c, float d, Ease ease);
    // ChangeFloat per component; a component that comes out not a number is 0.
    static Vector3 ChangeVector(float t, const Vector3& b, const Vector3& c, float d, Ease ease);

    // Constant speed, and the fallback for unknown Ease values.
    static float EaseNone(float t, float b, float c, float d);

    // Halfway through, In has covered 0.25 of the change and Out 0.75, while InOut and OutIn are
    // both at 0.5.
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);
    static float EaseOutInQuad(float t, float b, float c, float d);

    // Halfway values are 0.125 for In and 0.875 for Out.
    static float EaseInCubic(float t, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);
    static float EaseOutInCubic(float t, float b, float c, float d);

    // Halfway values are 0.0625 for In and 0.9375 for Out.
    static float EaseInQuart(float t, float b, float c, float d);
    static float EaseOutQuart(float t, float b, float c, float d);
    static float EaseInOutQuart(float t, float b, float c, float d);
    static float EaseOutInQuart(float t, float b, float c, float d);

    // Halfway values are 0.03125 for In and 0.96875 for Out.
    static float EaseInQuint(float t, float b, float c, float d);
    static float EaseOutQuint(float t, float b, float c, float d);
    static float EaseInOutQuint(float t, float b, float c, float d);
    static float EaseOutInQuint(float t, float b, float c, float d);

    // Built from parts of a cosine or sine wave; halfway, In is at about 0.293 and Out at about
    // 0.707.
    static float EaseInSine(float t, float b, float c, float d);
    static float EaseOutSine(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);
    static float EaseOutInSine(float t, float b, float c, float d);

    // The sharpest start or stop of the smooth families: halfway, In has covered only about 0.03
    // of the change.
    static float EaseInExpo(float t, float b, float c, float d);
    static float EaseOutExpo(float t, float b, float c, float d);
    static float EaseInOutExpo(float t, float b, float c, float d);
    static float EaseOutInExpo(float t, float b, float c, float d);

    // Valid only for t within 0..d, since a square root of a negative number can arise outside it.
    static float EaseInCirc(float t, float b, float c, float d);
    static float EaseOutCirc(float t, float b, float c, float d);
    static float EaseInOutCirc(float t, float b, float c, float d);
    static float EaseOutInCirc(float t, float b, float c, float d);

    // Swings outside the range between b and b + c, so the target value must tolerate that.
    static float EaseInElastic(float t, float b, float c, float d);
    static float EaseOutElastic(float t, float b, float c, float d);
    static float EaseInOutElastic(float t, float b, float c, float d);
    static float EaseOutInElastic(float t, float b, float c, float d);

    // Leaves the range between b and b + c by about a tenth of the change.
    static float EaseInBack(float t, float b, float c, float d);
    static float EaseOutBack(float t, float b, float c, float d);
    static float EaseInOutBack(float t, float b, float c, float d);
    static float EaseOutInBack(float t, float b, float c, float d);

    // EaseOutBounce holds the formula; the other three are derived from it.
    static float EaseInBounce(float t, float b, float c, float d);
    static float EaseOutBounce(float t, float b, float c, float d);
    static float EaseInOutBounce(float t, float b, float c, float d);
    static float EaseOutInBounce(float t, float b, float c, float d);
};

}  // namespace lanehop
