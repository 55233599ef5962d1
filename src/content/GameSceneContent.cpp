#include "content/GameSceneContent.h"

#include <string>

#include "content/CameraRig.h"
#include "content/ObstacleCatalogue.h"
#include "content/PickupContent.h"
#include "content/RunnerAnimator.h"
#include "content/SoundBank.h"
#include "content/TrackContent.h"
#include "content/TrackFurnisher.h"
#include "content/look/Animals.h"
#include "content/look/ChapterLook.h"
#include "content/look/ChaserLook.h"
#include "content/look/Outfits.h"
#include "content/look/Props.h"
#include "content/look/Scenery.h"
#include "content/ui/CountdownContent.h"
#include "content/ui/HudContent.h"
#include "content/ui/MenuContent.h"
#include "content/ui/PageTables.h"
#include "content/ui/RunEndContent.h"
#include "content/ui/TutorialContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreens.h"
#include "menus/SoundController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/store/PrefsStore.h"
#include "runner/InputController.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerController.h"
#include "runner/PlayerEnemyController.h"
#include "runner/PlayerObstacleCheck.h"
#include "runner/PlayerState.h"
#include "runner/ProgressBar.h"
#include "runner/camTargetMovement.h"
#include "track/ObjectContainer.h"
#include "track/ObstacleGenerator.h"
#include "track/Tutorials.h"
#include "track/curverSetter.h"

namespace lanehop {

namespace {
constexpr float kLanes[3] = {-TrackContent::kLaneSpacing, 0.0f, TrackContent::kLaneSpacing};
constexpr float kChapterSpacing = 100.0f;  // each chapter's start area lies 100 further along z
const Vector3 kRunnerStart{0.0f, 1.0f, 1.0f};
const Vector3 kCameraTarget{0.0f, 0.0f, -5.2f};
const Vector3 kHousePosition{-1.0f, 0.0f, -4.0f};
constexpr float kCameraTargetGlide = 2.0f;      // units per second
const Vector3 kChaserIdle{0.0f, 0.0f, -10.0f};  // where the chaser's start sends its figure

GameObject* Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform());
}

// The animal last chosen in the dressing room (the bunny until then).
Animal ChosenAnimal() {
    const int chosen = PrefsStore::GetInt(PrefsKeys::CurrentPlayer, 0);
    return chosen >= 0 && chosen <= 2 ? static_cast<Animal>(chosen) : Animal::Bunny;
}

PlayerController& BuildRunner(GameObject& character) {
    GameObject* runner = Child(character, "Player");
    runner->tag = "Player";
    runner->transform().SetLocalPosition(kRunnerStart);
    runner->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    auto& capsule = runner->AddComponent<CharacterController>();
    capsule.setCenter(Vector3(0.0f));
    capsule.setHeight(2.0f);
    capsule.setRadius(0.4f);

    auto& pc = runner->AddComponent<PlayerController>();
    pc.StandingHeight = 2.0f;
    pc.StandingPosition = Vector3(0.0f);
    pc.DownHeight = 1.0f;
    pc.DownPosistion = Vector3(0.0f, -0.5f, 0.0f);
    pc.flyPosition = Vector3(0.0f);
    pc.LanesPositions = {kLanes[0], kLanes[1], kLanes[2]};
    pc.laneShiftSpeed = GameSceneContent::kLaneShiftSpeed;
    pc.currentLane = PlayerController::PlayerLane::two;
    pc.flyHeight = GameSceneContent::kFlyHeight;
    pc.flySpeed = GameSceneContent::kFlySpeed;
    pc.tilt = GameSceneContent::kTilt;

    GameObject* model = Child(*runner, "Model");
    model->transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    auto& anim = model->AddComponent<Animator>();
    anim.controller = &RunnerAnimatorController();
    pc.anim = &anim;
    const Animal animal = ChosenAnimal();
    Animals::BuildModel(*model, animal);
    // The runner wears the outfit confirmed in the dressing room for its animal.
    Outfits::Fit(*model, animal, model->AddComponent<PlayerState>());

    GameObject* cameraTarget = Child(*runner, "CameraTarget");
    cameraTarget->transform().SetLocalPosition(kCameraTarget);
    // The glide holds the target at its set point; starting there, it switches itself off at once.
    auto& glide = cameraTarget->AddComponent<camTargetMovement>();
    glide.targetPosition = kCameraTarget;
    glide.speed = kCameraTargetGlide;
    GameObject* probe = Child(*runner, "ObstacleCheck");
    auto& check = probe->AddComponent<PlayerObstacleCheck>();
    check.charPositionOffset = Vector3(0.0f, 0.0f, 0.6f);
    pc.ObstacleCheck = &check;
    GameObject* jetPack = Child(*runner, "JetPack");
    jetPack->transform().SetLocalPosition(Vector3(0.0f, 0.2f, -0.45f));
    Props::Build(PropKind::JetPack, *jetPack);
    pc.jetPack = jetPack;
    GameObject* magnet = Child(*runner, "Magnet");
    magnet->transform().SetLocalPosition(Vector3(0.55f, 0.1f, 0.3f));
    Props::Build(PropKind::Magnet, *magnet);
    pc.magnet = magnet;
    return pc;
}

