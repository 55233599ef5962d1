/*
 * Runs one play-through: applies the chapter's settings, lays road blocks ahead of the runner,
 * spawns pickups, debris and shots, and records the result at teardown. GameReady sets up the
 * chapter and hands over to StartGame, which stores the runner, starts the timers and links the
 * coin clean-up event. From then on Update lays blocks by the runner's progress while the state is
 * Playing, and timers named by string flip the block set and, in world4, spawn obstacles and
 * power-ups. Block making reads currentWorld, so a flip shows from the next block on.
 */
#include "core/GameController.h"

#include <string>

#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "core/RunStats.h"
#include "core/VexEvents.h"
#include "hud/HudDigits.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/SoundController.h"
#include "platform/physics/Physics.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerController.h"
#include "track/ObstacleGenerator.h"
#include "track/ShurikenController.h"
#include "track/groundDestroyer.h"

namespace lanehop {

namespace {
// Block n of a chapter lies at startWorldOffset + newWayDistance * n, and newWayIndex is the first
// n laid: 0 + 64 * 4 = 256 for world1, 100 + 100 * 4 = 500 for world2.
struct ChapterSetup {
    Worlds world;
    float newWayDistance;
    float startWorldOffset;
    int newWayIndex;
};
// Indexed by currentScene, so the rows must stay in chapter order and the upper bound of 3 in
// ConfigureChapter must match the last row.
constexpr ChapterSetup kChapters[] = {
    {Worlds::world1, 64.0f, 0.0f, 4},
    {Worlds::world2, 100.0f, 100.0f, 4},
    {Worlds::world3, 100.0f, 200.0f, 3},
    {Worlds::world4, 50.0f, 300.0f, 3},
};
const Quaternion kBlockTurn = Quat::Euler(0.0f, 180.0f, 0.0f);
constexpr float kExtendEvery = 50.0f;  // units of forward progress per track-extension test
}  // namespace

// InvokeRepeating and CancelInvoke refer to methods by these strings, so the text here and at
// those calls must agree.
void GameController::Awake() {
    RegisterMessage("ChangeWorld", &GameController::ChangeWorld);
    RegisterMessage("GenerateObstacles", &GameController::GenerateObstacles);
    RegisterMessage("GeneratePowerUps", &GameController::GeneratePowerUps);
    RegisterMessage("GenerateCoins", &GameController::GenerateCoins);
    RegisterMessage("DestroyStartingWorld", &GameController::DestroyStartingWorld);
}

void GameController::OnEnable() {
    currentGameState = GameState::SelectPlayer;
}

void GameController::Start() {
    Static = this;
}

// The event handler captures this, so the link must be cut before the controller goes away.
void GameController::OnDisable() {
    CancelInvoke();
    upCoinsLink_.Disconnect();
}

void GameController::OnDestroy() {
    RecordRun();
    // Another controller may have taken Static in its own Start; clearing it only when it is ours
    // leaves that one in place.
    if (Static == this) Static = nullptr;
}

// Writes at most one record per StartGame: the flag set there is cleared at the end, and a scene
// left before a run begins adds nothing. If the runner is already gone, its counts keep the
// record's initial values.
void GameController::RecordRun() {
    if (!runStarted_) return;
    RunRecord r;
    r.chapter = currentScene;
    r.game_time = Time::timeAsDouble - runStartTime_;
    r.z = PlayerController::thisPosition.z;
    r.blocks_created = blocksCreated;
    r.blocks_retired = blocksRetired;
    r.barrels_broken = barrelsBroken;
    r.projectiles_thrown = projectilesThrown;
    r.distance = hudDistance_;
    if (runner_) {
        r.jumps = runner_->jumps;
        r.rolls = runner_->rolls;
        r.lane_changes = runner_->laneChanges;
        r.coins = runner_->Coin;
        const PlayerController::Tally& t = runner_->tally;
        r.deaths = t.deaths;
        r.magnets = t.magnets;
        r.multipliers = t.multipliers;
        r.projectile_refills = t.projectileRefills;
        r.jump_shoes = t.jumpShoes;
        r.jet_packs = t.jetPacks;
        r.cause_of_death = t.causeOfDeath;
    }
    r.end = runEnding.end;
    r.continues = runEnding.continues;
    r.best_distance = PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
    r.new_best = runEnding.new_best;
    r.coins_banked = runEnding.coins_banked;
    RunStats::Runs().push_back(r);
    runStarted_ = false;
}

// The order matters: the chapter index picks the settings, the start area is placed at the
// StartWorldOffset they give, and the pool is loaded before StartGame sets playerTransform,
// without which Update lays nothing.
void GameController::GameReady(PlayerController& runner) {
    // Holds only for an index outside 0..3; ConfigureChapter overwrites it otherwise.
    newWay_Index = 4;
    currentScene = GameData::CurrentScenePlayer;
    ConfigureChapter();
    if (currentScene >= 0 && currentScene < static_cast<int>(StartWorlds.size()) &&
        StartWorlds[currentScene]) {
        StartingWorldGroup =
            StartWorlds[currentScene]->Instantiate(Vector3(0.0f, 0.0f, StartWorldOffset), Quat::identity);
    }
    if (usePool) LoadBlockPool();
    StartGame(runner);
}

void GameController::ConfigureChapter() {
    if (currentScene < 0 || currentScene > 3) return;  // other indices keep the scene's values
    const ChapterSetup& c = kChapters[currentScene];
    currentWorld = c.world;
    NewWayDistance = c.newWayDistance;
    StartWorldOffset = c.startWorldOffset;
    newWay_Index = c.newWayIndex;
}

// Chapter index 0 loads Block/World1 and then looks up the pool World1. The prefab is instantiated
// first so that a pool it brings along can be found. With no pool, MakePooledBlock returns null
// and no block is laid.
void GameController::LoadBlockPool() {
    const std::string chapter = std::to_string(currentScene + 1);
    if (const Prefab* setup = Resources::Load("Block/World" + chapter)) setup->Instantiate();
    newBlockPool = ObjectPool::Find("World" + chapter);
}

void GameController::StartGame(PlayerController& runner) {
    runStarted_ = true;
    hudDistance_ = 0;
    runStartTime_ = Time::timeAsDouble;
    runner_ = &runner;
    player = &runner.gameObject();
    playerTransform = &runner.transform();
    // The first track extension comes once the runner is more than 50 past this point.
    lastPlayerPosition = runner.transform().position().z;
    ON_GAME_Start();
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) mainCameraTrans = &cam->transform();
    Physics::IgnoreLayerCollision(0, 2, true);
    upCoinsLink_.Connect(PlayerController::DestroyUpCoins,
                         [this](const Object* s, const EventArgs& a) { onDestoryUPCoinsCall(s, a); });
    // The base block set holds for the first 25 seconds, the alternate one from 25 to 40, the base
    // one again until 55, and so on. ONGameEnd leaves this timer running; OnDisable stops it.
    InvokeRepeating("ChangeWorld", 25.0f, 15.0f);
    if (!player) {
        const int index = GameData::CurrentScenePlayer;
        if (index >= 0 && index < static_cast<int>(AllPlayers.size()) && AllPlayers[index]) {
            player = AllPlayers[index]->Instantiate();
        }
    }
    if (mainCameraTrans) cameraScript = mainCameraTrans->gameObject().GetComponent<PlayerCamera>();
    if (cameraScript && player) {
        if (Transform* target = player->transform().Find("CameraTarget")) cameraScript->targetTrans = target;
    }
    // Each run starts with 20 shots, whatever the field held before.
    TotalProjectileCount = 20;
    obstacleGen = gameObject().GetComponent<ObstacleGenerator>();
}

