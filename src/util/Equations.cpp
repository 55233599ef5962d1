/*
 * Computes tween values from elapsed time t, start b, total change c and duration d, and keeps no
 * state between calls. ChangeFloat picks a curve from the table by its enum value, and
 * ChangeVector calls it once per axis. Most families write out their In, Out and InOut formulas,
 * while the OutIn curves share one template that runs two half-size curves in turn. No curve
 * clamps t or tests d for zero, so t should run from 0 to d with d above 0.
 */
#include "util/Equations.h"

#include <cmath>

namespace lanehop {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr float kHalfPi = 0.5f * Mathf::PI;
// Makes the Back curves pass their end by about 10% of the change.
constexpr float kBackOvershoot = 1.70158f;
// The larger factor makes up for each half covering only c / 2, so the overshoot stays near 10% of
// the whole change.
constexpr float kBackInOutOvershoot = 2.5949094f;  // 1.70158 * 1.525

// First half: the Out curve to the middle value; second half: the In curve from there on.
template <Equations::EaseFunction Out, Equations::EaseFunction In>
float OutIn(float t, float b, float c, float d) {
    // Each half runs at double speed over half the change. With b 0, c 100 and d 10, t 2.5 becomes
    // Out(5, 0, 50, 10) and t 7.5 becomes In(5, 50, 50, 10); for Quad these give 37.5 and 62.5.
    if (t < d / 2.0f) return Out(t * 2.0f, b, c / 2.0f, d);
    return In(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// The decaying sine of the elastic curves, with the amplitude equal to the change.
float ElasticWave(float u, float d, float period) {
    // A quarter period of delay makes the wave exactly -1 at u 0, which is what lets the elastic
    // curves meet their end values there.
    const float phase = period / 4.0f;
    return std::sin((u * d - phase) * kTwoPi / period);
}

}  // namespace

// clang-format off
const std::array<Equations::EaseFunction, Equations::kEaseCount> Equations::table = {
    &EaseNone,
    &EaseInQuad,    &EaseOutQuad,    &EaseInOutQuad,    &EaseOutInQuad,
    &EaseInCubic,   &EaseOutCubic,   &EaseInOutCubic,   &EaseOutInCubic,
    &EaseInQuart,   &EaseOutQuart,   &EaseInOutQuart,   &EaseOutInQuart,
    &EaseInQuint,   &EaseOutQuint,   &EaseInOutQuint,   &EaseOutInQuint,
    &EaseInSine,    &EaseOutSine,    &EaseInOutSine,    &EaseOutInSine,
    &EaseInExpo,    &EaseOutExpo,    &EaseInOutExpo,    &EaseOutInExpo,
    &EaseInCirc,    &EaseOutCirc,    &EaseInOutCirc,    &EaseOutInCirc,
    &EaseInElastic, &EaseOutElastic, &EaseInOutElastic, &EaseOutInElastic,
    &EaseInBack,    &EaseOutBack,    &EaseInOutBack,    &EaseOutInBack,
    &EaseInBounce,  &EaseOutBounce,  &EaseInOutBounce,  &EaseOutInBounce,
};
// clang-format on

float Equations::ChangeFloat(float t, float b, float c, float d, Ease ease) {
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // rejects both ends: -1 becomes 4294967295 and eases linearly.
    const auto index = static_cast<std::uint32_t>(ease);
    const EaseFunction fn = index < kEaseCount ? table[index] : &EaseNone;
    return fn(t, b, c, d);
}

Vector3 Equations::ChangeVector(float t, const Vector3& b, const Vector3& c, float d, Ease ease) {
    Vector3 out;
    for (int axis = 0; axis < 3; ++axis) {
        const float v = ChangeFloat(t, b[axis], c[axis], d, ease);
        // With t and d both 0, EaseNone computes 0 / 0; the axis then becomes 0, not its begin
        // value. ChangeFloat itself passes such a result through.
        out[axis] = std::isnan(v) ? 0.0f : v;
    }
    return out;
}

float Equations::EaseNone(float t, float b, float c, float d) {
    // Past the end the line simply goes on: t 15 with d 10 gives b + 1.5c.
    return c * t / d + b;
}

// Quad

float Equations::EaseInQuad(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}

float Equations::EaseOutQuad(float t, float b, float c, float d) {
    t /= d;
    // With t as a fraction this is c * t * (2 - t), so halfway gives 0.75c.
    return -c * t * (t - 2.0f) + b;
}

float Equations::EaseInOutQuad(float t, float b, float c, float d) {
    // Progress now runs from 0 to 2, so the test against 1 splits the curve at half the duration.
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t + b;
    t -= 1.0f;
    // The bracket goes from -1 to -2 as t goes from 0 to 1, which carries the value from c / 2 to
    // c and joins the first half without a jump.
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + b;
}

float Equations::EaseOutInQuad(float t, float b, float c, float d) {
    return OutIn<&EaseOutQuad, &EaseInQuad>(t, b, c, d);
}

// Cubic

float Equations::EaseInCubic(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}

float Equations::EaseOutCubic(float t, float b, float c, float d) {
    // Shifted to run from -1 to 0, so that the cube plus 1 rises from 0 to 1; halfway gives 1 -
    // 0.125 = 0.875 of the change.
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}

float Equations::EaseInOutCubic(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t + b;
    // Shifts the second half to -1..0, where the cube plus 2 rises from 1 to 2 and continues from
    // c / 2.
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + b;
}

float Equations::EaseOutInCubic(float t, float b, float c, float d) {
    return OutIn<&EaseOutCubic, &EaseInCubic>(t, b, c, d);
}

// Quart

float Equations::EaseInQuart(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}

float Equations::EaseOutQuart(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    // An even power loses the sign of t, so unlike Cubic and Quint the bracket runs from 0 to -1
    // and the factor is -c.
    return -c * (t * t * t * t - 1.0f) + b;
}

float Equations::EaseInOutQuart(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t + b;
    t -= 2.0f;
    // The bracket runs from -1 to -2 here, again because the fourth power is never negative.
    return -c / 2.0f * (t * t * t * t - 2.0f) + b;
}

float Equations::EaseOutInQuart(float t, float b, float c, float d) {
    return OutIn<&EaseOutQuart, &EaseInQuart>(t, b, c, d);
}

// Quint

float Equations::EaseInQuint(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}

float Equations::EaseOutQuint(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * (t * t * t * t * t + 1.0f) + b;
}

float Equations::EaseInOutQuint(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t * t + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * t * t * t + 2.0f) + b;
}

float Equations::EaseOutInQuint(float t, float b, float c, float d) {
    return OutIn<&EaseOutQuint, &EaseInQuint>(t, b, c, d);
}

// Sine

float Equations::EaseInSine(float t, float b, float c, float d) {
    // One minus a quarter cosine wave, so halfway gives about 0.293 of the change.
    return -c * std::cos(t / d * kHalfPi) + c + b;
}

float Equations::EaseOutSine(float t, float b, float c, float d) {
    return c * std::sin(t / d * kHalfPi) + b;
}

float Equations::EaseInOutSine(float t, float b, float c, float d) {
    return -c / 2.0f * (std::cos(Mathf::PI * t / d) - 1.0f) + b;
}

float Equations::EaseOutInSine(float t, float b, float c, float d) {
    return OutIn<&EaseOutSine, &EaseInSine>(t, b, c, d);
}

// Expo: the exponential never reaches its ends, so these shift by a thousandth of the change
// and pin the exact ends where the curve starts or settles.

float Equations::EaseInExpo(float t, float b, float c, float d) {
    // Without this exit the start would fall just below b, as 2^-10 is about 0.000977 and the
    // shift takes away 0.001.
    if (t == 0.0f) return b;
    return c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b - c * 0.001f;
}

float Equations::EaseOutExpo(float t, float b, float c, float d) {
    // Without this exit the curve would end slightly beyond b + c, at about 1.00002 of the change.
    if (t == d) return b + c;
    return c * 1.001f * (1.0f - std::pow(2.0f, -10.0f * t / d)) + b;
}

float Equations::EaseInOutExpo(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    if (t == d) return b + c;
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f)) + b - c * 0.0005f;
    return c / 2.0f * 1.0005f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f))) + b;
}

