#include "content/CameraRig.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "runner/CameraAdjust.h"
#include "runner/cullFixer.h"
#include "runner/rotateCameraOnAcceleration.h"

namespace lanehop {

void CameraRig::AddView(GameObject& camera) {
    auto& view = camera.AddComponent<Camera>();
    view.fieldOfView = kFieldOfView;
    view.nearClipPlane = 0.3f;
    view.farClipPlane = kFar;
    camera.AddComponent<cullFixer>();
    // The sky is drawn by the renderer behind everything, so there is no background object to
    // stretch: the aspect check runs with its scaling off.
    auto& aspect = camera.AddComponent<CameraAdjust>();
    aspect.IsSetBg = false;
}

GameObject& CameraRig::AddSway(const Vector3& pivot) {
    GameObject* sway = GameObject::Create("CameraSway");
    sway->transform().SetPosition(pivot);
    sway->AddComponent<rotateCameraOnAcceleration>();
    return *sway;
}

}  // namespace lanehop
