/*
 * Drives a running character through a state machine that physics steps advance and contacts
 * steer. PlayerReadyGo turns Idle into PlayerAlive, a jet-pack pickup switches to fly and
 * JetPackPowerReset back, and a death sets PlayerDead, which the next step lowers to Idle until
 * the revival. Trigger and collider callbacks mostly set flags, counters and state, and a later
 * step acts on them. Delayed work goes through Invoke under the names registered in Awake, gradual
 * work through coroutines. While speed is the working value, presentSpeed keeps the running speed
 * that RecoverySpeed climbs back to after a flight or a revival.
 */
#include "runner/PlayerController.h"

#include <cmath>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/SoundController.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/PrefsStore.h"
#include "runner/InputController.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerObstacleCheck.h"
#include "runner/ProgressBar.h"
#include "track/AutoMoveAndRotate.h"
#include "track/ObstacleGenerator.h"
#include "track/coinControl.h"

namespace lanehop {

namespace {
// AliveStep raises the time scale by 0.001 per second of deltaTime, so going from 1.0 to this cap
// takes 400 such seconds.
constexpr float kTimeScaleCap = 1.4f;
constexpr float kProbeLength = 5.0f;

// Returns a reference so that callers can both read the jump request and set or consume it.
// Without an InputController the local static takes its place, and it keeps what was written to it
// between calls.
bool& InputJump() {
    static bool none = false;
    InputController* in = InputController::Static;
    return in ? in->isJump : none;
}

constexpr float kCrashEndDelay = 1.5f;    // from the crash to the continue offer or the end screen
constexpr float kTouchMemory = 5.0f;      // a barrel or pot touch counts for this long
constexpr float kPadDebounce = 0.1f;      // one pad does not fire twice in consecutive contacts
constexpr float kMagnetCoinDelay = 0.1f;  // a magnet coin counts this long after the touch
constexpr float kSparkleTime = 0.5f;
constexpr int kProjectileRefill = 10;

// There is no floor at zero: a missing key reads as 0 and is stored as -1, and further calls go on
// downward.
void LowerCounter(std::string_view key) {
    PrefsStore::SetInt(key, PrefsStore::GetInt(key, 0) - 1);
}

// Case-sensitive substring test, so one tag can match several parts and the order in which callers
// test them matters.
bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void Show(Handle<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}

// Takes a pointer to member so that one function serves the different bars; a missing ProgressBar
// or sprite is skipped.
void FillBar(Handle<UISprite> ProgressBar::*bar) {
    if (ProgressBar* bars = ProgressBar::main) {
        if (UISprite* s = (bars->*bar).get()) s->setFillAmount(1.0f);
    }
}

void ShowIndicator(Handle<GameObject> Vex_IngameUiControl::*indicator, bool on) {
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) Show(hud->*indicator, on);
}

// Destroy takes effect only at the end of the frame, so the object is switched off first to
// disappear at once.
void Vanish(GameObject& o) {
    o.SetActive(false);
    Object::Destroy(&o);
}

// The intro and recovery ease: slow start, fastest at the middle, slow end.
float EaseRate(float t) {
    // The rate is 0.05 at t = 0, 0.55 at t = 0.5 and 0.05 again at t = 1. The added 0.05 is
    // essential: without it the rate at t = 0 would be zero and the loops that add it to t would
    // never finish.
    return 0.5f - std::fabs(0.5f - t) + 0.05f;
}
}  // namespace

// Invoke finds these methods by string, so a name here must match the one at its Invoke call
// letter for letter, odd spellings included.
void PlayerController::Awake() {
    RegisterMessage("ShowGameEnd", &PlayerController::ShowGameEnd);
    RegisterMessage("ShowConScreen", &PlayerController::ShowConScreen);
    RegisterMessage("latePlayerAliveOnRespwan", &PlayerController::latePlayerAliveOnRespwan);
    RegisterMessage("enbleCoinParticle", &PlayerController::enbleCoinParticle);
    RegisterMessage("disEnbleCoinParticle", &PlayerController::disEnbleCoinParticle);
    RegisterMessage("ResetBarrelPotCount", &PlayerController::ResetBarrelPotCount);
    // Room for every obstacle of the track ahead, so the tag searches of a flight or a revival allocate
    // nothing in play.
    found_.reserve(256);
}

