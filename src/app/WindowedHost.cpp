#include "app/WindowedHost.h"

#include <chrono>
#include <string>
#include <system_error>

#include "app/HeadlessHost.h"
#include "app/RunReport.h"
#include "content/ui/AppIcon.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/window/GameWindow.h"

namespace lanehop {

namespace {
// Large enough for the task switcher; the window system scales it down for the title bar.
constexpr int kWindowIconSize = 128;
}  // namespace

WindowedHost::WindowedHost(InputSystem& input) : window_(std::make_unique<GameWindow>(input)) {}

WindowedHost::~WindowedHost() {
    Shutdown();
}

bool WindowedHost::Init(const Options& options, std::string& error) {
    options_ = options;
    StartIcon();
    GameWindow::Settings settings;
    settings.title = Application::productName;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.vsync = !options.uncapped;
    if (!window_->Open(settings, error)) return false;
    ScreenCapture::SetAvailable(true);
    return true;
}

// The icon is painted on a thread while the window opens; without one, after the first frame.
void WindowedHost::StartIcon() {
    const auto paint = [] { return AppIcon::Paint(kWindowIconSize); };
    try {
        icon_ = std::async(std::launch::async, paint);
    } catch (const std::system_error&) {
        icon_ = std::async(std::launch::deferred, paint);
    }
}

void WindowedHost::GiveIconOncePainted() {
    if (!icon_.valid() || icon_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    if (!window_->SetIcon(icon_.get(), kWindowIconSize, kWindowIconSize))
        Debug::Log("Could not give the window its icon");
}

// Work done between two frames holds the next one back: it counts in that frame's time.
double WindowedHost::BetweenFrames() {
    const double start = GameWindow::Now();
    GiveIconOncePainted();
    if (framesDrawn_ == 1 && afterFirstFrame) afterFirstFrame();
    return GameWindow::Now() - start;
}

void WindowedHost::TakeScreenshotIfDue() {
    if (options_.screenshot.empty() || GameLoop::frameCount() != options_.screenshotFrame) return;
    if (window_->SaveFrame(options_.screenshot)) {
        Debug::Log("Saved frame " + std::to_string(options_.screenshotFrame) + " to " + options_.screenshot);
    } else {
        Debug::Log("Could not save frame " + std::to_string(options_.screenshotFrame) + " to " +
                   options_.screenshot);
        exitStatus_ = 1;
    }
}

// Frames the game asked to be saved (the developer's capture tools), saved before they are shown.
void WindowedHost::SaveRequestedFrames() {
    for (const std::string& path : ScreenCapture::TakeRequests()) {
        if (!window_->SaveFrame(path)) Debug::Log("Could not save the frame to " + path);
    }
}

void WindowedHost::WaitForFrameSlot(double frameStart) const {
    const int fps = Application::targetFrameRate;
    if (options_.uncapped || fps <= 0) return;
    // At 60 fps with 10 ms already spent this asks for about 6.7 ms; a frame that overran gives a
    // negative value.
    GameWindow::Sleep(1.0 / fps - (GameWindow::Now() - frameStart));
}

void WindowedHost::Run() {
    const double runStart = GameWindow::Now();
    double last = runStart;
    double heldBack = 0.0;
    while (!LimitReached()) {
        const double start = GameWindow::Now();
        window_->PumpEvents();
        // Without focus the game clock stands still; frames still run so the screen stays fresh.
        double real = window_->focused() ? start - last : 0.0;
        if (options_.fixedStep) real = HeadlessHost::kFrameSeconds;
        last = start;
        GameLoop::RunFrame(real);
        TakeScreenshotIfDue();
        SaveRequestedFrames();
        window_->Swap();
        ++framesDrawn_;
        RunReport::SampleFrame(GameWindow::Now() - start + heldBack, window_->renderStats());
        heldBack = BetweenFrames();
        WaitForFrameSlot(start);
    }
    runSeconds_ = GameWindow::Now() - runStart;
}

void WindowedHost::Shutdown() {
    if (!window_) return;
    ScreenCapture::SetAvailable(false);
    window_->Close();
    if (framesDrawn_ > 0) {
        const RenderStats& stats = window_->renderStats();
        RunReport::Data()["render_fps"] = runSeconds_ > 0.0 ? framesDrawn_ / runSeconds_ : 0.0;
        RunReport::Data()["draw_calls_max"] = stats.drawCallsMax;
        RunReport::Data()["triangles_max"] = stats.trianglesMax;
    }
    window_.reset();
}

}  // namespace lanehop
