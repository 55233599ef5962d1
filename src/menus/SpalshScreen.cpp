#include "menus/SpalshScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace lanehop {

namespace {
constexpr int kNeverSleep = -1;
}  // namespace

void SpalshScreen::Awake() {
    RegisterMessage("loadMenuLevel", &SpalshScreen::loadMenuLevel);
}

void SpalshScreen::Start() {
    Invoke("loadMenuLevel", kStayTime);
    Screen::sleepTimeout = kNeverSleep;
}

void SpalshScreen::Update() {
    FadeLogo();
    if (Input::GetMouseButton(0)) loadMenuLevel();
    if (Input::GetKey(KeyCode::Escape)) Application::Quit();
}

// Eased on time rather than per frame, so the fade looks the same at any frame rate.
void SpalshScreen::FadeLogo() {
    UISprite* sprite = logo.get();
    if (!sprite) return;
    c = sprite->color;
    alphaValue += (1.0f - alphaValue) * std::min(1.0f, kFadeRate * Time::deltaTime);
    c.w = alphaValue;
    sprite->color = c;
}

void SpalshScreen::loadMenuLevel() {
    SceneManager::LoadScene(kNextScene);
}

}  // namespace lanehop
