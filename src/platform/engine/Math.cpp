/*
 * Rotation and angle helpers over glm that speak degrees outside and radians inside. Euler and
 * ToEuler share one axis order and must change together, while RotateTowards rests on Angle and
 * LerpAngle on DeltaAngle, so both turn the short way round.
 */
#include "platform/engine/Math.h"

#include <cmath>

namespace lanehop {

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero test keeps the division below defined even for a negative maxDelta. Going from
    // (0,0,0) to (0,0,10) with maxDelta 4 gives (0,0,4).
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Quaternion Quat::Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Rounding could leave a tiny negative angle just under a full turn: -0.0001 becomes 359.9999
    // and then 0, while -90 gives 270.
    if (r >= 359.9995f) r = 0.0f;
    return r;
}
}  // namespace

Vector3 Quat::ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; element m[2][1] (row 1, col 2) = -sin(x).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 pairs carry a factor cos(x), which vanishes near 90 degrees; the other branch
    // takes over within about 0.26 degrees of it.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all yaw/roll into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so world z stands in, and x if
    // forward lies along z too.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = Mathf::Clamp(d, 0.0f, 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference is -340, which folds to 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: going from 350 to 10 with t = 1 gives 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace lanehop