// The chaser hangs under the runner on the ground below its capsule, so its distances run along the
// runner's forward; idle, 10 behind, the dog is out of sight behind the run camera. Nothing in the
// run commands it and it has no collider, so it never touches the run.
void BuildChaser(GameObject& runner) {
    GameObject* chaser = Child(runner, "EnemyChaser");
    chaser->transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    GameObject* figure = Child(*chaser, "Enemy");
    figure->transform().SetLocalPosition(kChaserIdle);
    auto& anim = figure->AddComponent<Animator>();
    anim.controller = &ChaserAnimatorController();
    ChaserLook::BuildModel(*figure);
    auto& pec = chaser->AddComponent<PlayerEnemyController>();
    pec.enemy = &figure->transform();
    pec.enemyAnims = &anim;
}

GameObject* BuildScenePlayer(int chapter) {
    GameObject* root = GameObject::Create("ScenePlayer" + std::to_string(chapter + 1));
    root->transform().SetPosition(Vector3(0.0f, 0.0f, kChapterSpacing * static_cast<float>(chapter)));
    // The house and, under it, the ground of the menu view: both go when the run starts, in the
    // frame in which the run controller lays the chapter's start area in the same place.
    GameObject* house = Child(*root, "House");
    house->transform().SetLocalPosition(kHousePosition);
    Scenery::BuildHouse(*house, chapter);
    GameObject* plot = Child(*house, "Plot");
    plot->transform().SetLocalPosition(-kHousePosition);
    Scenery::DecorateStartArea(*plot, chapter, -30.0f, 60.0f);
    GameObject* character = Child(*root, "Bunny");
    PlayerController& pc = BuildRunner(*character);
    // One chaser in the scene: with the runner that this load's run will use.
    if (chapter == GameData::CurrentScenePlayer) BuildChaser(pc.gameObject());
    return root;
}

void BuildCamera() {
    const float z = kChapterSpacing * static_cast<float>(GameData::CurrentScenePlayer);
    // The tilt sway turns the menu view about the chapter's start, near the animal. In the run the
    // camera sets its world position every physics step, so the far pivot shifts it by one frame's
    // turn at most.
    GameObject& sway = CameraRig::AddSway(Vector3(0.0f, 0.0f, z));
    GameObject* cam = GameObject::Create("Main Camera", &sway.transform());
    cam->tag = "MainCamera";
    // The menu view looks sideways at the animal; the run's intro sweeps it behind the runner.
    cam->transform().SetPosition(Vector3(4.4f, 1.7f, z + 0.3f));
    cam->transform().SetEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
    CameraRig::AddView(*cam);
    auto& follow = cam->AddComponent<PlayerCamera>();
    follow.thisTransform = &cam->transform();
    follow.offset = Vector3(0.0f, 2.8f, 0.0f);
    follow.flyModeOffset = Vector3(0.0f, 3.0f, 3.0f);
    follow.camChangeSpeedX = 0.25f;
    follow.camChangeSpeedY = 0.15f;
    follow.flyCamChangeY = 0.08f;
    follow.camChangeSpeedZ = 0.6f;
    follow.currentCam = PlayerCamera::Cam::NormalCam;
}

AudioSource& Source(GameObject& owner, bool loop) {
    auto& s = Child(owner, "Source")->AddComponent<AudioSource>();
    s.loop = loop;
    return s;
}

void BuildSound() {
    GameObject* go = GameObject::Create("SoundController");
    auto& sound = go->AddComponent<SoundController>();
    sound.audioSources = {&Source(*go, false), &Source(*go, false)};
    for (std::string_view name : SoundBank::EffectNames()) {
        sound.ClipsName.emplace_back(name);
        sound.Clips.push_back(SoundBank::Effect(name));
    }
    auto& bg = Source(*go, true);
    bg.clip = SoundBank::Music(0);
    bg.volume = 0.6f;
    bg.playOnAwake = true;
    sound.bgSound = &bg;
    for (int i = 0; i <= TrackContent::kChapters; ++i) sound.backgrounds.push_back(SoundBank::Music(i));
    auto& jet = Source(*go, true);
    jet.clip = SoundBank::Effect("JetPack");
    jet.volume = 0.0f;
    jet.playOnAwake = true;
    sound.jetPackSound = &jet;
    sound.coinSoundSource = &Source(*go, false);
    sound.coinSound = SoundBank::Effect("Coin");
    sound.coinsCount = &Source(*go, true);
    sound.coinsCount->clip = SoundBank::Effect("fenshu");
}

