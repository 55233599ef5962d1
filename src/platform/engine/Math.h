// Math: the engine's vector and rotation names over glm, with the game's conventions
// (+z forward, +x right, +y up; Euler angles in degrees applied z, then x, then y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lanehop {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};

inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
// Rotation by Euler angles in degrees: first about z, then x, then y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) {
    return Euler(e.x, e.y, e.z);
}
// Euler angles in degrees, each in [0, 360), matching Euler().
Vector3 ToEuler(const Quaternion& q);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (target - current <= maxDelta && current - target <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Angle difference in degrees folded into (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
}  // namespace Mathf

}  // namespace lanehop
