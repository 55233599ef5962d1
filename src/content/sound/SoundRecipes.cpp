/*
 * Renders the game's sound effects from code and hands them out by name. SoundRecipes::Make
 * searches kEffects for the name and calls the function stored there, which mixes tones and noise
 * into a buffer of its own and returns it. Make then fades the ends of effects that do not loop
 * and turns the buffer into a clip at a shared peak level. Nothing is kept between calls, so
 * asking twice for a name renders it twice. A new effect needs a recipe function and a row in the
 * table.
 */
#include "content/sound/SoundRecipes.h"

#include <string>
#include <utility>

#include "platform/audio/Synth.h"

namespace lanehop {

namespace {

// A float copy of the rate, so that JetPack can turn a sample index into seconds without an
// integer division.
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
// The value is 10^(-3 / 20). ToClip gets it for all effects alike, so the gains inside a recipe
// serve to balance its voices against each other.
constexpr float kEffectPeak = 0.708f;  // -3 dBFS

using Buffer = Synth::Buffer;
using Envelope = Synth::Envelope;
using Filter = Synth::Filter;
using Wave = Synth::Wave;

Buffer Click() {
    // The blank sets the clip's length, so each voice's start plus hold plus release should fit in
    // it. Here the longest voice needs 0.01 + 0.045 = 0.055 of the 0.06 seconds.
    Buffer b = Synth::Blank(0.06f);
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.001f, .hold = 0.01f, .release = 0.045f, .decay = 0.012f, .sustain = 0.0f},
         .hz = 1600.0f});
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.001f, .hold = 0.005f, .release = 0.03f, .decay = 0.006f, .sustain = 0.0f},
         .hz = 3150.0f,
         .gain = 0.35f});
    Synth::AddNoise(
        b, 0.0f,
        {.env = {.attack = 0.0005f, .hold = 0.004f, .release = 0.01f, .decay = 0.003f, .sustain = 0.0f},
         .gain = 0.3f,
         .hz = 4500.0f,
         .q = 1.0f,
         .seed = 3});
    return b;
}

// A short rising fanfare that opens a run.
Buffer Event() {
    Buffer b = Synth::Blank(0.95f);
    // MIDI note numbers for C, E and G, started 0.08 seconds apart. Each holds and releases for
    // 0.15 seconds, so it rings on under the next.
    const float arpeggio[] = {72.0f, 76.0f, 79.0f};
    for (int k = 0; k < 3; ++k) {
        Synth::AddTone(
            b, 0.08f * k,
            {.env = {.attack = 0.004f, .hold = 0.07f, .release = 0.08f, .decay = 0.15f, .sustain = 0.5f},
             .hz = Synth::MidiHz(arpeggio[k]),
             .wave = Wave::Square,
             .gain = 0.35f,
             .lowpassHz = 3000.0f});
    }
    // The chord enters at 0.24, where a fourth arpeggio note would fall (3 * 0.08), and completes
    // the run with the C above. It ends at 0.24 + 0.42 + 0.28 = 0.94, just inside the 0.95 blank,
    // so a longer hold needs a longer blank.
    const Envelope chord{.attack = 0.006f, .hold = 0.42f, .release = 0.28f, .decay = 0.35f, .sustain = 0.55f};
    Synth::AddTone(b, 0.24f,
                   {.env = chord,
                    .hz = Synth::MidiHz(84.0f),
                    .wave = Wave::Square,
                    .gain = 0.4f,
                    .vibratoHz = 5.5f,
                    .vibratoSemis = 0.12f,
                    .lowpassHz = 3500.0f});
    Synth::AddTone(b, 0.24f,
                   {.env = chord, .hz = Synth::MidiHz(79.0f), .wave = Wave::Triangle, .gain = 0.3f});
    Synth::AddTone(b, 0.24f,
                   {.env = chord, .hz = Synth::MidiHz(76.0f), .wave = Wave::Triangle, .gain = 0.25f});
    Synth::AddTone(b, 0.24f,
                   {.env = chord, .hz = Synth::MidiHz(60.0f), .wave = Wave::Triangle, .gain = 0.3f});
    // The noise swells for 0.2 seconds while its filter climbs, and its hold ends at 0.22, so it
    // leads into the chord at 0.24 and then gets out of its way.
    Synth::AddNoise(b, 0.0f,
                    {.env = {.attack = 0.2f, .hold = 0.22f, .release = 0.06f},
                     .gain = 0.15f,
                     .hz = 800.0f,
                     .hzEnd = 4000.0f,
                     .q = 0.8f,
                     .seed = 5});
    return b;
}

