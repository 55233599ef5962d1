#include "menus/CameraMove.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UISystem.h"

namespace lanehop {

namespace {
constexpr float kStep = 0.02f;  // degrees per pixel, before the speeds

// Euler angles come in [0, 360); a camera tipped up reads as a small negative pitch.
float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}
}  // namespace

float CameraMove::LimitPitch(float pitch, float min, float max) {
    if (pitch < -360.0f) pitch += 360.0f;
    if (pitch > 360.0f) pitch -= 360.0f;
    return std::clamp(pitch, min, max);
}

void CameraMove::Start() {
    const Vector3 angles = transform().eulerAngles();
    x = angles.y;
    y = Signed(angles.x);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->freezeRotation = true;
}

bool CameraMove::PointerOverUi() const {
    if (!UISystem::Current()) return false;
    if (Input::IsPointerOverGameObject()) return true;
    const Touch first = Input::GetTouch(0);
    return first.fingerId >= 0 && Input::IsPointerOverGameObject(first.fingerId);
}

// After every move of the frame, so the camera shows where its target ended up.
void CameraMove::LateUpdate() {
    if (Input::touchCount > 0 && Input::GetTouch(0).phase == TouchPhase::Began) heldByUi_ = false;
    if (PointerOverUi()) {
        // A press on a widget that then slides onto the view has no drag start of its own.
        if (Input::touchCount > 0) heldByUi_ = true;
        return;
    }
    if (Input::touchCount == 0) {
        heldByUi_ = false;
        return;
    }
    if (heldByUi_) return;
    const Touch first = Input::GetTouch(0);
    const Vector3 pointer(first.position.x, first.position.y, 0.0f);
    if (first.phase != TouchPhase::Began) {
        if (first.phase != TouchPhase::Moved) return;
        Orbit(pointer);
    }
    TouchPoint = pointer;
}

void CameraMove::Orbit(const Vector3& pointer) {
    Transform* around = target.get();
    if (!around) return;
    x += (pointer.x - TouchPoint.x) * xSpeed * kStep;
    y -= (pointer.y - TouchPoint.y) * ySpeed * kStep;
    y = LimitPitch(y, yMinLimit, yMaxLimit);
    const Quaternion rotation = Quat::Euler(y, x, 0.0f);
    TouchSet = Vector3(0.0f, 0.0f, -distance);
    transform().SetRotation(rotation);
    transform().SetPosition(around->position() + rotation * TouchSet);
}

}  // namespace lanehop
