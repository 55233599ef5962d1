#include "app/App.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessHost.h"
#include "app/RunReport.h"
#include "app/WindowedHost.h"
#include "content/Content.h"
#include "content/GameSceneContent.h"
#include "content/SoundBank.h"
#include "content/ui/CountdownPictures.h"
#include "content/ui/UiArt.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "core/Purchases.h"
#include "core/RunStats.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioDeviceOpener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpSystem.h"
#include "platform/render/Texture.h"
#include "platform/store/PrefsCommitSystem.h"

#include "menus/Missions.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sdk/AdProviders.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UISystem.h"
#include "runner/AutoPilot.h"
#include "services/MobileAdsManager.h"
#include "services/MoreAppsHandler.h"
#include "services/captureScreenShots.h"
#include "services/takeScreenShot.h"

namespace lanehop {

namespace {
void PrepareDataFolder(const Options& options) {
    // An empty name means --data-dir was not given, since the flag checks refuse an explicit empty
    // one.
    std::string folder = options.dataDir.empty() ? Application::DefaultDataPath() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Application::SetPersistentDataPath(folder);
}

std::unique_ptr<Host> MakeHost(const Options& options, InputSystem& input) {
    if (options.headless) return std::make_unique<HeadlessHost>();
    return std::make_unique<WindowedHost>(input);
}

// The device opens on a thread of its own and takes over at the start of a later frame.
void StartSound(const Options& options, AudioDeviceOpener& device) {
    if (options.headless) return;  // the null backend stays: silent, but it keeps playing time
    device.Start([]() -> std::unique_ptr<AudioBackend> {
        auto sdl = std::make_unique<SdlAudioBackend>();
        if (!sdl->Init()) return nullptr;
        return sdl;
    });
}

// --chapter and --autoplay go straight to the game scene and press Play there.
// A chapter goes straight into its run; otherwise the game starts at the splash, the built-in
// player too, and finds its way from the main menu.
// The developer's capture tools stay across scenes, only when asked for.
void PlaceDevTools(const Options& options) {
    if (!options.devTools) return;
    GameObject* tools = GameObject::Create("DevTools");
    DontDestroyOnLoad(*tools);
    tools->AddComponent<takeScreenShot>();
    if (options.capture) tools->AddComponent<captureScreenShots>();
}

void StartFirstScene(const Options& options) {
    if (options.chapter) {
        GameData::CurrentScenePlayer = *options.chapter;
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    } else {
        SceneManager::LoadImmediately(Content::kFirstScene);
    }
    if (!options.chapter && !options.autoplay) return;
    GameObject* pilot = GameObject::Create("AutoPilot");
    DontDestroyOnLoad(*pilot);
    pilot->AddComponent<AutoPilot>().steer = options.autoplay;
}

// The flag wins over the saved setting; a saved name the game does not know means no ads.
void ChooseAdProviders(const Options& options) {
    const std::string choice =
        options.ads.empty() ? PrefsStore::GetString(PrefsKeys::Ads, PrefsKeys::AdsDefault) : options.ads;
    if (AdProviders::Use(choice)) return;
    Debug::Log("The saved setting \"ads\" is '" + CommandLine::Printable(choice) +
               "', neither none nor demo: no ads");
    AdProviders::Use(AdProviders::kNone);
}

// One manager for the whole process, kept across every scene load.
void PlaceAdsManager() {
    GameObject* ads = GameObject::Create("MobileAdsManager");
    DontDestroyOnLoad(*ads);
    ads->AddComponent<MobileAdsManager>();
}

void AddAdsToReport() {
    const AdsShownCounts& shown = MobileAdsManager::adsShown;
    RunReport::Data()["ads_shown"] = {{"banner", shown.banner},
                                      {"interstitial", shown.interstitial},
                                      {"rewarded", shown.rewarded},
                                      {"video", shown.video},
                                      {"rewarded_video", shown.rewarded_video}};
}

void AddPurchasesToReport() {
    nlohmann::json purchases = nlohmann::json::array();
    for (const Purchases::Entry& p : Purchases::All()) {
        purchases.push_back({{"what", p.what},
                             {"price", p.price},
                             {"balance_before", p.balanceBefore},
                             {"balance_after", p.balanceAfter}});
    }
    RunReport::Data()["purchases"] = purchases;
    RunReport::Data()["missions_completed"] = Missions::setsCompleted;
}

void AddRunsToReport() {
    nlohmann::json runs = nlohmann::json::array();
    for (const RunRecord& r : RunStats::Runs()) {
        runs.push_back({{"chapter", r.chapter},
                        {"game_time", r.game_time},
                        {"z", r.z},
                        {"distance", r.distance},
                        {"blocks_created", r.blocks_created},
                        {"blocks_retired", r.blocks_retired},
                        {"jumps", r.jumps},
                        {"rolls", r.rolls},
                        {"lane_changes", r.lane_changes},
                        {"coins", r.coins},
                        {"deaths", r.deaths},
                        {"pickups",
                         {{"magnet", r.magnets},
                          {"multiplier", r.multipliers},
                          {"projectiles", r.projectile_refills},
                          {"jump_shoes", r.jump_shoes},
                          {"jet_pack", r.jet_packs}}},
                        {"barrels_broken", r.barrels_broken},
                        {"projectiles_thrown", r.projectiles_thrown},
                        {"cause_of_death", r.cause_of_death},
                        {"end", r.end},
                        {"continues", r.continues},
                        {"best_distance", r.best_distance},
                        {"new_best", r.new_best},
                        {"coins_banked", r.coins_banked}});
    }
    RunReport::Data()["runs"] = runs;
}

// Samples what the report keeps as maxima, and the scenes in the order they came, once per frame.
class ReportSampler final : public EngineSystem {
public:
    static constexpr std::size_t kMaxScenes = 10000;  // a soak of days still writes a bounded report