float Equations::EaseOutInExpo(float t, float b, float c, float d) {
    return OutIn<&EaseOutExpo, &EaseInExpo>(t, b, c, d);
}

// Circ

float Equations::EaseInCirc(float t, float b, float c, float d) {
    t /= d;
    // Follows a quarter circle: at 0.6 of the duration the root is 0.8 and the value is b + 0.2c.
    // For t beyond d the root is of a negative number and the result is not a number.
    return -c * (std::sqrt(1.0f - t * t) - 1.0f) + b;
}

float Equations::EaseOutCirc(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * std::sqrt(1.0f - t * t) + b;
}

float Equations::EaseInOutCirc(float t, float b, float c, float d) {
    t /= d / 2.0f;
    if (t < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - t * t) - 1.0f) + b;
    t -= 2.0f;
    // The root goes from 0 to 1 over this half, so the value goes from c / 2 to c.
    return c / 2.0f * (std::sqrt(1.0f - t * t) + 1.0f) + b;
}

float Equations::EaseOutInCirc(float t, float b, float c, float d) {
    return OutIn<&EaseOutCirc, &EaseInCirc>(t, b, c, d);
}

// Elastic: period 0.3 d (0.45 d in and out), amplitude c, exact ends.

float Equations::EaseInElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float u = t / d;
    if (u == 1.0f) return b + c;
    const float v = u - 1.0f;
    // The power grows from 1/1024 to 1 as v goes from -1 to 0, so the swings widen toward the end.
    // At v 0 the wave is -1 and the outer minus turns it into +c.
    return -(c * std::pow(2.0f, 10.0f * v) * ElasticWave(v, d, d * 0.3f)) + b;
}

