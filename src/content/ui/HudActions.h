// HudActions: the HUD's event bindings, set up as scene data on widgets HudContent built: the
// projectile badge pulses at every throw. Binding the same HUD twice adds nothing.
#pragma once

#include <string_view>

namespace lanehop {

class GameObject;

class HudActions {
public:
    static constexpr std::string_view kProjectileBadge = "ProjectileBadge";
    // The badge starts this much larger and eases back to its own size.
    static constexpr float kPulseScale = 1.45f;
    static constexpr float kPulseTime = 0.35f;

    // Binds the widgets found below hud (built or not yet shown).
    static void Bind(GameObject& hud);
};

}  // namespace lanehop