// The run's panel, hidden until the menu shows its page a second after Play: the HUD, with the
// start countdown over it that wakes with the HUD.
void BuildHud(const PageTables::Built& pages) {
    GameObject& panel = *pages.Panel("hud");
    // Before the HUD, so a first run's lesson hides the HUD before the HUD wakes.
    Tutorials& tutorial = TutorialContent::Build(panel);
    GameObject* hud = GameObject::Create("HUD", &panel.transform());
    auto& ui = hud->AddComponent<Vex_IngameUiControl>();
    auto& bars = hud->AddComponent<ProgressBar>();
    HudContent::Build(*hud, *pages.Panel("PauseMenu"), ui, bars);
    CountdownContent::Build(*hud);
    RunEndContent::Build(pages, *hud, ui);
    tutorial.hud = hud;
}

void BuildRunController() {
    GameObject* go = GameObject::Create("GameController");
    auto& gc = go->AddComponent<GameController>();
    gc.usePool = true;
    gc.lanePositions.assign(std::begin(kLanes), std::end(kLanes));
    gc.distanceToStopWorlds = 450.0f;
    gc.ProjectileOffset = Vector3(0.0f, 0.5f, 1.5f);
    for (int c = 0; c < TrackContent::kChapters; ++c) {
        gc.StartWorlds.push_back(Resources::Load(TrackContent::StartAreaPath(c)));
    }
    std::vector<const Prefab*>* lists[] = {&gc.World1, &gc.World2, &gc.World3, &gc.World4};
    for (int c = 0; c < TrackContent::kChapters; ++c) {
        Resources::LoadAll(std::string("Blocks/") + TrackContent::Chapter(c).world, *lists[c]);
    }
    PickupContent::Fill(gc);
    auto& gen = go->AddComponent<ObstacleGenerator>();
    gen.floderName = TrackFurnisher::kBikeFolder;
    // Groups follow on without a gap, so their rows keep the blocks' spacing.
    gen.DistanceBetweenObstacles = BlockLayouts::kBikeGroupLength;
    gen.FirstDistance = 60.0f;
    gen.SecondStartDistance = 80.0f;
}

// The catalogue every obstacle group draws from, with the lanes of the runner.
void BuildCatalogue() {
    auto& catalogue = GameObject::Create("ObjectContainer")->AddComponent<ObjectContainer>();
    ObstacleCatalogue::Load(catalogue.AllObjects);
    catalogue.lanePositions =
        Vector3(TrackFurnisher::LaneX(0), TrackFurnisher::LaneX(1), TrackFurnisher::LaneX(2));
}

void BuildMenu(const PageTables::Built& pages, GameObject* players[4]) {
    GameObject* go = GameObject::Create("MainMenu");
    auto& menu = go->AddComponent<MainMenuScreens>();
    menu.MainMenuParent = pages.Panel("MainPanel");
    menu.StoreMenuParent = pages.Panel("StorePanel");
    menu.missionsParent = pages.Panel("Mission");
    menu.SettingParent = pages.Panel("SettingPanel");
    menu.ExitParent = pages.Panel("Exit");
    menu.HudMenuParent = pages.Panel("hud");
    for (int i = 0; i < 4; ++i) menu.ScenePlayers[static_cast<std::size_t>(i)] = players[i];
    GameObject* curve = GameObject::Create("CurvedController");
    curve->AddComponent<curverSetter>();
    curve->SetActive(false);
    menu.CurvedController = curve;
    go->AddComponent<TotalCoins>();
    // The older handler takes the menu's trip to the chapter map, with its ad on the way.
    go->AddComponent<MainMenu>().MainMenuParent = menu.MainMenuParent;
    MenuContent::Build(pages, menu);
}
}  // namespace

void GameSceneContent::Build() {
    ChapterLook::Apply(GameData::CurrentScenePlayer >= 0 &&
                               GameData::CurrentScenePlayer < TrackContent::kChapters
                           ? GameData::CurrentScenePlayer
                           : 0);
    BuildCatalogue();
    BuildRunController();
    BuildCamera();
    GameObject::Create("InputController")->AddComponent<InputController>();
    BuildSound();
    // The pages before the menu, so the switcher knows them when the menu starts.
    const PageTables::Built pages = PageTables::Build(PageTables::GameScene());
    BuildHud(pages);
    GameObject* players[4] = {};
    for (int c = 0; c < 4; ++c) players[c] = BuildScenePlayer(c);
    BuildMenu(pages, players);
}

}  // namespace lanehop
