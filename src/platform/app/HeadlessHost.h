// HeadlessHost: the frame loop with no window and no sound, a fixed 1/30 s frame and no waiting.
#pragma once

#include "platform/app/Host.h"

namespace lanehop {

class HeadlessHost final : public Host {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    bool Init(const Options& options) override;
    void Run() override;
    void Shutdown() override {}
};

}  // namespace lanehop