// Only world4 gets timed spawns, so currentWorld must be set before this runs. Obstacles begin
// after 2 seconds, when StartGame has long filled obstacleGen, and repeat every second; power-ups
// come at 10, 30, 50 seconds.
void GameController::ON_GAME_Start() {
    if (currentWorld == Worlds::world4) {
        InvokeRepeating("GenerateObstacles", 2.0f, 1.0f);
        InvokeRepeating("GeneratePowerUps", 10.0f, 20.0f);
    }
    stopObsticalIns = false;
}

// Holds obstacles back by flag alone: their timer keeps ticking, but GenerateObstacles returns at
// once until ON_GAME_Start clears the flag.
void GameController::ON_GAME_END() {
    CancelInvoke("DestroyStartingWorld");
    stopObsticalIns = true;
    if (ShowADD.HasHandlers()) ShowADD.Invoke(nullptr, EventArgs::Empty);
}

// Cancels the spawn timers themselves, so clearing stopObsticalIns is not enough to resume
// spawning afterwards; the timers have to be scheduled again.
void GameController::ONGameEnd() {
    if (SoundController* sound = SoundController::Static) {
        if (AudioSource* bg = sound->bgSound.get()) bg->setEnabled(false);
        sound->playSoundFromName("GameOver");
    }
    CancelInvoke("GenerateObstacles");
    CancelInvoke("GeneratePowerUps");
    CancelInvoke("GenerateCoins");
}