Buffer Jump() {
    Buffer b = Synth::Blank(0.24f);
    // Both voices share this envelope and the same sweep time. The second runs at half the first
    // one's frequency at both ends, 165 to 330 and 440 to 880, so the pair stays an octave apart
    // as it rises; change one range and the other must follow.
    const Envelope env{.attack = 0.004f, .hold = 0.12f, .release = 0.11f, .decay = 0.12f, .sustain = 0.3f};
    Synth::AddTone(b, 0.0f,
                   {.env = env,
                    .hz = 330.0f,
                    .hzEnd = 880.0f,
                    .sweep = 0.16f,
                    .wave = Wave::Square,
                    .gain = 0.45f,
                    .lowpassHz = 2600.0f});
    Synth::AddTone(b, 0.0f, {.env = env, .hz = 165.0f, .hzEnd = 440.0f, .sweep = 0.16f, .gain = 0.5f});
    return b;
}

// A springy boing for jump pads and landings.
Buffer JumpTrigger() {
    Buffer b = Synth::Blank(0.4f);
    // The spring comes from a vibrato of a full semitone, 13 times a second, on top of the rising
    // pitch. The modulation index falls from 2.5 to 0.3, so the tone starts rough and ends nearly
    // plain.
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.003f, .hold = 0.22f, .release = 0.16f, .decay = 0.18f, .sustain = 0.2f},
         .hz = 170.0f,
         .hzEnd = 560.0f,
         .sweep = 0.3f,
         .wave = Wave::Fm,
         .vibratoHz = 13.0f,
         .vibratoSemis = 1.0f,
         .fmRatio = 2.0f,
         .fmIndex = 2.5f,
         .fmIndexEnd = 0.3f,
         .fmDecay = 0.12f});
    return b;
}

Buffer Roll() {
    Buffer b = Synth::Blank(0.34f);
    // The low-pass cutoff falls from 2600 to 300 Hz, so the rustle grows duller as it goes on. The
    // short low tone below gives the start of the roll its weight.
    Synth::AddNoise(
        b, 0.0f,
        {.env = {.attack = 0.02f, .hold = 0.2f, .release = 0.12f, .decay = 0.25f, .sustain = 0.3f},
         .filter = Filter::Low,
         .hz = 2600.0f,
         .hzEnd = 300.0f,
         .q = 0.9f,
         .seed = 7});
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.003f, .hold = 0.04f, .release = 0.1f, .decay = 0.06f, .sustain = 0.0f},
         .hz = 95.0f,
         .hzEnd = 55.0f,
         .gain = 0.7f});
    return b;
}

Buffer Swipe() {
    Buffer b = Synth::Blank(0.2f);
    // There is no pitched voice here: the sense of motion comes from the filter rising from 700 to
    // 5500 Hz. Hold plus release is 0.19 of the 0.2 seconds.
    Synth::AddNoise(b, 0.0f,
                    {.env = {.attack = 0.06f, .hold = 0.1f, .release = 0.09f},
                     .hz = 700.0f,
                     .hzEnd = 5500.0f,
                     .q = 1.8f,
                     .seed = 11});
    return b;
}

// A quick sparkling arpeggio over a rising sweep: something good was picked up.
Buffer PickUp() {
    Buffer b = Synth::Blank(0.45f);
    // C, E, G and the C above. They start 0.05 seconds apart but each lasts 0.26, so all four
    // sound together at the end; the last stops at 0.15 + 0.26 = 0.41.
    const float notes[] = {84.0f, 88.0f, 91.0f, 96.0f};
    for (int k = 0; k < 4; ++k) {
        Synth::AddTone(
            b, 0.05f * k,
            {.env = {.attack = 0.002f, .hold = 0.04f, .release = 0.22f, .decay = 0.1f, .sustain = 0.3f},
             .hz = Synth::MidiHz(notes[k]),
             .wave = Wave::Fm,
             .gain = 0.45f,
             .fmRatio = 2.0f,
             .fmIndex = 2.0f,
             .fmIndexEnd = 0.2f,
             .fmDecay = 0.08f});
    }
    Synth::AddTone(b, 0.0f,
                   {.env = {.attack = 0.02f, .hold = 0.25f, .release = 0.15f},
                    .hz = 520.0f,
                    .hzEnd = 1560.0f,
                    .sweep = 0.3f,
                    .gain = 0.25f});
    return b;
}

