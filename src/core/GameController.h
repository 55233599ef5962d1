// GameController: the run's state and world, the block chain ahead of the runner, the spawn
// timers and the spawn operations other parts call through GameController::Static.
#pragma once

#include <vector>

#include "core/RunStats.h"
#include "platform/engine/Engine.h"

namespace lanehop {

// Names are enough here because this header only holds these classes through handles and
// references; a source file that calls into them needs their full headers.
class PlayerController;
class PlayerCamera;
class ObstacleGenerator;

// HudButtons pauses only from Playing and goes back to Playing only from Pause, so a run that ends
// while paused keeps its end state when the pause page closes.
enum class GameState : int {
    SelectPlayer = 0,
    Ready = 1,
    Playing = 2,
    Pause = 3,
    GameLose = 4,
    GameOver = 5
};

// The numbers follow list position, not the digits in the names: world11 is 4 and world33 is 6.
enum class Worlds : int {
    world1 = 0,
    world2 = 1,
    world3 = 2,
    world4 = 3,
    world11 = 4,
    world22 = 5,
    world33 = 6
};

class GameController : public Component {
public:
    static inline GameController* Static = nullptr;
    // Being static, this event is not tied to one controller, so its handlers can outlast the
    // instance that raises it.
    static inline Event<const Object*> ShowADD;

    // Scene data.
    bool usePool = true;
    // GameData::CurrentScenePlayer runs 0..3, so four entries are needed for each chapter to find
    // its own start area.
    std::vector<const Prefab*> StartWorlds;  // one start area per chapter index
    std::vector<const Prefab*> powerUps;
    std::vector<const Prefab*> coins;
    std::vector<const Prefab*> coins_FlyMode;
    // This and the three templates below start as null, and stay so when the scene data leaves
    // them unset.
    const Prefab* coinBoostPower = nullptr;
    const Prefab* Projectile = nullptr;
    const Prefab* brokenBarrel = nullptr;
    const Prefab* brokenPot = nullptr;
    // Lane numbers 0, 1 and 2 give x = -2, 0 and 2, so neighbouring lanes lie 2 apart and a lane
    // used as an index must stay within 0..2.
    std::vector<float> lanePositions{-2.0f, 0.0f, 2.0f};
    bool isGamePaused = false;
    std::vector<const Prefab*> World1, World2, World3, World4;
    std::vector<const Prefab*> AllPlayers;
    float distanceToStopWorlds = 600.0f;
    Vector3 ProjectileOffset{0.0f, 1.0f, 1.5f};

    // Run state.
    Worlds currentWorld = Worlds::world1;
    GameState currentGameState = GameState::SelectPlayer;
    Handle<GameObject> StartingWorldGroup;
    float NewWayDistance = 64.0f;
    Handle<Transform> playerTransform;
    // A marker rather than the live position: from a start at z = 0, three advances leave it at
    // 150.
    float lastPlayerPosition = 0.0f;  // runner z at the start, then advanced by 50 per extension test
    Handle<Transform> mainCameraTrans;
    std::vector<Handle<GameObject>> upCoins;
    Handle<PlayerCamera> cameraScript;
    Handle<GameObject> player;
    Handle<ObstacleGenerator> obstacleGen;
    float StartWorldOffset = 0.0f;
    int currentScene = 0;
    Handle<ObjectPool> newBlockPool;
    bool stopObsticalIns = false;
    int TotalProjectileCount = 10;
    int newPowerUp = 1;
    Handle<GameObject> barrel, pot;
    int coin_Index = 0;
    int newCoins = 1;
    float coinHeight = 20.0f;
    int newWay_Index = 3;
    int selectedGroundIndex = 0;
    Handle<GameObject> CreatedObj;
    Vector3 lastObjPosition{0.0f};

    void GameReady(PlayerController& runner);
    void StartGame(PlayerController& runner);
    void ON_GAME_Start();
    void ON_GAME_END();
    void ONGameEnd();
    void CreateNewWay();
    void ChangeWorld();
    void DespawnBlock(Transform& block);
    void DestroyStartingWorld();
    void GenerateObstacles();
    void GenerateWeapon();
    void GeneratePowerUps();
    void GenerateJetPackPower();
    void GenerateBrokenBarrel();
    void GenerateBrokenPots();
    void GenerateCoins();
    void GenerateCoins_FlyMode();
    // Has the sender-and-args shape that Event handlers are invoked with, as in VexEvents::Raise.
    void onDestoryUPCoinsCall(const Object* sender, const EventArgs& args);

    // Counters for the run report.
    int blocksCreated = 0;
    int blocksRetired = 0;
    int barrelsBroken = 0;      // barrels and pots broken in this run, for the run report
    int projectilesThrown = 0;  // for the run report
    RunEnding runEnding;        // written by the continue offer and the end screen

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ConfigureChapter();
    void LoadBlockPool();
    GameObject* MakeBlock();
    GameObject* MakePooledBlock();
    GameObject* MakeListBlock();
    GameObject* PlaceDebris(const Prefab* debris, bool brokenByRunner, const Vector3& projectileHit);
    float LaneX(int lane) const;
    void RecordRun();
    Connection upCoinsLink_;
    bool runStarted_ = false;
    int hudDistance_ = 0;  // the distance the HUD shows
    double runStartTime_ = 0.0;
    Handle<PlayerController> runner_;
};

}  // namespace lanehop
