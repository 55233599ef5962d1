// HeadlessHost: the frame loop with no window and no sound, a fixed 1/30 s frame and no waiting.
// Rendering runs on the null backend, so visibility callbacks and draw counts match the window's.
#pragma once

#include <memory>

#include "app/Host.h"

namespace lanehop {

class RenderSystem;

class HeadlessHost final : public Host {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    HeadlessHost();
    ~HeadlessHost() override;

    bool Init(const Options& options, std::string& error) override;
    void Run() override;
    void Shutdown() override;

private:
    std::unique_ptr<RenderSystem> render_;
};

}  // namespace lanehop
