#include "runner/PlayerController.h"

#include <cmath>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/SoundController.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/store/PrefsStore.h"
#include "runner/InputController.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerObstacleCheck.h"
#include "runner/ProgressBar.h"
#include "track/ObstacleGenerator.h"

namespace lanehop {

namespace {
constexpr float kTimeScaleCap = 1.4f;
constexpr float kProbeLength = 5.0f;

bool& InputJump() {
    static bool none = false;
    InputController* in = InputController::Static;
    return in ? in->isJump : none;
}

void LowerCounter(std::string_view key) {
    PrefsStore::SetInt(key, PrefsStore::GetInt(key, 0) - 1);
}

// The intro and recovery ease: slow start, fastest at the middle, slow end.
float EaseRate(float t) {
    return 0.5f - std::fabs(0.5f - t) + 0.05f;
}
}  // namespace

void PlayerController::Start() {
    if (jetPack) jetPack->SetActive(false);
    if (magnet) magnet->SetActive(false);
    isPlayerDead = false;
    controller = gameObject().GetComponent<CharacterController>();
    thisTranfrom = &transform();
    CurrentState = PlayerStates::Idle;
    offset_zhuangfei = Vec3::up * 2.0f + Vec3::back;
    Time::timeScale = 1.0f;
}

int PlayerController::BaseStateHash() const {
    const Animator* a = anim.get();
    return a ? a->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
}

void PlayerController::Trigger(std::string_view name) {
    if (Animator* a = anim.get()) a->SetTrigger(name);
}

void PlayerController::PlaySound(std::string_view clip) {
    if (SoundController* s = SoundController::Static) s->playSoundFromName(clip);
}

void PlayerController::FixedUpdate() {
    thisPosition = transform().position();
    const GameController* gc = GameController::Static;
    if (gc && gc->isGamePaused) return;
    const float dt = Time::deltaTime;
    switch (CurrentState) {
        case PlayerStates::fly:
            FlyStep(dt);
            break;
        case PlayerStates::PlayerDead:
            CurrentState = PlayerStates::Idle;
            break;
        case PlayerStates::PlayerAlive:
            AliveStep(dt);
            break;
        default:
            break;
    }
}

void PlayerController::AliveStep(float dt) {
    if (BaseStateHash() == deadState) Trigger("Run");
    Time::timeScale = Mathf::Clamp(Time::timeScale + dt * 0.001f, 0.0f, kTimeScaleCap);
    isPlayerOnGround();
    PlayerLaneChanging();
    CharacterController* cc = controller.get();
    if (cc && cc->isGrounded()) {
        if (GameController* gc = GameController::Static) gc->stopObsticalIns = false;
        moveDirection = transform().TransformDirection(Vector3(0.0f, 0.0f, dt * 10.0f * speed)) * speed;
        const bool wantsJump = doubleJump || (BaseStateHash() == runState && InputJump());
        if (wantsJump) Jump();
    }
    moveDirection.y -= gravity * dt;
    MoveCapsule(moveDirection * dt);
    Vector3 p = transform().position();
    if (p.y < MinimumWorldHeight) p.y = MinimumWorldHeight;
    p.x = lanePosition;
    transform().SetPosition(p);
    ShapeCapsule();
}

void PlayerController::Jump() {
    ++jumps;
    if (powerJump) {
        Trigger("JumpPower");
        moveDirection.y = jumpSpeed + powerJumpSpeed;
        InputJump() = false;
        doubleJump = false;
    } else if (doubleJump) {
        doubleJump = false;
        InputJump() = false;
        if (BaseStateHash() != Double_Jump) Trigger("JumpPower");
        moveDirection.y = jumpSpeed + powerJumpSpeed;
    } else {
        Trigger("Jump");
        PlayJumpSound();
        LowerCounter(PrefsKeys::MissionJumpCount);
        InputJump() = false;
        moveDirection.y = jumpSpeed;
    }
}

void PlayerController::MoveCapsule(const Vector3& displacement) {
    if (CharacterController* cc = controller.get()) {
        cc->Move(displacement);
    } else {
        transform().SetPosition(transform().position() + displacement);
    }
}

void PlayerController::ShapeCapsule() {
    CharacterController* cc = controller.get();
    if (!cc) return;
    const int state = BaseStateHash();
    if (state == downStateValue1 || state == downStateValue2) {
        cc->setCenter(DownPosistion);
        cc->setHeight(DownHeight);
    } else if (SceneTime() - lastTimeColliderChange > 0.2f) {
        cc->setCenter(StandingPosition);
        cc->setHeight(StandingHeight);
        lastTimeColliderChange = SceneTime();
    }
}

void PlayerController::isPlayerOnGround() {
    const Vector3 down = -transform().up();
    if (!Physics::Raycast(transform().position(), down, kProbeLength, hit)) return;
    const int state = BaseStateHash();
    if (hit.distance > 2.8f && state == runState && SceneTime() - lastDownAnimPlayTime > 1.0f) {
        Trigger("Down");
        gravity = 10.0f;
        lastDownAnimPlayTime = SceneTime();
    } else if (hit.distance < 1.5f && state == downStateValue3) {
        Trigger("Run");
        gravity = 30.0f;
    } else if (hit.distance < 1.5f && isJetPackLand) {
        Trigger("Run");
        isJetPackLand = false;
        gravity = 30.0f;
    }
    Collider* pad = hit.collider.get();
    if (pad && pad->gameObject().tag.find("DoubleJump") != std::string::npos) {
        pad->setEnabled(false);
        lastTriggerJumpTime = SceneTime();
        doubleJump = true;
        InputJump() = true;
        PlaySound("jumpTrigger");
    }
}

void PlayerController::PlayerLaneChanging() {
    const int lane = static_cast<int>(currentLane);
    if (lane >= 0 && lane < 3) targetLanePosition = LanesPositions[static_cast<std::size_t>(lane)];
    lanePosition += (targetLanePosition - lanePosition) * Mathf::Clamp01(laneShiftSpeed);
}

void PlayerController::LeftSideMoving() {
    PlayerObstacleCheck* probe = ObstacleCheck.get();
    if (probe && probe->CheckLeftSide()) {
        if (BaseStateHash() == runState) Trigger("LeftSideHit");
        return;
    }
    ChangeLane(-1);
}

void PlayerController::RightSideMoving() {
    PlayerObstacleCheck* probe = ObstacleCheck.get();
    if (probe && probe->CheckRightSide()) {
        if (BaseStateHash() == runState) Trigger("RightSideHit");
        return;
    }
    ChangeLane(+1);
}

void PlayerController::ChangeLane(int step) {
    if (CurrentState == PlayerStates::PlayerDead) return;
    const int lane = static_cast<int>(currentLane) + step;
    if (lane < 0 || lane > 2) return;
    currentLane = static_cast<PlayerLane>(lane);
    ++laneChanges;
    PlaySound("swipe");
}

void PlayerController::Slide_Roll() {
    ++rolls;
    Trigger("Roll");
    PlaySound("roll");
}

void PlayerController::PlayJumpSound() {
    PlaySound("Jump");
}

void PlayerController::FlyStep(float dt) {
    if (PlayerCamera* cam = PlayerCamera::Static) cam->currentCam = PlayerCamera::Cam::flyModeCam;
    PlayerLaneChanging();
    speed = TopSpeed;
    flyHeight += (10.0f - flyHeight) * Mathf::Clamp01(flySpeed * dt);
    moveDirection = transform().TransformDirection(Vector3(0.0f, 0.0f, dt * 10.0f * speed)) * speed;
    MoveCapsule(moveDirection * dt);
    transform().SetEulerAngles(Vector3(0.0f, lanePosition * tilt, 0.0f));
    transform().SetPosition(Vector3(lanePosition, flyHeight, transform().position().z));
    if (CharacterController* cc = controller.get()) cc->setCenter(flyPosition);
    if (BaseStateHash() != flyState) Trigger("JetPackFly");
}

void PlayerController::JetPackPowerReset() {
    if (PlayerCamera* cam = PlayerCamera::Static) cam->currentCam = PlayerCamera::Cam::NormalCam;
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) {
        if (hud->playerInFlyIndicator) hud->playerInFlyIndicator->SetActive(false);
    }
    if (ProgressBar* bars = ProgressBar::main) {
        if (bars->flyModeProgressBar) bars->flyModeProgressBar->setFillAmount(1.0f);
    }
    isFlyModeIndicator = false;
    gravity = 10.0f;
    Trigger("JetPackLand");
    isJetPackLand = true;
    if (jetPack) jetPack->SetActive(false);
    if (SoundController* s = SoundController::Static) {
        if (s->jetPackSound) s->jetPackSound->SetVolume(0.0f);
    }
    CurrentState = PlayerStates::PlayerAlive;
    StartCoroutine(RecoverySpeed());
    if (ObstacleGenerator* gen = ObstacleGenerator::Static) gen->resetObstacles();
    Raise(DestroyUpCoins, this);
}

