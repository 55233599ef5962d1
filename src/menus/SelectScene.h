// SelectScene: the chapter map. Its camera travels along a line of chapter dioramas, one chapter a
// swipe or an arrow press; the chapter it stops on is the next run's, the shown chapter's lock panel
// says whether it is still to be bought, and a tap on the 3D scene opens the video gift or the
// dressing room. Input is read only while the map itself is on top (the menu controller's main
// screen) and never while the camera moves.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ray.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Color.h"

namespace lanehop {

class Camera;
class Material;

class SelectScene : public Component {
public:
    static constexpr float kLeftDragPixels = 20.0f;     // a longer leftward drag shows the next chapter
    static constexpr float kRightDragDivisor = 240.0f;  // a rightward drag of width / 240 shows the previous
    static constexpr int kLaunchScene = 0;

    static inline SelectScene* main = nullptr;

    bool moving = false;
    Vector2 pressendPoint{0.0f};
    Vector2 beginPoint{0.0f};
    int currentChapter = 1;
    int totalChapter = 2;
    std::vector<Handle<GameObject>> Chapters;  // read by nothing
    float betweenDistance = 0.0f;
    Handle<GameObject> LeftBtn, RightBtn;
    Handle<GameObject> LockPanel;
    std::vector<Handle<GameObject>> LockInfo;  // element k belongs to chapter k + 2
    std::vector<Handle<GameObject>> HideObj;
    std::vector<std::shared_ptr<Material>> skyboxs;
    std::vector<Color> fogColors;
    float dis = 0.0f;
    Handle<Transform> _transform;
    Vector3 position{0.0f}, targetPosition{0.0f};
    Handle<Camera> m_Camera;
    Ray ray;
    RaycastHit hit;

    void NextScene();
    void PreviousScene();
    void BackMainScene();
    void CloseLockPanel();
    void UnpdateMapState();
    void CameraMove();
    void GetVideoGiftTouch();
    void MobileUpdate();
    void WindowsUpdate();
    void OnDestory();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool InputIgnored() const;
    void BeginPress(Vector2 at);
    void EndPress(Vector2 at);
    void ShowPrevious();
    void ShowNext();
    void StartMove(const Vector3& offset);
    Routine ChangeCameraPosition(Vector3 offset);
    void Arrive();
    void ApplyLook(int index);
    bool Unlocked(int chapter) const;

    bool pressed_ = false;  // a press the map itself saw begin
};

}  // namespace lanehop