float Equations::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float u = t / d;
    if (u == 1.0f) return b + c;
    // At the start the wave is -1 and cancels the added c, giving b; the swings then shrink around
    // b + c.
    return c * std::pow(2.0f, -10.0f * u) * ElasticWave(u, d, d * 0.3f) + c + b;
}

float Equations::EaseInOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float u = t / (d / 2.0f);
    // Progress is doubled here, so the end is at 2 rather than 1.
    if (u == 2.0f) return b + c;
    const float period = d * 0.45f;
    const float v = u - 1.0f;
    // Both branches give b + c / 2 at v 0, where the wave is -1, so the halves meet.
    if (u < 1.0f) return -0.5f * (c * std::pow(2.0f, 10.0f * v) * ElasticWave(v, d, period)) + b;
    return c * std::pow(2.0f, -10.0f * v) * ElasticWave(v, d, period) * 0.5f + c + b;
}

float Equations::EaseOutInElastic(float t, float b, float c, float d) {
    return OutIn<&EaseOutElastic, &EaseInElastic>(t, b, c, d);
}

// Back

float Equations::EaseInBack(float t, float b, float c, float d) {
    const float s = kBackOvershoot;
    t /= d;
    // The bracket is negative until t reaches s / (s + 1), about 0.63, so the value first dips
    // below b when c is positive.
    return c * t * t * ((s + 1.0f) * t - s) + b;
}

float Equations::EaseOutBack(float t, float b, float c, float d) {
    const float s = kBackOvershoot;
    t = t / d - 1.0f;
    // The mirrored form rises past b + c and then settles back onto it.
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + b;
}

float Equations::EaseInOutBack(float t, float b, float c, float d) {
    const float s = kBackInOutOvershoot;
    t /= d / 2.0f;
    if (t < 1.0f) return c / 2.0f * (t * t * ((s + 1.0f) * t - s)) + b;
    t -= 2.0f;
    return c / 2.0f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + b;
}

float Equations::EaseOutInBack(float t, float b, float c, float d) {
    return OutIn<&EaseOutBack, &EaseInBack>(t, b, c, d);
}

// Bounce: four parabolas that touch the end value at 1/2.75, 2/2.75 and 2.5/2.75 of the duration.

float Equations::EaseOutBounce(float t, float b, float c, float d) {
    // This is 2.75 squared, so the first parabola reaches exactly 1 at t = 1 / 2.75.
    constexpr float k = 7.5625f;
    t /= d;
    if (t < 1.0f / 2.75f) return c * (k * t * t) + b;
    if (t < 2.0f / 2.75f) {
        // Centres the parabola on the middle of its span. At either edge t is 0.5 / 2.75 away, so
        // k * t * t is 0.25 and with 0.75 makes 1; the next two spans halve the width each time
        // and add 0.0625 and 0.015625 at their edges.
        t -= 1.5f / 2.75f;
        return c * (k * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (k * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (k * t * t + 0.984375f) + b;
}

float Equations::EaseInBounce(float t, float b, float c, float d) {
    // Runs the Out curve backwards in time and takes it from c. Passing 0 as the begin value keeps
    // b out of the subtraction, so it is added only once.
    return c - EaseOutBounce(d - t, 0.0f, c, d) + b;
}

float Equations::EaseInOutBounce(float t, float b, float c, float d) {
    if (t < d / 2.0f) return EaseInBounce(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    // Both halves compute the full change from 0 and then halve it; this one starts from the
    // middle value, hence the extra c * 0.5.
    return EaseOutBounce(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

float Equations::EaseOutInBounce(float t, float b, float c, float d) {
    return OutIn<&EaseOutBounce, &EaseInBounce>(t, b, c, d);
}

}  // namespace lanehop
