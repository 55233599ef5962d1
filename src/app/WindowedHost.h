// WindowedHost: runs the frame loop in the desktop window, titled with the game's name and showing its
// icon (painted on a thread while the window opens): real frame times capped at the target frame rate,
// a frozen game clock while the window has no focus, --screenshot, --uncapped and --fixed-step. Closing
// the window ends Run like the game's own quit. A frame's time, as the report samples it, takes in the
// work done between it and the frame before (afterFirstFrame's, say), which held it back.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "app/Host.h"

namespace lanehop {

class GameWindow;
class InputSystem;

class WindowedHost final : public Host {
public:
    explicit WindowedHost(InputSystem& input);
    ~WindowedHost() override;

    bool Init(const Options& options, std::string& error) override;
    void Run() override;
    void Shutdown() override;

private:
    void StartIcon();
    void GiveIconOncePainted();
    double BetweenFrames();
    void TakeScreenshotIfDue();
    void SaveRequestedFrames();
    void WaitForFrameSlot(double frameStart) const;

    std::unique_ptr<GameWindow> window_;
    std::future<std::vector<std::uint8_t>> icon_;  // RGBA, being painted
    long framesDrawn_ = 0;
    double runSeconds_ = 0.0;
};

}  // namespace lanehop
