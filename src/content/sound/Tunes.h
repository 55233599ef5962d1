// Tunes: the game's music, written as step patterns for the sequencer: the menu tune and one looping
// tune for each chapter.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class Tunes {
public:
    static constexpr int kCount = 5;

    // 0 = menu tune, 1..4 = the looping tune of chapter 1..4; an empty clip for other indices.
    // A tune is a whole number of bars and wraps around seamlessly.
    static AudioClip Make(int index);
    // Samples in one bar of a tune, 0 for an unknown index.
    static int BarSamples(int index);
    // How many samples Make(index) holds, and its clip's name, without making the tune.
    static std::size_t Samples(int index);
    static std::string_view Name(int index);
};

}  // namespace lanehop
