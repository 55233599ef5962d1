// SoundBank: every clip of the game, synthesised once on first use and kept for the process.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class SoundBank {
public:
    static const AudioClip* Effect(std::string_view name);
    // 0 = the menu tune, 1..4 = the chapters.
    static const AudioClip* Music(int index);
    static const std::vector<std::string_view>& EffectNames();
};

}  // namespace lanehop