void PlayerController::PowerJumpReset() {
    powerJump = false;
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) {
        if (hud->playerInJumpIndicator) hud->playerInJumpIndicator->SetActive(false);
    }
    if (ProgressBar* bars = ProgressBar::main) {
        if (bars->jumpModeProgressbar) bars->jumpModeProgressbar->setFillAmount(1.0f);
    }
    isJumpModeIndicator = false;
}

Routine PlayerController::PlayerReadyGo() {
    Trigger("Run");
    const Vector3 startRot(0.0f, 90.0f, 0.0f);
    const Vector3 targetRot(0.0f, 0.0f, 0.0f);
    const Vector3 current = transform().localPosition();
    const Vector3 target(0.0f, current.y, current.z + 5.0f);
    float t = 0.0f;
    while (t < 1.0f) {
        t += EaseRate(t) * Time::unscaledDeltaTime * 5.0f;
        transform().SetEulerAngles(startRot + (targetRot - startRot) * t);
        transform().SetLocalPosition(current + (target - current) * Mathf::Clamp01(t));
        co_await NextFrame{};
    }
    transform().SetEulerAngles(targetRot);
    if (Animator* a = anim.get()) orginPosition = a->transform().localPosition();
    CurrentState = PlayerStates::PlayerAlive;
    presentSpeed = speed;
}