void PlayerController::Start() {
    if (jetPack) jetPack->SetActive(false);
    if (magnet) magnet->SetActive(false);
    isPlayerDead = false;
    controller = gameObject().GetComponent<CharacterController>();
    thisTranfrom = &transform();
    // Idle keeps Step from moving the runner until PlayerReadyGo has finished its walk-in.
    CurrentState = PlayerStates::Idle;
    offset_zhuangfei = Vec3::up * 2.0f + Vec3::back;
    // AliveStep raises the time scale during a run, so a new run has to set it back.
    Time::timeScale = 1.0f;
}

// Yields 0 when there is no animator, so callers can compare states without testing for one.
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

// The camera step must come second; the other way round it would frame the position of the step
// before.
void PlayerController::FixedUpdate() {
    Step();
    FollowCamera();
}

// The camera frames the runner where this step left it, whatever order the two were made in.
void PlayerController::FollowCamera() {
    PlayerCamera* cam = PlayerCamera::Static;
    const Transform* target = cam ? cam->targetTrans.get() : nullptr;
    // The runner steps the camera only when the target hangs below its own transform; a target
    // elsewhere is left alone here.
    if (target && target->IsChildOf(transform())) cam->FollowStep();
}

void PlayerController::Step() {
    // Published before the pause test and before the move, so readers get the position at the
    // start of the step, also while paused.
    thisPosition = transform().position();
    const GameController* gc = GameController::Static;
    if (gc && gc->isGamePaused) return;
    const float dt = Time::deltaTime;
    switch (CurrentState) {
        case PlayerStates::fly:
            FlyStep(dt);
            break;
        // PlayerDead lasts until the next unpaused step. Idle then holds the runner still until
        // latePlayerAliveOnRespwan sets PlayerAlive.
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
    // After a revival the model may still be in the CrashBack pose; this asks for Run until the
    // animator has left it.
    if (BaseStateHash() == deadState) Trigger("Run");
    Time::timeScale = Mathf::Clamp(Time::timeScale + dt * 0.001f, 0.0f, kTimeScaleCap);
    // Comes before the jump test because a pad found below sets doubleJump and the jump request,
    // which can then be used in this same step.
    isPlayerOnGround();
    PlayerLaneChanging();
    CharacterController* cc = controller.get();
    // Direction and forward speed are renewed only on the ground. In the air the last forward
    // motion carries on and only gravity changes it, so a new speed takes hold on landing.
    if (cc && cc->isGrounded()) {
        if (GameController* gc = GameController::Static) gc->stopObsticalIns = false;
        // speed enters twice, so the pace grows with its square. With a step of 0.02 s, speed 10
        // gives 0.02 * 10 * 10 * 10 = 20 units per second and speed 11 gives 24.2. The step length
        // is a factor too, so changing the physics rate changes the pace.
        moveDirection = transform().TransformDirection(Vector3(0.0f, 0.0f, dt * 10.0f * speed)) * speed;
        // A pad jump works from any animation state, while a requested jump waits for the Run
        // state.
        const bool wantsJump = doubleJump || (BaseStateHash() == runState && InputJump());
        if (wantsJump) Jump();
    }
    // Applied on the ground as well, after any jump speed was set, which keeps pressing the
    // capsule down between jumps.
    moveDirection.y -= gravity * dt;
    MoveCapsule(moveDirection * dt);
    // The result of the move is corrected afterwards: y may not sink below MinimumWorldHeight, and
    // x is assigned from the eased lane position, so whatever Move did sideways is discarded.
    Vector3 p = transform().position();
    if (p.y < MinimumWorldHeight) p.y = MinimumWorldHeight;
    p.x = lanePosition;
    transform().SetPosition(p);
    ShapeCapsule();
}

// The jump shoes take precedence and use up a waiting pad jump as well. With the default values
// both rise at 8 + 3 = 11 and a plain jump at 8. Only the plain jump plays the jump sound and
// lowers the mission counter. Each branch clears the request, or the runner would jump again on
// landing.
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

// Without a CharacterController the runner is shifted directly, with no collision and so no
// contact callbacks from the move.
void PlayerController::MoveCapsule(const Vector3& displacement) {
    if (CharacterController* cc = controller.get()) {
        cc->Move(displacement);
    } else {
        transform().SetPosition(transform().position() + displacement);
    }
}

// The low shape is applied as soon as the animator reports Slide or Roll. Only the standing branch
// updates lastTimeColliderChange, so standing is rewritten at most once per 0.2 s, and a slide
// longer than that ends with the standing shape in the very next step. In the default shapes the
// centre is half the height, 0.9 for 1.8 and 0.4 for 0.8, so the feet stay at the same level.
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

// Probes up to 5 units downward and keeps the result in the member hit. With nothing in reach,
// gravity, animation and jump flags stay as they are.
void PlayerController::isPlayerOnGround() {
    const Vector3 down = -transform().up();
    if (!Physics::Raycast(transform().position(), down, kProbeLength, hit)) return;
    const int state = BaseStateHash();
    // Running off something high, with more than 2.8 units below, starts the Down animation and a
    // gentle gravity of 10. Within 1.5 units of the ground the next branch returns to Run and sets
    // 30. The one-second gap stops the trigger from repeating while the animator is still in Run.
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
        // The pad is disabled so that it fires once. The shared lastTriggerJumpTime also makes
        // TakePad ignore pad contacts for the next 0.1 s.
        pad->setEnabled(false);
        lastTriggerJumpTime = SceneTime();
        doubleJump = true;
        InputJump() = true;
        PlaySound("jumpTrigger");
    }
}

