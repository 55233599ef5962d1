#include "content/SoundBank.h"

#include <deque>
#include <future>
#include <mutex>
#include <system_error>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Tunes.h"

namespace lanehop {

namespace {
struct Bank {
    std::vector<std::string_view> names;
    std::deque<AudioClip> effects;  // stable addresses: sources point at them
    std::deque<AudioClip> music;
};

void Synthesise(Bank& b, SoundBank::Samples samples) {
    const auto keep = [samples](AudioClip clip) {
        if (samples == SoundBank::Samples::Dropped) clip.DropSamples();
        return clip;
    };
    b.names = SoundRecipes::Names();
    for (std::string_view n : b.names) b.effects.push_back(keep(SoundRecipes::Make(n)));
    // Without samples the tunes need only their lengths, which their scores give: nothing is played.
    for (int i = 0; i < Tunes::kCount; ++i) {
        b.music.push_back(samples == SoundBank::Samples::Dropped
                              ? AudioClip::LengthOnly(std::string(Tunes::Name(i)), Tunes::Samples(i))
                              : Tunes::Make(i));
    }
}

// The synthesis runs once, on a thread of its own from the first Prepare (or at the first use, which
// then waits for it); the recipes and tunes read nothing but their own seeds.
// The future is declared last, so it is destroyed first: a process that ends early waits for the
// synthesis before the bank it writes to goes away.
struct Loader {
    Bank bank;
    std::once_flag started;
    std::future<void> done;
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

void Start(SoundBank::Samples samples) {
    Loader& l = TheLoader();
    std::call_once(l.started, [&l, samples] {
        try {
            l.done = std::async(std::launch::async, [&l, samples] { Synthesise(l.bank, samples); });
        } catch (const std::system_error&) {
            Synthesise(l.bank, samples);  // no thread to be had: here and now
        }
    });
}

Bank& Get() {
    Start(SoundBank::Samples::Kept);
    static const bool ready = [] {
        Loader& l = TheLoader();
        if (l.done.valid()) l.done.get();
        return true;
    }();
    (void)ready;
    return TheLoader().bank;
}
}  // namespace

void SoundBank::Prepare(Samples samples) {
    Start(samples);
}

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