Routine PlayerController::RecoverySpeed() {
    Debug::Log("RecoverySpeed");
    float t = 0.0f;
    while (t < 1.0f) {
        t += EaseRate(t) * Time::unscaledDeltaTime * 2.0f;
        speed = 4.0f + (presentSpeed - 4.0f) * Mathf::Clamp01(t);
        co_await NextFrame{};
    }
}

void PlayerController::switchOffMagnet() {
    if (ProgressBar* bars = ProgressBar::main) {
        if (bars->magnetProgressBar) bars->magnetProgressBar->setFillAmount(1.0f);
    }
    isMagnetIndicator = false;
    if (magnet) magnet->SetActive(false);
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) {
        if (hud->magnetIndicator) hud->magnetIndicator->SetActive(false);
    }
    Raise(switchOFFMagnetPower, this);
}

void PlayerController::switchOffMultiplier() {
    if (ProgressBar* bars = ProgressBar::main) {
        if (bars->multiplierProgressBar) bars->multiplierProgressBar->setFillAmount(1.0f);
    }
    isMultiplierIndicator = false;
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) {
        if (hud->multiplierIndicator) hud->multiplierIndicator->SetActive(false);
        hud->multiplierValue = static_cast<float>(PrefsStore::GetInt(PrefsKeys::MultiplierCountIngame, 1));
    }
}

void PlayerController::addSpeed(float value) {
    if (isFlyModeIndicator) return;
    speed += value;
    presentSpeed = speed;
}

}  // namespace lanehop