void PlayerController::PlayerLaneChanging() {
    const int lane = static_cast<int>(currentLane);
    // A lane outside the table leaves the previous target in force instead of reading past the
    // array.
    if (lane >= 0 && lane < 3) targetLanePosition = LanesPositions[static_cast<std::size_t>(lane)];
    // Covers a fixed share of the remaining gap per step, not per second. With 0.2, going from x =
    // 0 to 2 passes 0.4, 0.72 and 0.976, quick at first and then slower.
    lanePosition += (targetLanePosition - lanePosition) * Mathf::Clamp01(laneShiftSpeed);
}

// A blocked side leaves the lane unchanged and plays the bump only from the Run state, so a jump
// or slide is not interrupted. Without a probe the side counts as free.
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

// Changes only the lane number; PlayerLaneChanging slides the runner there over the following
// steps. A move past an outer lane is dropped with no sound and no count.
void PlayerController::ChangeLane(int step) {
    if (CurrentState == PlayerStates::PlayerDead) return;
    const int lane = static_cast<int>(currentLane) + step;
    if (lane < 0 || lane > 2) return;
    currentLane = static_cast<PlayerLane>(lane);
    ++laneChanges;
    PlaySound("swipe");
}

// Only starts the animation. ShapeCapsule lowers the capsule once the animator has entered the
// state.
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
    // Flight runs at TopSpeed, while presentSpeed is left alone so that the running speed can be
    // restored afterwards.
    speed = TopSpeed;
    // Closes flySpeed * dt of the gap to height 10. With 1.5 and a 0.02 s step that is 3 percent,
    // so the first step from height 1 reaches 1.27.
    flyHeight += (10.0f - flyHeight) * Mathf::Clamp01(flySpeed * dt);
    moveDirection = transform().TransformDirection(Vector3(0.0f, 0.0f, dt * 10.0f * speed)) * speed;
    MoveCapsule(moveDirection * dt);
    transform().SetEulerAngles(Vector3(0.0f, lanePosition * tilt, 0.0f));
    // Of the capsule move only z is kept; x and y come from the lane and the flight height. The
    // yaw above follows the lane position too, 2 * 3 = 6 degrees in the right lane.
    transform().SetPosition(Vector3(lanePosition, flyHeight, transform().position().z));
    if (CharacterController* cc = controller.get()) cc->setCenter(flyPosition);
    // Asked for again in each step until the animator has arrived in the flight state.
    if (BaseStateHash() != flyState) Trigger("JetPackFly");
}

// Ends a flight in the air: the runner goes back to PlayerAlive and falls under a gravity of 10.
// isJetPackLand tells isPlayerOnGround to switch to Run and gravity 30 near the ground. Clearing
// isFlyModeIndicator lets addSpeed work again, and the bar is refilled here because TakeJetPack
// relies on finding it full.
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

