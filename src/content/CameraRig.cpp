#include "content/CameraRig.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "runner/cullFixer.h"

namespace lanehop {

void CameraRig::AddView(GameObject& camera) {
    auto& view = camera.AddComponent<Camera>();
    view.fieldOfView = kFieldOfView;
    view.nearClipPlane = 0.3f;
    view.farClipPlane = kFar;
    camera.AddComponent<cullFixer>();
}

}  // namespace lanehop
