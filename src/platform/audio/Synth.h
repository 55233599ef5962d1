// Synth: makes every effect and music clip of the game in code at start-up, from oscillators, filtered
// noise, pitch sweeps and FM. Output is deterministic: the same samples on every run.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class Synth {
  public:
    static constexpr int kMusicCount = 5;

    // An effect by clip name; an empty clip (named as asked) for a name the game does not know.
    static AudioClip MakeEffect(std::string_view name);
    static std::vector<std::string_view> EffectNames();

    // 0 = menu tune, 1..4 = the looping tune of chapter 1..4; an empty clip for other indices.
    // A tune is a whole number of bars and wraps around seamlessly.
    static AudioClip MakeMusic(int index);
    // Samples in one bar of a tune, 0 for an unknown index.
    static int MusicBarSamples(int index);
};

}  // namespace lanehop