// Jump reads powerJump at take-off, so a jump already in the air keeps its height.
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
        // Unscaled time makes the walk-in independent of the time scale. With the eased rate it
        // takes about one second.
        t += EaseRate(t) * Time::unscaledDeltaTime * 5.0f;
        transform().SetEulerAngles(startRot + (targetRot - startRot) * t);
        transform().SetLocalPosition(current + (target - current) * Mathf::Clamp01(t));
        co_await NextFrame{};
    }
    // The last t can exceed 1 and the rotation above is not clamped, so the exact facing is set
    // once more.
    transform().SetEulerAngles(targetRot);
    // Remembers where the model sits under the runner; the revival puts it back there after a
    // crash has displaced it.
    if (Animator* a = anim.get()) orginPosition = a->transform().localPosition();
    CurrentState = PlayerStates::PlayerAlive;
    presentSpeed = speed;
}

// Brings speed from 4 up to presentSpeed in about 2.4 unscaled seconds. With presentSpeed 10, t =
// 0.5 gives 4 + 6 * 0.5 = 7. presentSpeed is read anew in each frame.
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
    FillBar(&ProgressBar::magnetProgressBar);
    isMagnetIndicator = false;
    coinControl::isONMagetPower = false;
    Show(magnet, false);
    ShowIndicator(&Vex_IngameUiControl::magnetIndicator, false);
    Raise(switchOFFMagnetPower, this);
}

void PlayerController::switchOffMultiplier() {
    FillBar(&ProgressBar::multiplierProgressBar);
    isMultiplierIndicator = false;
    ShowIndicator(&Vex_IngameUiControl::multiplierIndicator, false);
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) {
        // The base value is read back from the store rather than halved, so the result does not
        // depend on what happened to the multiplier meanwhile.
        hud->multiplierValue = static_cast<float>(
            PrefsStore::GetInt(PrefsKeys::MultiplierCountIngame, PrefsKeys::MultiplierCountIngameDefault));
    }
}

void PlayerController::addSpeed(float value) {
    // In flight speed holds TopSpeed; adding to it would copy the flight speed into presentSpeed
    // and lose the running speed.
    if (isFlyModeIndicator) return;
    speed += value;
    presentSpeed = speed;
}

// ---- Pickups -------------------------------------------------------------------------------

void PlayerController::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    const std::string_view tag = o.tag;
    // The first match wins, so a tag holding two of these words is handled by the earlier branch.
    // Projectiles are recognised by object name as well.
    if (Has(tag, "Coin")) {
        TakeCoin(o);
    } else if (Has(tag, "Magnet")) {
        TakeMagnet(o);
    } else if (Has(tag, "Multiplier")) {
        TakeMultiplier(o);
    } else if (Has(tag, "Projectile") || Has(o.name, "Projectile")) {
        TakeProjectiles(o);
    } else if (Has(tag, "JumpMode")) {
        TakeJumpShoes(o);
    } else if (Has(tag, "FlyMode")) {
        TakeJetPack(o);
    } else if (Has(tag, "Barrel")) {
        TouchBarrel(o);
    } else if (Has(tag, "Pots")) {
        TouchPot(o);
    }
}

void PlayerController::TakeCoin(GameObject& coin) {
    coinControl* flyer = coin.GetComponent<coinControl>();
    // With the magnet on, the coin is sent to the runner and enbleCoinParticle counts it shortly
    // after. A coin without a coinControl cannot fly and is counted at once. Both ways lower the
    // mission counter immediately.
    if (isMagnetIndicator && flyer) {
        flyer->MoveToPlayer();
        Invoke("enbleCoinParticle", kMagnetCoinDelay);  // counts it, and shows it on the HUD
    } else {
        ++Coin;
        if (ParticleSystem* sparkle = coinParticle.get()) sparkle->Play();
        Vanish(coin);
        Invoke("disEnbleCoinParticle", kSparkleTime);
        if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->inGameCoinCount = Coin;
    }
    if (SoundController* s = SoundController::Static) s->playCoinSound();
    LowerCounter(PrefsKeys::MissionCoinsCount);
}

void PlayerController::enbleCoinParticle() {
    ++Coin;
    // Shown after the coin's own count, so the last magnet coin is on the HUD and in the bank.
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->inGameCoinCount = Coin;
    if (ParticleSystem* sparkle = coinParticle.get()) sparkle->Play();
    Invoke("disEnbleCoinParticle", kSparkleTime);
}

