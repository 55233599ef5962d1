// PlayerController: the runner. Each physics step moves it forward, eases it between the three
// lanes, applies gravity and jumps, and shapes its capsule; it flies with the jet-pack and walks in
// with an intro. Its contacts collect coins and power-ups, stumble on barrels and pots and crash it
// into obstacles; a continue revives it. Its class-wide values are what the rest of the run reads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class CharacterController;
class ParticleSystem;
class PlayerObstacleCheck;

enum class PlayerStates : int {
    PlayerAlive = 0,
    PlayerDead = 1,
    fly = 2,
    powerJump = 3,
    empty = 4,
    Tutorial = 5,
    Idle = 6
};

using RunnerEvent = Event<const Object*>;

class PlayerController : public Component {
public:
    enum class PlayerLane : int { one = 0, two = 1, three = 2 };

    // Class-wide values read by the run controller, the spawners and the coins.
    static inline Vector3 thisPosition{0.0f};
    static inline bool doubleJump = false;
    static inline bool powerJump = false;
    static inline bool isPlayerDead = false;
    static inline bool isBarrelBroken = false;
    static inline bool isPotBroken = false;

    static inline RunnerEvent switchOnMagnetPower;   // a magnet was picked up: coins widen their box
    static inline RunnerEvent switchOFFMagnetPower;  // the magnet ran out
    static inline RunnerEvent gameEnded;             // every coin removes itself
    static inline RunnerEvent DestroyUpCoins;        // the flight ended: high coin rows go

    static void Raise(RunnerEvent& e, const Object* sender = nullptr) {
        if (e.HasHandlers()) e.Invoke(sender, EventArgs::Empty);
    }

    // Scene data and tuning.
    Handle<Animator> anim;  // the model's state machine; its object is the model
    float speed = 10.0f;
    float TopSpeed = 10.0f;
    float presentSpeed = 10.0f;
    float jumpSpeed = 8.0f;
    float powerJumpSpeed = 3.0f;
    float gravity = 20.0f;
    Vector3 moveDirection{0.0f};
    Handle<CharacterController> controller;
    float StandingHeight = 1.8f;
    float DownHeight = 0.8f;
    Vector3 StandingPosition{0.0f, 0.9f, 0.0f};
    Vector3 DownPosistion{0.0f, 0.4f, 0.0f};
    Vector3 flyPosition{0.0f, 0.9f, 0.0f};
    PlayerStates CurrentState = PlayerStates::PlayerAlive;
    Handle<Transform> thisTranfrom;
    Handle<PlayerObstacleCheck> ObstacleCheck;
    float MinimumWorldHeight = 0.99f;
    float tilt = 3.0f;
    float lastTimeColliderChange = 0.0f;
    float flyHeight = 1.0f;
    float flySpeed = 1.5f;
    RaycastHit hit;
    bool isJetPackLand = false;
    std::array<float, 3> LanesPositions{-2.0f, 0.0f, 2.0f};
    float laneShiftSpeed = 0.2f;
    float targetLanePosition = 0.0f;
    float lanePosition = 0.0f;
    PlayerLane currentLane = PlayerLane::two;
    Vector3 orginPosition{0.0f};
    bool isFlyModeIndicator = false;
    bool isJumpModeIndicator = false;
    bool isMagnetIndicator = false;
    bool isMultiplierIndicator = false;
    float lastTriggerJumpTime = 0.0f;
    float lastDownAnimPlayTime = 0.0f;
    Handle<GameObject> jetPack;  // powerObj_JetPack: the jet-pack prop shown while flying
    Handle<GameObject> magnet;   // powerObj_Magnet: the magnet prop shown while it is active
    Vector3 offset_zhuangfei{0.0f};

    // Contacts, pickups and death.
    int Coin = 0;                         // coins collected in this run
    Handle<ParticleSystem> coinParticle;  // scene data: the sparkle of a collected coin
    int hitCount = 3;                     // barrel and pot touches that kill
    int barrelPotTouche_Count = 0;
    Handle<GameObject> lastHitObj;  // the named object the runner crashed into
    int num = 0;                    // level counter of the crashed-object search
    std::vector<Handle<GameObject>> destroy_Obsticals_Respwan;

    // Hashes of the model's base-layer states, taken once.
    const int runState = Animator::StringToHash("Base Layer.Run");
    const int downStateValue1 = Animator::StringToHash("Base Layer.Slide");
    const int downStateValue2 = Animator::StringToHash("Base Layer.Roll");
    const int downStateValue3 = Animator::StringToHash("Base Layer.Down");
    const int Double_Jump = Animator::StringToHash("Base Layer.Double_Jump");
    const int deadState = Animator::StringToHash("Base Layer.CrashBack");
    const int flyState = Animator::StringToHash("Base Layer.JetPackFly");

    Routine PlayerReadyGo();
    void LeftSideMoving();
    void RightSideMoving();
    void Slide_Roll();
    void PlayJumpSound();
    void PlayerLaneChanging();
    void isPlayerOnGround();
    void JetPackPowerReset();
    void PowerJumpReset();
    Routine RecoverySpeed();
    void switchOffMagnet();
    void switchOffMultiplier();
    void addSpeed(float value);

    void ShowGameEnd();
    void ShowConScreen();
    void GameEnd();
    void RespwanPlayer();
    void latePlayerAliveOnRespwan();
    void enbleCoinParticle();
    void disEnbleCoinParticle();
    void ResetBarrelPotCount();
    // The crashed object: the given transform, its parent or its grandparent, the first whose name
    // holds "Pf_"; nullptr when none does.
    GameObject* FindCrashedObject(Transform* from);

    // Counters for the run report.
    int jumps = 0;
    int rolls = 0;
    int laneChanges = 0;
    // What the run report tells of this runner's run beside the counts above.
    struct Tally {
        int deaths = 0;
        int magnets = 0;
        int multipliers = 0;
        int projectileRefills = 0;
        int jumpShoes = 0;
        int jetPacks = 0;
        std::string causeOfDeath;  // the crashed object's template name, or "barrels"
    };
    Tally tally;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override;

private:
    int BaseStateHash() const;
    void Trigger(std::string_view name);
    void PlaySound(std::string_view clip);
    void AliveStep(float dt);
    void FlyStep(float dt);
    void Jump();
    void ShapeCapsule();
    void MoveCapsule(const Vector3& displacement);
    float SceneTime() const { return Time::timeSinceLevelLoad; }
    void ChangeLane(int step);
    void Step();
    void FollowCamera();

    // Pickups.
    void TakeCoin(GameObject& coin);
    void TakeMagnet(GameObject& o);
    void TakeMultiplier(GameObject& o);
    void TakeProjectiles(GameObject& o);
    void TakeJumpShoes(GameObject& o);
    void TakeJetPack(GameObject& o);
    void TouchBarrel(GameObject& o);
    void TouchPot(GameObject& o);
    void Stumble();
    void CountTouch(GameObject& o);
    void ShowBanner(std::string_view text);

    // Solid contacts.
    void TakePad(const ControllerColliderHit& hit);
    bool Crashes(std::string_view tag) const;
    void Crash(const ControllerColliderHit& hit);
    void StopCar(Transform& from);
    void RecordDeath(std::string_view cause);
    static std::string_view TemplateName(const GameObject& o);
    void SnapCrashHeight();
    void CrashPose(std::string_view tag);

    std::vector<GameObject*> found_;  // scratch list of a tag search
};

}  // namespace lanehop