Buffer Hit() {
    Buffer b = Synth::Blank(0.36f);
    // The falling tone is the body of the blow and lasts 0.34 seconds. The noise and the square
    // tone below are over after 0.11 and 0.08, so they only sharpen the start.
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.002f, .hold = 0.12f, .release = 0.22f, .decay = 0.1f, .sustain = 0.1f},
         .hz = 170.0f,
         .hzEnd = 45.0f,
         .sweep = 0.14f});
    Synth::AddNoise(
        b, 0.0f,
        {.env = {.attack = 0.001f, .hold = 0.03f, .release = 0.08f, .decay = 0.03f, .sustain = 0.0f},
         .gain = 0.8f,
         .filter = Filter::Low,
         .hz = 2200.0f,
         .hzEnd = 500.0f,
         .seed = 13});
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.001f, .hold = 0.03f, .release = 0.05f, .decay = 0.03f, .sustain = 0.0f},
         .hz = 120.0f,
         .hzEnd = 80.0f,
         .wave = Wave::Square,
         .gain = 0.25f,
         .lowpassHz = 1500.0f});
    return b;
}

// A wobbling, falling pair of voices: the runner is dizzy.
Buffer Yun() {
    Buffer b = Synth::Blank(0.62f);
    const Envelope env{.attack = 0.015f, .hold = 0.45f, .release = 0.15f, .decay = 0.4f, .sustain = 0.6f};
    // This voice and the next stay about three semitones apart while falling, since 1070 / 900 and
    // 500 / 420 are both close to 1.19. Their vibratos run at 8 and 8.5 Hz, so the wobbles slowly
    // drift out of step.
    Synth::AddTone(b, 0.0f,
                   {.env = env,
                    .hz = 900.0f,
                    .hzEnd = 420.0f,
                    .wave = Wave::Triangle,
                    .gain = 0.6f,
                    .vibratoHz = 8.0f,
                    .vibratoSemis = 0.9f});
    Synth::AddTone(
        b, 0.0f,
        {.env = env, .hz = 1070.0f, .hzEnd = 500.0f, .gain = 0.35f, .vibratoHz = 8.5f, .vibratoSemis = 0.9f});
    return b;
}

// An air swish with a metallic ring: inharmonic FM ratios sound like steel.
Buffer Shuriken() {
    Buffer b = Synth::Blank(0.3f);
    Synth::AddNoise(
        b, 0.0f,
        {.env = {.attack = 0.015f, .hold = 0.12f, .release = 0.15f, .decay = 0.2f, .sustain = 0.5f},
         .gain = 1.5f,
         .hz = 7000.0f,
         .hzEnd = 2200.0f,
         .q = 2.5f,
         .seed = 17});
    // With a sustain of 0 the ring dies away by itself, and it is over after 0.17 seconds while
    // the air noise goes on to 0.27.
    const Envelope ring{.attack = 0.001f, .hold = 0.01f, .release = 0.16f, .decay = 0.05f, .sustain = 0.0f};
    Synth::AddTone(b, 0.0f,
                   {.env = ring,
                    .hz = 2400.0f,
                    .hzEnd = 1900.0f,
                    .wave = Wave::Fm,
                    .gain = 0.45f,
                    .fmRatio = 1.41f,
                    .fmIndex = 2.5f,
                    .fmIndexEnd = 0.5f,
                    .fmDecay = 0.05f});
    Synth::AddTone(b, 0.0f,
                   {.env = ring,
                    .hz = 3300.0f,
                    .wave = Wave::Fm,
                    .gain = 0.25f,
                    .fmRatio = 2.76f,
                    .fmIndex = 1.5f,
                    .fmIndexEnd = 0.2f,
                    .fmDecay = 0.04f});
    return b;
}

