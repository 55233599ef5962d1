/*
 * Eases a global shader vector toward one of two bends that take turns. Awake registers the names
 * that Invoke later calls, Start picks the first bend, and Update moves and publishes the vector.
 */
#include "track/curverSetter.h"

#include "platform/render/Shader.h"

namespace lanehop {

namespace {
constexpr const char* kOffsetGlobal = "_Offset";

Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
    const Vector4 d = target - current;
    const float distance = glm::length(d);
    // Also catches a distance of 0, which would otherwise divide by zero below.
    if (distance <= maxDelta) return target;
    return current + d * (maxDelta / distance);
}
}  // namespace

void curverSetter::Awake() {
    RegisterMessage("CurveRight", &curverSetter::CurveRight);
    RegisterMessage("CurveLeft", &curverSetter::CurveLeft);
}

void curverSetter::Start() {
    CurveRight();
}

void curverSetter::Update() {
    // A full swing from 18 to -18 covers 36 units, so it takes 900 frames.
    curveOffsetValues = MoveTowards(curveOffsetValues, targetCurveVector, kStepPerFrame);
    Shader::SetGlobalVector(kOffsetGlobal, curveOffsetValues);
}

void curverSetter::OnDisable() {
    Shader::SetGlobalVector(kOffsetGlobal, Vector4(0.0f));
}

void curverSetter::CurveRight() {
    targetCurveVector = kRightBend;
    Invoke("CurveLeft", kSwingSeconds);
}

void curverSetter::CurveLeft() {
    targetCurveVector = kLeftBend;
    Invoke("CurveRight", kSwingSeconds);
}

}  // namespace lanehop
