// Host: runs the frame loop until a stop condition: the frame or game-time limit, or a quit.
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace lanehop {

class Host {
public:
    virtual ~Host() = default;
    // False if the host could not start (no display, say); error holds one line for the player.
    virtual bool Init(const Options& options, std::string& error) = 0;
    // Runs frames until a stop condition.
    virtual void Run() = 0;
    virtual void Shutdown() = 0;
    // 0, or 1 when something the player asked for failed during the run (a screenshot not saved).
    int exitStatus() const { return exitStatus_; }
    // Called once, right after the first frame is on screen: slow start-up work that the first
    // picture need not wait for (the windowed host; the headless one draws nothing to wait for).
    std::function<void()> afterFirstFrame;

protected:
    bool LimitReached() const;
    Options options_;
    int exitStatus_ = 0;
};

}  // namespace lanehop
