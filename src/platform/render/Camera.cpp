/*
 * Keeps a list of the cameras that have woken and converts between world space and screen pixels.
 * Matrices are rebuilt from the transform, the lens fields and the screen size on each call, so
 * changes to them take effect at once. Projection and its inverse share the same clamped field of
 * view and aspect, which keeps them in agreement.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}

float ClampedFov(float fov) {
    // At 0 or 180 degrees the tangent behind the projection becomes zero or unbounded.
    return std::clamp(fov, 0.01f, 179.9f);
}
}  // namespace

Camera::~Camera() {
    // A camera that never woke isn't in the list.
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Camera::Awake() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

Camera* Camera::main() {
    for (Camera* c : Registry()) {
        if (!c->IsDestroying() && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

float Camera::aspect() const {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

// Inverts position and rotation only; the object's scale is left out, and ScreenToWorldPoint
// leaves it out too.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Matrix4x4 cameraToWorld =
        glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    // Left-handed: view-space +z is forward, so screen x grows with world x for a camera looking along +z.
    return glm::perspectiveLH_NO(glm::radians(ClampedFov(fieldOfView)), aspect(), nearClipPlane,
                                 farClipPlane);
}

Frustum Camera::frustum() const {
    return Frustum::FromMatrix(projectionMatrix() * worldToCameraMatrix());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // Avoids dividing by zero in the camera's own plane. Points behind keep a negative w and come
    // out mirrored, so check that the returned z is positive before using x and y.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return Vector3((clip.x / w * 0.5f + 0.5f) * Screen::width, (clip.y / w * 0.5f + 0.5f) * Screen::height,
                   view.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    // A second point one unit deeper on the same pixel gives the direction.
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane + 1.0f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float ndcX = Screen::width > 0 ? screen.x / Screen::width * 2.0f - 1.0f : 0.0f;
    const float ndcY = Screen::height > 0 ? screen.y / Screen::height * 2.0f - 1.0f : 0.0f;
    // Half the view height at depth 1. At 60 degrees and depth 10 the screen's top edge lies about
    // 5.77 above the centre.
    const float halfHeight = std::tan(glm::radians(ClampedFov(fieldOfView)) * 0.5f);
    const Vector3 local(ndcX * halfHeight * aspect() * screen.z, ndcY * halfHeight * screen.z, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

}  // namespace lanehop
