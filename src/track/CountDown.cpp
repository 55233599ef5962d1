#include "track/CountDown.h"

#include <string>

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

void CountDown::Awake() {
    RegisterMessage("tweenPunch", &CountDown::tweenPunch);
}

void CountDown::Start() {
    FindRunController();
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) {
        quad_ = r;
        // A private copy, so changing the picture leaves other users of the material alone.
        if (const Material* m = r->material()) r->SetMaterial(m->Clone());
    }
    tweenPunch();
    StartCycles();
}

void CountDown::OnEnable() {
    // Shown again after a hide: the cycles start afresh from the current step.
    if (started()) StartCycles();
}

void CountDown::StartCycles() {
    if (punchCycle > 0.0f) cycles_ = StartCoroutine(PunchCycles());
}

Routine CountDown::PunchCycles() {
    while (i <= kSteps) {
        co_await Seconds{punchCycle};
        tweenPunch();
    }
}

void CountDown::FindRunController() {
    if (gameControllerScript) return;
    // No search while being torn down: the scene may be going with it.
    GameObject* go = IsDestroying() ? nullptr : GameObject::FindWithTag("GameController");
    if (go) {
        gameControllerScript = go->GetComponent<GameController>();
    }
    // The game scene's controller may come untagged; the one instance is the same controller.
    if (!gameControllerScript) gameControllerScript = GameController::Static;
}

void CountDown::tweenPunch() {
    transform().SetLocalScale(Vector3(6.0f));
    if (i < kSteps) {
        if (i == 3) transform().SetLocalScale(Vector3(3.0f));
        ShowPicture(i);
    }
    if (i >= kSteps) {
        if (MeshRenderer* r = quad_.get()) r->setEnabled(false);
        Object::Destroy(&gameObject(), kGoneDelay);
    }
    ++i;
}

void CountDown::ShowPicture(int step) {
    if (step >= static_cast<int>(CountDownTextures.size()) || !CountDownTextures[step]) {
        Debug::Log("CountDown: no picture for step " + std::to_string(step));
        return;
    }
    if (MeshRenderer* r = quad_.get()) {
        if (Material* m = r->material()) m->mainTexture = CountDownTextures[step];
    }
}

void CountDown::OnDisable() {
    StopCoroutine(cycles_);
    // Every disable counts as the countdown going away, also an early one with its parent.
    if (GameObject* hud = hudParent.get(); hud && !hud->IsDestroying()) hud->SetActive(true);
    FindRunController();
    GameController* gc = gameControllerScript.get();
    if (gc && !gc->IsDestroying()) gc->ON_GAME_Start();
}

}  // namespace lanehop