void GameController::Update() {
    // Kept here because the HUD may be gone by the time the scene's teardown records the run.
    if (runStarted_ && Vex_IngameUiControl::Static)
        hudDistance_ = HudDigits::RoundToInt(Vex_IngameUiControl::Static->inGameDistance);
    if (currentGameState != GameState::Playing || !playerTransform) return;
    const float z = playerTransform->position().z;
    // The mark moves by whole 50s, so the distance run past each test is not lost and the chain keeps
    // its lead on any block spacing.
    if (z - lastPlayerPosition > kExtendEvery) {
        // At most one test per frame: from a mark of 0, a jump to z 120 tests now and again next
        // frame, leaving the mark at 100.
        CreateNewWay();
        lastPlayerPosition += kExtendEvery;
    }
}

// Lays the next block unless the last one is already distanceToStopWorlds or more from the runner.
// With 64-unit blocks and a test every 50 units the lead grows by 14 each time, and this check
// caps it; world4's 50-unit blocks keep the lead steady.
void GameController::CreateNewWay() {
    if (!playerTransform) return;
    if (Vec3::Distance(playerTransform->position(), lastObjPosition) >= distanceToStopWorlds) return;
    lastObjPosition =
        Vector3(0.0f, 0.0f, StartWorldOffset + NewWayDistance * static_cast<float>(newWay_Index));
    GameObject* block = MakeBlock();
    // newWay_Index has not moved yet, so the next extension tries the same place again.
    if (!block) return;
    CreatedObj = block;
    block->transform().SetPosition(lastObjPosition);
    block->transform().SetLocalRotation(kBlockTurn);
    if (auto* retire = block->GetComponent<groundDestroyer>()) retire->canBeDestroyed = true;
    ++newWay_Index;
    ++blocksCreated;
}

GameObject* GameController::MakeBlock() {
    return usePool ? MakePooledBlock() : MakeListBlock();
}

// Builds the pool's block name from a stem and a random number whose upper bound is exclusive:
// world1 draws Block1 to Block10, world11 Block11 to Block14. The ranges must match the names the
// pool holds.
GameObject* GameController::MakePooledBlock() {
    std::string name;
    switch (currentWorld) {
        case Worlds::world1:
            selectedGroundIndex = Random::Range(1, 11);
            name = "Block";
            break;
        case Worlds::world11:
            selectedGroundIndex = Random::Range(11, 15);
            name = "Block";
            break;
        case Worlds::world2:
            selectedGroundIndex = Random::Range(1, 9);
            name = "DesertBlock";
            break;
        case Worlds::world22:
            selectedGroundIndex = Random::Range(9, 11);
            name = "DesertBlock";
            break;
        case Worlds::world3:
            selectedGroundIndex = Random::Range(1, 9);
            // The 0 is part of the stem, not padding: number 10 gives ForestRoad010.
            name = "ForestRoad0";
            break;
        case Worlds::world33:
            selectedGroundIndex = Random::Range(9, 11);
            name = "ForestRoad0";
            break;
        case Worlds::world4:
            selectedGroundIndex = Random::Range(1, 12);
            name = "BikeRoad0";
            break;
    }
    name += std::to_string(selectedGroundIndex);
    ObjectPool* pool = newBlockPool.get();
    return pool ? pool->Spawn(name, lastObjPosition, kBlockTurn) : nullptr;
}