void PlayerController::disEnbleCoinParticle() {
    if (ParticleSystem* sparkle = coinParticle.get()) sparkle->Stop();
}

void PlayerController::ShowBanner(std::string_view text) {
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    if (!hud) return;
    hud->ShowPowerIndicatorAnim();
    if (UILabel* label = hud->powerUpIndicatorText.get()) label->text = text;
}

void PlayerController::TakeMagnet(GameObject& o) {
    ShowBanner("Magnet Power");
    Show(magnet, true);
    PlaySound("PickUp");
    LowerCounter(PrefsKeys::MissionMagnetPowerCount);
    ShowIndicator(&Vex_IngameUiControl::magnetIndicator, true);
    FillBar(&ProgressBar::magnetProgressBar);  // a new magnet restarts its time
    isMagnetIndicator = true;
    ++tally.magnets;
    coinControl::isONMagetPower = true;  // also with no coin about yet: later coins start wide
    Raise(switchOnMagnetPower);
    Object::Destroy(&o);
}

void PlayerController::TakeMultiplier(GameObject& o) {
    ShowBanner(" Score Multiplier");
    PlaySound("PickUp");
    LowerCounter(PrefsKeys::Mission2XPowerCount);
    ShowIndicator(&Vex_IngameUiControl::multiplierIndicator, true);
    FillBar(&ProgressBar::multiplierProgressBar);
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    if (hud && !isMultiplierIndicator) hud->multiplierValue *= 2.0f;  // a second one only restarts the time
    // Set after the doubling, which tests it: the first pickup turns 1 into 2 and a second one
    // leaves 2.
    isMultiplierIndicator = true;
    ++tally.multipliers;
    Object::Destroy(&o);
}

void PlayerController::TakeProjectiles(GameObject& o) {
    if (GameController* gc = GameController::Static) {
        gc->TotalProjectileCount += kProjectileRefill;
        if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static)
            hud->UpdateProjectileCountText(gc->TotalProjectileCount);
    }
    ++tally.projectileRefills;
    PlaySound("PickUp");
    Vanish(o);
}

void PlayerController::TakeJumpShoes(GameObject& o) {
    ShowBanner("Jump Shoe");
    ++tally.jumpShoes;
    PlaySound("PickUp");
    powerJump = true;
    LowerCounter(PrefsKeys::MissionJumpPowerCount);
    ShowIndicator(&Vex_IngameUiControl::playerInJumpIndicator, true);
    FillBar(&ProgressBar::jumpModeProgressbar);
    isJumpModeIndicator = true;
    Object::Destroy(&o);
}

void PlayerController::TakeJetPack(GameObject& o) {
    ShowBanner(" JetPack Power");
    ++tally.jetPacks;
    Show(jetPack, true);
    CurrentState = PlayerStates::fly;
    PlaySound("PickUp");
    if (SoundController* s = SoundController::Static) {
        if (AudioSource* loop = s->jetPackSound.get()) loop->SetVolume(0.5f);
    }
    LowerCounter(PrefsKeys::MissionFlyPowerCount);
    // Obstacles already standing stay for one more second before they go.
    GameObject::FindGameObjectsWithTag("Destroy", found_);
    for (GameObject* obstacle : found_) Object::Destroy(obstacle, 1.0f);
    // Drops the raw pointers before their objects die, while the capacity reserved in Awake
    // remains for the next search.
    found_.clear();
    ShowIndicator(&Vex_IngameUiControl::playerInFlyIndicator, true);
    isFlyModeIndicator = true;  // the flight bar is full: the last flight's end refilled it
    Trigger("JetPackJump");
    if (GameController* gc = GameController::Static) {
        gc->GenerateCoins_FlyMode();
        // Stays set through the flight; AliveStep clears it when the runner is first found on the
        // ground again.
        gc->stopObsticalIns = true;
    }
    if (ObstacleGenerator* gen = ObstacleGenerator::Static) gen->index = 0;
    Object::Destroy(&o);
}

void PlayerController::TouchBarrel(GameObject& o) {
    isBarrelBroken = true;
    if (GameController* gc = GameController::Static) gc->GenerateBrokenBarrel();
    Stumble();
    CountTouch(o);
}

void PlayerController::TouchPot(GameObject& o) {
    isPotBroken = true;
    if (GameController* gc = GameController::Static) gc->GenerateBrokenPots();
    Stumble();
    CountTouch(o);
}

