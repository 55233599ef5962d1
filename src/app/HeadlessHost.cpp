/*
 * Runs the game loop without a window: each frame moves the game on by the fixed kFrameSeconds,
 * however long it really took, and the real time goes to RunReport. Init must come before Run,
 * which uses render_.
 */
#include "app/HeadlessHost.h"

#include <chrono>

#include "app/RunReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameLoop.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"

namespace lanehop {

HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() {
    Shutdown();
}

bool HeadlessHost::Init(const Options& options, std::string& /*error*/) {
    options_ = options;
    Application::platform = RuntimePlatform::Headless;
    Screen::width = kScreenWidth;
    Screen::height = kScreenHeight;
    // Nothing is shown, yet pictures are taken in as a window's GPU would: their CPU copies go.
    render_ = std::make_unique<RenderSystem>(
        std::make_unique<NullRenderBackend>(NullRenderBackend::Uploads::Released));
    GameLoop::AddSystem(render_.get());
    return true;
}

void HeadlessHost::Run() {
    // Tested before each frame, so a limit already reached runs none.
    while (!LimitReached()) {
        const auto start = std::chrono::steady_clock::now();
        GameLoop::RunFrame(kFrameSeconds);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RunReport::SampleFrame(took, render_->stats());
    }
}

// Does nothing without render_, so the destructor may repeat it. The maxima are read and
// GameLoop's plain pointer is taken back before reset destroys the system.
void HeadlessHost::Shutdown() {
    if (!render_) return;
    RunReport::Data()["draw_calls_max"] = render_->stats().drawCallsMax;
    RunReport::Data()["triangles_max"] = render_->stats().trianglesMax;
    GameLoop::RemoveSystem(render_.get());
    render_.reset();
}

}  // namespace lanehop