// Picks from the chapter's prefab list, whose last two entries serve the alternate worlds. With 12
// entries in World1, world1 draws index 0 to 8 and world11 takes 10 or 11.
GameObject* GameController::MakeListBlock() {
    const std::vector<const Prefab*>* list = nullptr;
    bool alternate = false;
    int spare = 2;  // how many trailing entries the base set leaves out
    switch (currentWorld) {
        case Worlds::world1:
            list = &World1;
            spare = 3;
            break;
        case Worlds::world11:
            list = &World1;
            alternate = true;
            break;
        case Worlds::world2:
            list = &World2;
            spare = 3;
            break;
        case Worlds::world22:
            list = &World2;
            alternate = true;
            break;
        case Worlds::world3:
            list = &World3;
            spare = 1;
            break;
        case Worlds::world33:
            list = &World3;
            alternate = true;
            break;
        case Worlds::world4:
            list = &World4;
            spare = 1;
            break;
    }
    const int count = static_cast<int>(list->size());
    // Before any block exists CreatedObj is empty too, and CreateNewWay then places nothing.
    if (count == 0) {
        return CreatedObj.get();  // an empty list moves the last block forward instead
    }
    if (alternate) {
        selectedGroundIndex = Random::Range(0, 2) == 0 ? count - 1 : count - 2;
    } else {
        selectedGroundIndex = Random::Range(0, count - spare);
    }
    // A list with a single entry can give count - 2 = -1 above; this brings it back to the first
    // entry.
    if (selectedGroundIndex < 0) selectedGroundIndex = 0;
    const Prefab* p = (*list)[static_cast<std::size_t>(selectedGroundIndex)];
    return p ? p->Instantiate(lastObjPosition, kBlockTurn) : nullptr;
}

// Swaps each world with its alternate; world4 has none and stays. Blocks already laid are not
// touched.
void GameController::ChangeWorld() {
    switch (currentWorld) {
        case Worlds::world1:
            currentWorld = Worlds::world11;
            break;
        case Worlds::world11:
            currentWorld = Worlds::world1;
            break;
        case Worlds::world2:
            currentWorld = Worlds::world22;
            break;
        case Worlds::world22:
            currentWorld = Worlds::world2;
            break;
        case Worlds::world3:
            currentWorld = Worlds::world33;
            break;
        case Worlds::world33:
            currentWorld = Worlds::world3;
            break;
        case Worlds::world4:
            break;
    }
}

void GameController::DespawnBlock(Transform& block) {
    Object::Destroy(&block.gameObject());
    ++blocksRetired;
}

void GameController::DestroyStartingWorld() {
    Object::Destroy(StartingWorldGroup.get());
}

void GameController::GenerateObstacles() {
    if (stopObsticalIns) return;
    if (ObstacleGenerator* gen = obstacleGen.get()) gen->CreateNewObstacle();
}

// Ignores the throw while time is paused or slowed, or when no shots are left. The count drops
// even if no Projectile prefab is set.
void GameController::GenerateWeapon() {
    if (Time::timeScale < 1.0f || TotalProjectileCount <= 0) return;
    if (Projectile) {
        GameObject* shot =
            Projectile->Instantiate(PlayerController::thisPosition + ProjectileOffset, Quat::identity);
        // Named before the count drops, so the first shot of a run is Projectile20 while the HUD
        // then shows 19.
        shot->name = "Projectile" + std::to_string(TotalProjectileCount);
    }
    --TotalProjectileCount;
    ++projectilesThrown;
    if (Vex_IngameUiControl* hud = Vex_IngameUiControl::Static)
        hud->UpdateProjectileCountText(TotalProjectileCount);
    VexEvents::Raise(VexEvents::VexActionCall, "projectileTween");
}

// An index outside the list gives x 0, which is also the middle lane of the default positions.
float GameController::LaneX(int lane) const {
    return lane >= 0 && lane < static_cast<int>(lanePositions.size()) ? lanePositions[lane] : 0.0f;
}

// Drops a random power-up in a random lane at the z of the last block laid, so it waits at the far
// end of the road. A null prefab spawns nothing but still advances the number used in names.
void GameController::GeneratePowerUps() {
    if (powerUps.empty()) return;
    const Prefab* p = powerUps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(powerUps.size())))];
    const int lane = Random::Range(0, 3);
    if (p) {
        GameObject* up = p->Instantiate(Vector3(LaneX(lane), 1.0f, lastObjPosition.z), Quat::identity);
        up->name = "powerUp" + std::to_string(newPowerUp);
    }
    ++newPowerUp;
}

