// WindowedHost: runs the frame loop in the desktop window, titled with the game's name and showing its
// icon: real frame times capped at the target frame rate, a frozen game clock while the window has no
// focus, --screenshot, --uncapped and --fixed-step. Closing the window ends Run like the game's own quit.
#pragma once

#include <memory>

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
    void TakeScreenshotIfDue();
    void SaveRequestedFrames();
    void WaitForFrameSlot(double frameStart) const;

    std::unique_ptr<GameWindow> window_;
    long framesDrawn_ = 0;
    double runSeconds_ = 0.0;
};

}  // namespace lanehop