// Ceramic breaking: a few glassy pings on a crackle and a dull knock.
Buffer Pot() {
    Buffer b = Synth::Blank(0.3f);
    // Starts and pitches are read in pairs by the loop, so both lists must keep four entries. The
    // gaps widen from 18 to 23 to 29 milliseconds, which sounds like pieces scattering rather than
    // a steady rhythm.
    const float starts[] = {0.0f, 0.018f, 0.041f, 0.07f};
    const float pitches[] = {1320.0f, 1760.0f, 2290.0f, 2950.0f};
    for (int k = 0; k < 4; ++k) {
        Synth::AddTone(
            b, starts[k],
            {.env = {.attack = 0.001f, .hold = 0.01f, .release = 0.12f, .decay = 0.04f, .sustain = 0.0f},
             .hz = pitches[k],
             .wave = Wave::Fm,
             .gain = 0.4f,
             .fmRatio = 1.53f,
             .fmIndex = 2.2f,
             .fmIndexEnd = 0.3f,
             .fmDecay = 0.04f});
    }
    Synth::AddNoise(
        b, 0.0f,
        {.env = {.attack = 0.001f, .hold = 0.02f, .release = 0.14f, .decay = 0.05f, .sustain = 0.0f},
         .gain = 0.7f,
         .hz = 3200.0f,
         .q = 1.2f,
         .seed = 19});
    // A second, quieter and higher burst comes 0.06 seconds after the first. Its own seed keeps it
    // from being the same noise again.
    Synth::AddNoise(
        b, 0.06f,
        {.env = {.attack = 0.002f, .hold = 0.02f, .release = 0.1f, .decay = 0.04f, .sustain = 0.0f},
         .gain = 0.3f,
         .hz = 5000.0f,
         .q = 1.5f,
         .seed = 23});
    Synth::AddTone(
        b, 0.0f,
        {.env = {.attack = 0.002f, .hold = 0.03f, .release = 0.06f, .decay = 0.03f, .sustain = 0.0f},
         .hz = 240.0f,
         .hzEnd = 110.0f,
         .gain = 0.6f});
    return b;
}

// Four falling semitones, the last one held with a sad vibrato.
Buffer GameOver() {
    Buffer b = Synth::Blank(1.3f);
    const float notes[] = {67.0f, 66.0f, 65.0f, 64.0f};
    for (int k = 0; k < 4; ++k) {
        const bool last = k == 3;
        // The first three notes hold and release for 0.26 seconds, exactly the spacing, so each
        // ends as the next begins. The last starts at 0.78 and lasts 0.34 + 0.18 = 0.52, which
        // ends it right at the 1.3 second blank; lengthening it means lengthening the blank.
        const Envelope env{.attack = 0.02f,
                           .hold = last ? 0.34f : 0.2f,
                           .release = last ? 0.18f : 0.06f,
                           .decay = 0.3f,
                           .sustain = 0.7f};
        const float vibrato = last ? 0.35f : 0.0f;
        Synth::AddTone(b, 0.26f * k,
                       {.env = env,
                        .hz = Synth::MidiHz(notes[k]),
                        .wave = Wave::Saw,
                        .gain = 0.45f,
                        .vibratoHz = 6.0f,
                        .vibratoSemis = vibrato,
                        .lowpassHz = 1100.0f});
        // Twelve semitones down is half the frequency, so the line is doubled an octave lower. It
        // shares the envelope and vibrato so that the two voices move as one.
        Synth::AddTone(b, 0.26f * k,
                       {.env = env,
                        .hz = Synth::MidiHz(notes[k] - 12.0f),
                        .wave = Wave::Triangle,
                        .gain = 0.35f,
                        .vibratoHz = 6.0f,
                        .vibratoSemis = vibrato});
    }
    return b;
}

// Rising ticks while the score counts up.
Buffer Fenshu() {
    Buffer b = Synth::Blank(0.4f);
    // Steps up a C major scale, with a leap to the upper C at the end. A tick holds and releases
    // for 0.06 seconds, the same as the spacing, so the ticks touch without blurring.
    const float notes[] = {84.0f, 86.0f, 88.0f, 89.0f, 91.0f, 96.0f};
    for (int k = 0; k < 6; ++k) {
        const Envelope env{
            .attack = 0.002f, .hold = 0.02f, .release = 0.04f, .decay = 0.02f, .sustain = 0.2f};
        Synth::AddTone(b, 0.06f * k,
                       {.env = env,
                        .hz = Synth::MidiHz(notes[k]),
                        .wave = Wave::Square,
                        .gain = 0.35f,
                        .lowpassHz = 5000.0f});
        Synth::AddTone(b, 0.06f * k, {.env = env, .hz = Synth::MidiHz(notes[k] + 12.0f), .gain = 0.15f});
    }
    return b;
}