// Places the boost in the middle lane 50 units ahead: a runner at z 120 finds it at 170. Without a
// player object the runner's static position stands in.
void GameController::GenerateJetPackPower() {
    const float z = player ? player->transform().position().z : PlayerController::thisPosition.z;
    Debug::Log("---------GenerateJetPackPower-----------");
    Debug::Log(" player.transform.position.z = " + std::to_string(z));
    if (coinBoostPower) {
        GameObject* up = coinBoostPower->Instantiate(Vector3(LaneX(1), 1.0f, z + 50.0f), Quat::identity);
        up->name = "powerUp---coinBoost";
    }
    ++newPowerUp;
}

// Debris from the runner's own hit appears 2 units ahead of the runner, so it stays in view;
// otherwise it appears where the projectile hit. It is destroyed after one second, so handles to
// it soon go empty.
GameObject* GameController::PlaceDebris(const Prefab* debris, bool brokenByRunner,
                                        const Vector3& projectileHit) {
    if (!debris) return nullptr;
    GameObject* d = debris->Instantiate();
    d->transform().SetPosition(brokenByRunner ? PlayerController::thisPosition + Vector3(0.0f, 0.0f, 2.0f)
                                              : projectileHit);
    Object::Destroy(d, 1.0f);
    return d;
}

void GameController::GenerateBrokenBarrel() {
    const bool byRunner = PlayerController::isBarrelBroken;
    barrel = PlaceDebris(brokenBarrel, byRunner, ShurikenController::brokenBarrrel);
    ++barrelsBroken;
    // Uses up the runner's flag; left set, the next barrel broken by a projectile would put its
    // debris at the runner.
    if (byRunner) PlayerController::isBarrelBroken = false;
}

void GameController::GenerateBrokenPots() {
    const bool byRunner = PlayerController::isPotBroken;
    // The lift of 2 applies only to a projectile's hit; PlaceDebris ignores this point when the
    // runner broke the pot.
    pot = PlaceDebris(brokenPot, byRunner, ShurikenController::brokenPot + Vector3(0.0f, 2.0f, 0.0f));
    ++barrelsBroken;
    if (byRunner) PlayerController::isPotBroken = false;
}

// Each call aims 80 units further ahead of the runner's current z than the last: 80, then 160,
// then 240. The prefab is random; coin_Index only numbers the names and wraps at the list's size.
void GameController::GenerateCoins() {
    if (coins.empty()) return;
    if (coin_Index >= static_cast<int>(coins.size())) coin_Index = 0;
    const Prefab* p = coins[static_cast<std::size_t>(Random::Range(0, static_cast<int>(coins.size())))];
    const float z = PlayerController::thisPosition.z + 80.0f * static_cast<float>(newCoins);
    if (p) {
        GameObject* row = p->Instantiate(Vector3(0.0f, 1.5f, z), Quat::identity);
        row->name = "Coin " + std::to_string(coin_Index);
    }
    ++coin_Index;
    ++newCoins;
}

// Lays the coin rows of a flight at coinHeight, 80 units apart, and keeps handles in upCoins for
// onDestoryUPCoinsCall to remove. The saved fly level adds rows: level 0 gives 11, the last at 880
// ahead, and level 2 gives 13, the last at 1040.
void GameController::GenerateCoins_FlyMode() {
    if (coins_FlyMode.empty()) return;
    const float z = PlayerController::thisPosition.z;
    const int rows = PrefsStore::GetInt(PrefsKeys::FlyPowerIngame, 0) + 11;
    if (rows > 0) upCoins.reserve(upCoins.size() + static_cast<std::size_t>(rows));
    for (int i = 1; i < PrefsStore::GetInt(PrefsKeys::FlyPowerIngame, 0) + 12; ++i) {
        const int pick = Random::Range(0, static_cast<int>(coins_FlyMode.size()) - 1);
        const Prefab* p = coins_FlyMode[static_cast<std::size_t>(pick)];
        if (!p) continue;
        upCoins.emplace_back(
            p->Instantiate(Vector3(0.0f, coinHeight, z + 80.0f * static_cast<float>(i)), Quat::identity));
    }
}

// Runs on PlayerController's DestroyUpCoins event. Rows already gone have empty handles and are
// skipped; clearing the list keeps old handles out of the next flight.
void GameController::onDestoryUPCoinsCall(const Object*, const EventArgs&) {
    for (auto& row : upCoins) {
        if (row) Object::Destroy(row.get());
    }
    upCoins.clear();
}

}  // namespace lanehop
