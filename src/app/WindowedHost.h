// WindowedHost: runs the frame loop in the desktop window: real frame times capped at the target frame
// rate, a frozen game clock while the window has no focus, --screenshot, --uncapped and --fixed-step.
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
    void WaitForFrameSlot(double frameStart) const;

    std::unique_ptr<GameWindow> window_;
    long framesDrawn_ = 0;
    double runSeconds_ = 0.0;
};

}  // namespace lanehop
