// PrefsCommitSystem: ties the saved-progress commits to the frame loop (end of frame, scene switch).
#pragma once

#include <chrono>

#include "platform/engine/EngineSystem.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

class PrefsCommitSystem final : public EngineSystem {
public:
    void EndFrame() override {
        // Wall-clock time: the half-second bound is about what a kill can lose, in real time.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        PrefsStore::EndFrame(std::chrono::duration<double>(now).count());
    }
    void BeforeSceneSwitch() override { PrefsStore::OnSceneSwitch(); }
};

}  // namespace lanehop
