// SoundBank: every clip of the game, synthesised once and kept for the process. Prepare starts the
// synthesis on a thread of its own at start-up, so that no frame waits for it; the first use waits
// only if it is not done yet. A process that plays through the null backend (headless) keeps only
// the clips' lengths: the samples, three megabytes, would never be heard.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class SoundBank {
public:
    enum class Samples { Kept, Dropped };

    // The first call (or the first use) decides whether the clips keep their samples.
    static void Prepare(Samples samples = Samples::Kept);
    static const AudioClip* Effect(std::string_view name);
    // 0 = the menu tune, 1..4 = the chapters.
    static const AudioClip* Music(int index);
    static const std::vector<std::string_view>& EffectNames();
};

}  // namespace lanehop