void PlayerController::Stumble() {
    // Only one value of the draw gives HitRight, so HitLeft is the more frequent stumble.
    Trigger(Random::Range(-1, 2) == -1 ? "HitRight" : "HitLeft");
    PlaySound("Pot");
}

// The hitCount-th touch within 5 s of the earliest one still counted kills at once.
void PlayerController::CountTouch(GameObject& o) {
    ++barrelPotTouche_Count;
    // Tests for equality, so a further touch before the reset does not record a second death.
    // Unlike Crash, this path shows the continue screen without a delay.
    if (barrelPotTouche_Count == hitCount) {
        CurrentState = PlayerStates::PlayerDead;
        RecordDeath("barrels");
        Trigger("CrashBack");
        if (GameController* gc = GameController::Static) gc->ONGameEnd();
        if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->ContinueScreen();
    }
    // A reset clears the whole count, not just its own touch. Touches at 0 and 4 s count 1 and 2;
    // the reset at 5 s returns to 0, so a touch at 6 s counts as 1.
    Invoke("ResetBarrelPotCount", kTouchMemory);
    Object::Destroy(&o);
}

void PlayerController::ResetBarrelPotCount() {
    barrelPotTouche_Count = 0;
}

// ---- Solid contacts and the crash ----------------------------------------------------------

void PlayerController::OnControllerColliderHit(const ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    const std::string_view tag = hit.gameObject->tag;
    // Untagged surfaces can be touched freely. Pads are sorted out before the crash test, so a pad
    // never ends the run.
    if (tag.empty() || tag == "Untagged" || Has(tag, "Undefined")) return;
    if (Has(tag, "DoubleJump")) {
        TakePad(hit);
        return;
    }
    if (Crashes(tag)) Crash(hit);
}

// Contacts raised by the move in AliveStep come after that step's jump test, so the pad jump
// starts in a later step that finds the runner grounded.
void PlayerController::TakePad(const ControllerColliderHit& hit) {
    if (SceneTime() - lastTriggerJumpTime <= kPadDebounce) return;
    if (hit.collider) hit.collider->setEnabled(false);
    lastTriggerJumpTime = SceneTime();
    doubleJump = true;
    InputJump() = true;
    PlaySound("jumpTrigger");
}

// MoveCar and Attacker hits count in any state but PlayerDead, Obstacle hits only in the three
// running states. The first test keeps several contacts of one move from recording several deaths.
bool PlayerController::Crashes(std::string_view tag) const {
    if (CurrentState == PlayerStates::PlayerDead) return false;
    if (Has(tag, "MoveCar") || Has(tag, "Attacker")) return true;
    const bool running = CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::fly ||
                         CurrentState == PlayerStates::powerJump;
    return running && Has(tag, "Obstacle");
}

void PlayerController::Crash(const ControllerColliderHit& hit) {
    const std::string_view tag = hit.gameObject->tag;  // destroyed objects live to the end of the frame
    // Looked up before the pad-jump exit, so lastHitObj and the hit sound are updated even when
    // the runner survives the contact.
    lastHitObj = FindCrashedObject(hit.transform);
    PlaySound("hit");
    if (BaseStateHash() == Double_Jump) return;  // mid pad jump the runner goes over it
    speed = 0.0f;
    // presentSpeed is not touched, so a revival can climb back to the speed held before the crash.
    CurrentState = PlayerStates::PlayerDead;
    RecordDeath(TemplateName(lastHitObj ? *lastHitObj : *hit.gameObject));
    if (Has(tag, "MoveCar")) StopCar(*hit.transform);
    SnapCrashHeight();
    CrashPose(tag);
    if (GameController* gc = GameController::Static) gc->ONGameEnd();
    GameObject* crashed = lastHitObj.get();
    // With no object named Pf_ near the contact, or with one tagged Way, the run ends. Otherwise
    // the obstacle is removed after 2 s, half a second after the continue offer appears.
    if (!crashed || Has(crashed->tag, "Way")) {
        Invoke("ShowGameEnd", kCrashEndDelay);  // no continue for this crash
    } else {
        Object::Destroy(crashed, 2.0f);
        Invoke("ShowConScreen", kCrashEndDelay);
    }
}

