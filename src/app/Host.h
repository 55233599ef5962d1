// Host: runs the frame loop until a stop condition: the frame or game-time limit, or a quit.
#pragma once

#include "app/CommandLine.h"

namespace lanehop {

class Host {
public:
    virtual ~Host() = default;
    // False if the host could not start (no display, say); the reason is in the log.
    virtual bool Init(const Options& options) = 0;
    // Runs frames until a stop condition.
    virtual void Run() = 0;
    virtual void Shutdown() = 0;

protected:
    bool LimitReached() const;
    Options options_;
};

}  // namespace lanehop
