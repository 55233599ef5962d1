// AnimatorSystem: the frame-loop hook that advances every active, enabled Animator once per frame,
// after LateUpdate, on game time (or real time for Animators set to UnscaledTime).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace lanehop {

class Animator;

class AnimatorSystem final : public EngineSystem {
public:
    // Plugs the one shared system into the frame loop; calling it again is harmless.
    static void Install();
    static void Uninstall();

    void Animate(float deltaTime) override;

    // Animators join while enabled on an active object; the list only grows when more are live at
    // once than ever before, so a steady frame allocates nothing.
    static void Register(Animator& animator);
    static void Unregister(Animator& animator);
    static std::size_t LiveCount();

private:
    static void Compact();

    static inline std::vector<Animator*> animators_;
    static inline bool iterating_ = false;
    static inline bool holes_ = false;
};

}  // namespace lanehop
