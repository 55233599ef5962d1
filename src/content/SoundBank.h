// SoundBank: every clip of the game, synthesised once and kept for the process. Prepare starts the
// synthesis on a thread of its own at start-up, so that no frame waits for it; the first use waits
// only if it is not done yet.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class SoundBank {
public:
    static void Prepare();
    static const AudioClip* Effect(std::string_view name);
    // 0 = the menu tune, 1..4 = the chapters.
    static const AudioClip* Music(int index);
    static const std::vector<std::string_view>& EffectNames();
};

}  // namespace lanehop
