/*
 * Keeps one set of clips for the process and hands out pointers into it. The first call of any
 * lookup makes every effect and tune at once; later calls only search.
 */
#include "content/SoundBank.h"

#include <deque>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Tunes.h"

namespace lanehop {

namespace {
// names[i] belongs to effects[i], so both must keep the same order.
struct Bank {
    std::vector<std::string_view> names;
    std::deque<AudioClip> effects;  // stable addresses: sources point at them
    std::deque<AudioClip> music;
};
Bank& Get() {
    static Bank bank = [] {
        Bank b;
        b.names = SoundRecipes::Names();
        for (std::string_view n : b.names) b.effects.push_back(SoundRecipes::Make(n));
        for (int i = 0; i < Tunes::kCount; ++i) b.music.push_back(Tunes::Make(i));
        return b;
    }();
    return bank;
}
}  // namespace

// An unknown name gives null, so callers must check.
const AudioClip* SoundBank::Effect(std::string_view name) {
    Bank& b = Get();
    for (std::size_t i = 0; i < b.names.size(); ++i) {
        if (b.names[i] == name) return &b.effects[i];
    }
    return nullptr;
}

const AudioClip* SoundBank::Music(int index) {
    Bank& b = Get();
    if (index < 0 || index >= static_cast<int>(b.music.size())) return nullptr;
    return &b.music[static_cast<std::size_t>(index)];
}

const std::vector<std::string_view>& SoundBank::EffectNames() {
    return Get().names;
}

}  // namespace lanehop
