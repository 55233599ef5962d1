// Camera: a perspective view along the object's +z (x right, y up on screen, unmirrored). Before
// culling its object's components get OnPreCull, before drawing OnPreRender; both may change the
// field of view, and culling uses the value OnPreCull leaves.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/render/Color.h"
#include "platform/render/Frustum.h"

namespace lanehop {

class Camera final : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth };

    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Colors::FromHex(0x31445A);
    ClearFlags clearFlags = ClearFlags::Skybox;
    float depth = 0.0f;  // cameras draw in increasing depth

    // The first active and enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Live cameras in creation order, enabled or not.
    static const std::vector<Camera*>& allCameras();

    // Screen width over height.
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Frustum frustum() const;

    // Pixels from the bottom-left corner; z is the depth ahead of the camera in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through a pixel (z of the point is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    void Awake() override;

private:
    bool registered_ = false;
};

}  // namespace lanehop