    void EndFrame() override {
        timeScaleMax = std::max(timeScaleMax, Time::timeScale);
        const Scene& active = SceneManager::GetActiveScene();
        if (!active.isLoaded || active.id == sceneId_) return;
        sceneId_ = active.id;
        if (scenes.size() < kMaxScenes) scenes.push_back(active.name);
    }
    float timeScaleMax = 0.0f;
    std::vector<std::string> scenes;

private:
    int sceneId_ = 0;
};
}  // namespace

int App::Main(int argc, char** argv) {
    RunReport::MarkExec();
#ifdef M_ARENA_MAX
    // The start-up threads (sound, countdown pictures, icons) would each get a heap of their own from
    // the C library, which keeps what they free for them alone: several megabytes held for nothing.
    // With one heap for the process the game reuses it.
    mallopt(M_ARENA_MAX, 1);
#endif
    Options options;
    std::string message;
    switch (CommandLine::Parse(argc, argv, options, message)) {
        case CommandLine::Outcome::ExitOk:
            std::cout << message << std::endl;
            return 0;
        case CommandLine::Outcome::ExitError:
            std::cerr << message << std::endl;
            return 2;
        case CommandLine::Outcome::Run:
            break;
    }
    ScriptedInput script;
    if (!options.script.empty() && !script.Load(options.script)) {
        std::cerr << "lanehop: " << script.error() << std::endl;
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    Texture::SetPicturesSeen(!options.headless);  // before the painters below start
    // The clips are made while the splash and the loading screen show; headless plays them through
    // the null backend, which needs their lengths only.
    SoundBank::Prepare(options.headless ? SoundBank::Samples::Dropped : SoundBank::Samples::Kept);
    CountdownPictures::Prepare();  // and so are the countdown's big pictures
    UiArt::Prepare();              // and the icons of the menus and the HUD
    PrepareDataFolder(options);
    if (options.seed) Random::InitState(*options.seed);

    // The store first: a second game on a held folder leaves the log to the game that holds it.
    if (PrefsStore::Open(Application::persistentDataPath()) ==
        PrefsStore::OpenOutcome::HeldByAnotherProcess) {
        std::cerr << "lanehop: the game is already running with the data folder "
                  << CommandLine::Printable(Application::persistentDataPath()) << std::endl;
        Debug::ForgetEarlyLines();
        return 1;
    }
    Debug::OpenLogFile(Application::persistentDataPath());
    InputSystem input;
    GameLoop::AddSystem(&input);
    UISystem ui;  // right after the input: widgets take their presses before the game reads them
    GameLoop::AddSystem(&ui);
    if (!options.script.empty()) script.AttachTo(input);
    AutoPilot::input = &input;
    PhysicsWorld::Install();
    AnimatorSystem::Install();
    AudioSystem audio;
    GameLoop::AddSystem(&audio);
    AudioDeviceOpener soundDevice;
    GameLoop::AddSystem(&soundDevice);
    ReportSampler sampler;
    GameLoop::AddSystem(&sampler);
    PrefsCommitSystem commits;
    GameLoop::AddSystem(&commits);
    HttpClient http;  // answers reach the game at the start of a frame, before any Update
    HttpSystem httpAnswers(http);
    GameLoop::AddSystem(&httpAnswers);
    HttpClient::SetCurrent(&http);
    MoreAppsHandler::commandLineUrl = options.moreAppsUrl;
    Content::RegisterAll();

    std::unique_ptr<Host> host = MakeHost(options, input);
    std::string hostError;
    if (!host->Init(options, hostError)) {
        std::cerr << "lanehop: " << hostError << std::endl;
        host.reset();
        GameLoop::ClearSystems();
        PhysicsWorld::Uninstall();
        AnimatorSystem::Uninstall();
        PrefsStore::Close();
        Debug::CloseLogFile();
        return 1;
    }
    // The sound device can take a tenth of a second to open (or to find there is none): the splash
    // is on screen first, the device opens on a thread meanwhile, and music already playing carries
    // over to it once it is open.
    host->afterFirstFrame = [&options, &soundDevice] { StartSound(options, soundDevice); };
    ChooseAdProviders(options);
    StartFirstScene(options);
    PlaceAdsManager();
    PlaceDevTools(options);
    host->Run();

    World::DestroyAll();
    HttpClient::SetCurrent(nullptr);
    soundDevice.Finish();
    AudioBackend::SetCurrent(nullptr);
    host->Shutdown();
    script.Detach();
    GameLoop::ClearSystems();
    PhysicsWorld::Uninstall();
    AnimatorSystem::Uninstall();
    PrefsStore::Close();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RunReport::Finish(real, Random::seed());
    RunReport::Data()["time_scale_max"] = sampler.timeScaleMax;
    RunReport::Data()["scenes"] = sampler.scenes;
    RunReport::Data()["ui_draw_calls_max"] = ui.drawCallsMax();
    AddRunsToReport();
    AddAdsToReport();
    AddPurchasesToReport();
    int status = host->exitStatus();
    std::string reportError;
    if (!options.report.empty() && !RunReport::Write(options.report, reportError)) {
        const std::string target = options.report == "-" ? "standard output" : options.report;
        std::cerr << "lanehop: could not write the report to " << CommandLine::Printable(target) << ": "
                  << reportError << std::endl;
        status = 1;
    }
    Debug::CloseLogFile();
    return status;
}

}  // namespace lanehop
