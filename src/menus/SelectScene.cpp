/*
 * Turns presses on the chapter map into camera steps or taps. Update drops input the map should
 * not see, then a press and its release run through BeginPress and EndPress to CameraMove, which
 * picks a step back, a step forward or a tap. A step changes currentChapter at once, refreshes the
 * lock display and starts the camera coroutine; Arrive then ends the move and sets the next run
 * and the look. currentChapter counts from 1, while GameData::CurrentScenePlayer and the look
 * lists count from 0.
 */
#include "menus/SelectScene.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "menus/MainMenuScreens.h"
#include "menus/SoundController.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UISystem.h"

namespace lanehop {

namespace {
using MenuScreen = MainMenuScreens::MenuScreens;

void SetActive(Handle<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void SelectScene::Awake() {
    main = this;
}

// A newer instance may already have taken main, so only its own registration is cleared.
void SelectScene::OnDestroy() {
    if (main == this) main = nullptr;
}

// Opening the map: chapter 1 is always open; a replay comes back to the chapter it left.
void SelectScene::Start() {
    PrefsStore::SetInt(PrefsKeys::Chapter(1), 1);
    m_Camera = GetComponent<Camera>();
    _transform = &transform();
    // Without a replay the run is reset to the first chapter, and camera, arrows and look stay as
    // the scene has them.
    if (!GameData::PlayAgain) {
        GameData::CurrentScenePlayer = 0;
        return;
    }
    const int index = GameData::CurrentScenePlayer;
    const Vector3 step = Vec3::forward * betweenDistance;
    if (index == 0) {
        SetActive(LeftBtn, false);
        SetActive(RightBtn, true);
    } else if (index == 1 || index == 2) {
        // The scene's camera position is taken as chapter 1, so index 2 moves two steps forward
        // and ends as chapter 3.
        transform().SetPosition(transform().position() + step * static_cast<float>(index));
        SetActive(LeftBtn, true);
        SetActive(RightBtn, true);
    } else if (index == 3) {
        transform().SetPosition(transform().position() + step * 3.0f);
        SetActive(LeftBtn, true);
    }
    ApplyLook(index);
    currentChapter = index + 1;
}

void SelectScene::Update() {
    if (InputIgnored()) return;
    if (Application::platform == RuntimePlatform::Android) {
        MobileUpdate();
    } else {
        WindowsUpdate();
    }
}

// The map answers only while it is on top: not paused, no page over it, no widget under the pointer.
bool SelectScene::InputIgnored() const {
    if (Time::timeScale == 0.0f) return true;
    if (MainMenuScreens::currentScreen != MenuScreen::MainMenu) return true;
    if (!UISystem::Current()) return true;
    if (Input::IsPointerOverGameObject()) return true;
    const Touch first = Input::GetTouch(0);
    // The touch is tested by its own finger id as well as the pointer; a negative id skips that
    // test.
    return first.fingerId >= 0 && Input::IsPointerOverGameObject(first.fingerId);
}

void SelectScene::WindowsUpdate() {
    if (moving) return;
    const Vector2 pointer(Input::mousePosition.x, Input::mousePosition.y);
    if (Input::GetMouseButtonDown(0)) BeginPress(pointer);
    if (Input::GetMouseButtonUp(0)) EndPress(pointer);
}

void SelectScene::MobileUpdate() {
    if (moving || Input::touchCount == 0) return;
    const Touch first = Input::GetTouch(0);
    if (first.phase == TouchPhase::Began) BeginPress(first.position);
    if (first.phase == TouchPhase::Ended) EndPress(first.position);
}

void SelectScene::BeginPress(Vector2 at) {
    beginPoint = at;
    pressed_ = true;
}

// A release whose press began over a widget (or before the map) has no begin point of its own, so
// it is no swipe and no tap.
void SelectScene::EndPress(Vector2 at) {
    pressendPoint = at;
    if (!pressed_) return;
    pressed_ = false;
    CameraMove();
}

// The two directions have different thresholds: on a screen 1200 pixels wide a rightward drag must
// exceed 5 pixels, a leftward one 20. Anything between counts as a tap.
void SelectScene::CameraMove() {
    dis = pressendPoint.x - beginPoint.x;
    if (dis * kRightDragDivisor > static_cast<float>(Screen::width)) {
        ShowPrevious();
    } else if (dis < -kLeftDragPixels) {
        ShowNext();
    } else {
        GetVideoGiftTouch();
    }
}

void SelectScene::NextScene() {
    // Refused while moving, since a second coroutine would fight the first over the camera's
    // position.
    if (moving || currentChapter >= totalChapter) return;
    ShowNext();
}

void SelectScene::PreviousScene() {
    if (moving || currentChapter <= 1) return;
    ShowPrevious();
}

void SelectScene::ShowPrevious() {
    // Swipes arrive here without the range check the arrows make, so the count is clamped and the
    // camera stays put at the end of the line.
    if (--currentChapter < 1) {
        currentChapter = 1;
        return;
    }
    UnpdateMapState();
    StartMove(Vec3::back * betweenDistance);
    SetActive(LeftBtn, currentChapter != 1);
    SetActive(RightBtn, true);
}

void SelectScene::ShowNext() {
    if (++currentChapter > totalChapter) {
        currentChapter = totalChapter;
        return;
    }
    UnpdateMapState();
    SetActive(RightBtn, currentChapter != totalChapter);
    SetActive(LeftBtn, true);
    StartMove(Vec3::forward * betweenDistance);
}

bool SelectScene::Unlocked(int chapter) const {
    return PrefsStore::GetInt(PrefsKeys::Chapter(chapter), PrefsKeys::ChapterDefault) >= 1;
}

void SelectScene::UnpdateMapState() {
    const bool locked = !Unlocked(currentChapter);
    SetActive(LockPanel, locked);
    for (std::size_t k = 0; k < LockInfo.size(); ++k) {
        // A locked chapter 3 shows element 1 alone; chapter 1 gives -1, which matches no element.
        SetActive(LockInfo[k], locked && static_cast<int>(k) == currentChapter - 2);
    }
    for (Handle<GameObject>& object : HideObj) SetActive(object, !locked);
}

// Does not read the chapter's flag itself, so the flag must already be stored when this is called.
// During a move the run is left to Arrive.
void SelectScene::CloseLockPanel() {
    SetActive(LockPanel, false);
    for (Handle<GameObject>& object : HideObj) SetActive(object, true);
    // The chapter just bought is the one shown, and now it can be run.
    if (!moving) GameData::CurrentScenePlayer = currentChapter - 1;
}

void SelectScene::StartMove(const Vector3& offset) {
    moving = true;
    StartCoroutine(ChangeCameraPosition(offset));
}

// Eases in and out over about a quarter of a second of real time, so it also ends while paused.
Routine SelectScene::ChangeCameraPosition(Vector3 offset) {
    moving = true;
    position = transform().position();
    targetPosition = position + offset;
    float t = 0.0f;
    while (true) {
        // The step is largest at t = 0.5 (factor 0.55) and smallest at both ends (0.05). Without
        // that 0.05 the factor at t = 0 would be zero and the camera would never start.
        t += (0.5f - std::fabs(0.5f - t) + 0.05f) * Time::unscaledDeltaTime * 20.0f;
        // Since t can overshoot 1, the clamp makes the last position exactly the target, keeping
        // steps from drifting.
        const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        transform().SetPosition(position + (targetPosition - position) * clamped);
        co_await NextFrame{};
        if (t >= 1.0f) break;
    }
    Arrive();
}

// A locked chapter is shown in its own light but cannot be the next run's: the run stays with the
// last open chapter the camera stopped on.
void SelectScene::Arrive() {
    moving = false;
    if (Unlocked(currentChapter)) GameData::CurrentScenePlayer = currentChapter - 1;
    // The look follows the shown chapter even when locked: stopping on a locked chapter 2 applies
    // index 1 while the run keeps its old value.
    ApplyLook(currentChapter - 1);
}

void SelectScene::ApplyLook(int index) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // An index past the end of either list leaves that setting as it was.
    if (i < skyboxs.size()) RenderSettings::skybox = skyboxs[i];
    if (i < fogColors.size()) RenderSettings::fogColor = fogColors[i];
}

void SelectScene::GetVideoGiftTouch() {
    Camera* camera = m_Camera.get();
    if (!camera) return;
    ray = camera->ScreenPointToRay(Input::mousePosition);
    if (!Physics::Raycast(ray, Physics::Infinity, hit)) return;
    Collider* collider = hit.collider.get();
    if (!collider) return;
    const std::string& tag = collider->gameObject().tag;
    if (tag == "VideoGift") {
        Debug::Log("-------VideoGift---------");
        if (UIAssistant* pages = UIAssistant::main) pages->ShowPage("VideoPanel");
        if (SoundController* sound = SoundController::Static) sound->playSoundFromName("Click");
        // Leaving the MainMenu value makes InputIgnored hold back the map's input until the screen
        // is set back.
        MainMenuScreens::currentScreen = MenuScreen::VideoPanel;
    } else if (tag == "Player") {
        Debug::Log("-------Player---------");
        SceneManager::LoadScene("DressUp");
    }
}

void SelectScene::BackMainScene() {
    SceneManager::LoadScene(kLaunchScene);
}

void SelectScene::OnDestory() {
    ApplyLook(0);
}

}  // namespace lanehop
