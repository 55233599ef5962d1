/*
 * Adds a sine offset of the elapsed time to the yaw read at start, and writes the sum as the local
 * rotation.
 */
#include "menus/Turntable.h"

#include <cmath>
#include <numbers>

namespace lanehop {

float Turntable::YawAt(float seconds) const {
    if (period <= 0.0f) return 0.0f;
    // With the defaults, 2.5 seconds is a quarter period: the sine is 1 and the offset 35 degrees.
    return swing * std::sin(2.0f * std::numbers::pi_v<float> * seconds / period);
}

void Turntable::Start() {
    startYaw_ = transform().localEulerAngles().y;
}

void Turntable::Update() {
    elapsed_ += Time::deltaTime;
    transform().SetLocalEulerAngles(Vector3(0.0f, startYaw_ + YawAt(elapsed_), 0.0f));
}

}  // namespace lanehop
