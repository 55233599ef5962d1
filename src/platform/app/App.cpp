/*
 * Runs the program from command line to exit status: parse the flags, set up data folder,
 * preferences and content, let a host run the frame loop, then tear down and report. Status 0 is
 * success, 1 a host that failed to start or a report that could not be written, and 2 bad
 * arguments.
 */
#include "platform/app/App.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "content/Content.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/PrefsCommitSystem.h"
#include "platform/app/RunReport.h"
#include "platform/app/WindowedHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
void PrepareDataFolder(const Options& options) {
    std::string folder = options.dataDir.empty() ? Application::DefaultDataPath() : options.dataDir;
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing a filesystem error.
    std::filesystem::create_directories(folder, ec);
    Application::SetPersistentDataPath(folder);
    Debug::OpenLogFile(folder);
}

std::unique_ptr<Host> MakeHost(const Options& options) {
    if (options.headless) return std::make_unique<HeadlessHost>();
    return std::make_unique<WindowedHost>();
}
}  // namespace

int App::Main(int argc, char** argv) {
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
    const auto started = std::chrono::steady_clock::now();
    PrepareDataFolder(options);
    // Seeding comes before content registration and the first scene, so random draws made there
    // follow the seed as well.
    if (options.seed) Random::InitState(*options.seed);

    // Needs the data path that PrepareDataFolder has just set.
    PrefsStore::Open(Application::persistentDataPath());
    PrefsCommitSystem commits;
    GameLoop::AddSystem(&commits);
    Content::RegisterAll();

    std::unique_ptr<Host> host = MakeHost(options);
    if (!host->Init(options)) {
        PrefsStore::Close();
        return 1;
    }
    SceneManager::LoadImmediately(Content::kFirstScene);
    host->Run();

    // Objects go first, while the host, the systems and the preferences store are all still up.
    World::DestroyAll();
    host->Shutdown();
    // The loop holds a pointer to the local commits object, so it must let go before Main returns.
    GameLoop::ClearSystems();
    PrefsStore::Close();
    // Measured from just after parsing, so loading and teardown count as well as play.
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RunReport::Finish(real, Random::seed());
    int status = 0;
    if (!options.report.empty() && !RunReport::Write(options.report)) {
        std::cerr << "lanehop: could not write the report to " << options.report << std::endl;
        status = 1;
    }
    Debug::CloseLogFile();
    return status;
}

}  // namespace lanehop