// The classic two-note coin chime, a fourth apart.
Buffer Coin() {
    Buffer b = Synth::Blank(0.36f);
    // The first note fades out at 0.077 seconds, just after the second starts at 0.07, so no gap
    // is heard. Notes 83 and 88 are five semitones apart.
    Synth::AddTone(b, 0.0f,
                   {.env = {.attack = 0.002f, .hold = 0.065f, .release = 0.012f},
                    .hz = Synth::MidiHz(83.0f),
                    .wave = Wave::Square,
                    .gain = 0.4f,
                    .lowpassHz = 6000.0f});
    Synth::AddTone(
        b, 0.07f,
        {.env = {.attack = 0.002f, .hold = 0.06f, .release = 0.22f, .decay = 0.08f, .sustain = 0.35f},
         .hz = Synth::MidiHz(88.0f),
         .wave = Wave::Square,
         .gain = 0.4f,
         .lowpassHz = 6000.0f});
    return b;
}

// The engine loop: one second exactly, every partial and flutter a whole number of cycles, so it wraps
// without a seam.
Buffer JetPack() {
    // The length and the frequencies depend on each other. At 0.5 seconds, the 5 Hz flutter below
    // would make 2.5 cycles and the loop would jump where it wraps.
    Buffer b = Synth::Blank(1.0f);
    Synth::AddCyclicNoise(b, Filter::Low, 600.0f, 0.7f, 1.0f, 29);
    Synth::AddCyclicNoise(b, Filter::Band, 2400.0f, 1.2f, 0.3f, 31);
    Synth::AddCyclicTone(b, {.env = {}, .hz = 60.0f, .wave = Wave::Saw, .gain = 0.25f, .lowpassHz = 400.0f});
    Synth::AddCyclicTone(b, {.env = {}, .hz = 90.0f, .wave = Wave::Triangle, .gain = 0.2f});
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Sine takes its argument in cycles, so 12 and 5 are flutters per second. The factor stays
        // between 0.75 and 1.25, so it never silences or inverts the sound.
        b[i] *= 1.0f + 0.15f * Synth::Sine(12.0f * t) + 0.1f * Synth::Sine(5.0f * t);
    }
    return b;
}

// A table row. A plain function pointer is enough because recipes take no arguments and keep no
// state, and it lets the table be constexpr. loop marks a buffer whose end already meets its
// start.
struct EffectRecipe {
    std::string_view name;
    Buffer (*make)();
    bool loop = false;
};

// Names are compared exactly, including case, and the spelling is mixed: "Jump" but "roll".
// Renaming a row breaks whoever asks for the old name. Names returns them in this order.
constexpr EffectRecipe kEffects[] = {
    {"Click", Click},
    {"Event", Event},
    {"Jump", Jump},
    {"jumpTrigger", JumpTrigger},
    {"roll", Roll},
    {"swipe", Swipe},
    {"PickUp", PickUp},
    {"hit", Hit},
    {"yun", Yun},
    {"Shuriken", Shuriken},
    {"Pot", Pot},
    {"GameOver", GameOver},
    {"fenshu", Fenshu},
    {"Coin", Coin},
    {"JetPack", JetPack, true},
};

}  // namespace

AudioClip SoundRecipes::Make(std::string_view name) {
    for (const EffectRecipe& recipe : kEffects) {
        if (recipe.name != name) continue;
        Buffer buffer = recipe.make();
        // Fading a loop would put a dip in the sound at each wrap, so looping effects keep their
        // ends as rendered.
        if (!recipe.loop) Synth::FadeEnds(buffer);
        return Synth::ToClip(std::string(name), std::move(buffer), kEffectPeak);
    }
    // An unknown name still yields a clip, one without samples, so a caller that must tell the
    // difference has to look at the contents.
    return AudioClip(std::string(name), {});
}

std::vector<std::string_view> SoundRecipes::Names() {
    std::vector<std::string_view> names;
    // The views point at the string literals in the table, so they stay valid for the whole run of
    // the program.
    for (const EffectRecipe& recipe : kEffects) names.push_back(recipe.name);
    return names;
}

}  // namespace lanehop