void PlayerController::RecordDeath(std::string_view cause) {
    ++tally.deaths;
    // Copies the text, since cause may be a view into the name of an object about to be destroyed.
    tally.causeOfDeath.assign(cause);
}

// A copy is named after its template, with "(Clone)" added.
std::string_view PlayerController::TemplateName(const GameObject& o) {
    // The result is a view into the object's own name and is valid only while that name is. For
    // example, Pf_Train(Clone) gives Pf_Train.
    std::string_view name = o.name;
    constexpr std::string_view kClone = "(Clone)";
    if (name.size() >= kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    return name;
}

// The car's mover sits on the car, above its collider or on it.
void PlayerController::StopCar(Transform& from) {
    for (Transform* t = &from; t; t = t->parent()) {
        if (auto* mover = t->gameObject().GetComponent<AutoMoveAndRotate>()) {
            mover->setEnabled(false);
            return;
        }
    }
}

// The crash poses are made for the ground and for the top of a train.
void PlayerController::SnapCrashHeight() {
    Vector3 p = transform().position();
    // Heights from 3 up to but not including 6 are kept: 2.5 becomes 1.2, 5 stays 5, and 7 becomes
    // 4.4.
    if (p.y < 3.0f) {
        p.y = 1.2f;
    } else if (p.y >= 6.0f) {
        p.y = 4.4f;
    }
    transform().SetPosition(p);
}

void PlayerController::CrashPose(std::string_view tag) {
    const GameObject* crashed = lastHitObj.get();
    // Trains and moving cars throw the model 2 units up and 1 back. Only the model moves, not the
    // runner's own transform, and latePlayerAliveOnRespwan undoes it from orginPosition.
    if ((crashed && Has(crashed->name, "Pf_Train")) || Has(tag, "MoveCar")) {
        Trigger("zhuangfei");
        PlaySound("yun");
        if (Animator* a = anim.get())
            a->transform().SetPosition(a->transform().position() + offset_zhuangfei);
    } else {
        Trigger(Random::Range(0, 2) == 1 ? "CrashBack" : "zhuangdao");
    }
}

GameObject* PlayerController::FindCrashedObject(Transform* from) {
    num = 0;
    // Looks at three levels at most and stops at the root; when nothing matches, num is left at
    // the number of levels searched.
    for (Transform* t = from; t && num < 3; t = t->parent(), ++num) {
        if (Has(t->gameObject().name, "Pf_")) {
            num = 0;
            return &t->gameObject();
        }
    }
    return nullptr;
}

void PlayerController::ShowGameEnd() {
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->GameEnd();
}

void PlayerController::ShowConScreen() {
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->ContinueScreen();
}

void PlayerController::GameEnd() {
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    if (!hud) return;
    Show(hud->HUD, false);
    Show(hud->GameEndMenuParent, true);
}

// ---- Revival -------------------------------------------------------------------------------

void PlayerController::RespwanPlayer() {
    // Clears the track first and leaves CurrentState alone, so the runner stands still for the
    // second before latePlayerAliveOnRespwan starts it again.
    destroy_Obsticals_Respwan.clear();
    GameObject::FindGameObjectsWithTag("Destroy", found_);
    for (GameObject* obstacle : found_) {
        destroy_Obsticals_Respwan.emplace_back(obstacle);
        Object::Destroy(obstacle);
    }
    found_.clear();
    isPlayerDead = false;
    speed = 0.0f;
    Invoke("latePlayerAliveOnRespwan", 1.0f);
    Time::timeScale = 1.0f;
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static) hud->OnRunnerRevived();
}

void PlayerController::latePlayerAliveOnRespwan() {
    // The same value RecoverySpeed starts from, so the pace has no jump when the coroutine takes
    // over.
    speed = 4.0f;
    if (SoundController* s = SoundController::Static; s && GameData::Music_state) {
        if (AudioSource* bg = s->bgSound.get()) bg->setEnabled(true);
    }
    if (Animator* a = anim.get()) a->transform().SetLocalPosition(orginPosition);  // undo a knock-flying
    Trigger("Run");
    CurrentState = PlayerStates::PlayerAlive;
    StartCoroutine(RecoverySpeed());
    Vex_IngameUiControl::isGameEnd = false;
    if (ObstacleGenerator* gen = ObstacleGenerator::Static) gen->resetObstacles();
}

}  // namespace lanehop
