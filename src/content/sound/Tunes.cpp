/*
 * Renders the game's music from note patterns written as text. Tunes::Make picks a row of kTunes,
 * sets up a Sequencer with that row's tempo and bar layout, lets the row's compose function add
 * melody, chords and drums, and turns the collected samples into a clip. Drum functions are handed
 * to the sequencer as callbacks, while instruments are plain settings it plays notes with. Samples
 * and BarSamples work out lengths from the same row without rendering, so the row and the patterns
 * must agree on steps and bars.
 */
#include "content/sound/Tunes.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/Sequencer.h"
#include "platform/audio/Synth.h"

namespace lanehop {

namespace {

// The value is 10^(-8/20), about 0.398. Make passes it for each tune, so the gains in the compose
// functions set the balance within a tune, not its final loudness.
constexpr float kMusicPeak = 0.398f;  // -8 dBFS, so music sits under the effects

using Envelope = Synth::Envelope;
using Filter = Synth::Filter;
using Instrument = Sequencer::Instrument;
using Wave = Synth::Wave;

// ----- Drums: each strikes once at `start`

Envelope Percussive(float attack, float hold, float release, float decay) {
    // Sustain is zero, so a hit dies away by its decay even during the hold. Mind the argument
    // order: release comes before decay, so Kick's 0.18 is the release and 0.12 the decay.
    return {.attack = attack, .hold = hold, .release = release, .decay = decay, .sustain = 0.0f};
}

// The pitch drop from 150 to 45 Hz gives the thump, and a very short noise burst at 0.15 of the
// gain adds the click of the beater.
void Kick(Sequencer& out, long start, float gain, uint32_t seed) {
    out.AddTone(start, {.env = Percussive(0.002f, 0.08f, 0.18f, 0.12f),
                        .hz = 150.0f,
                        .hzEnd = 45.0f,
                        .sweep = 0.09f,
                        .gain = gain});
    out.AddNoise(start, {.env = Percussive(0.0005f, 0.003f, 0.006f, 0.003f),
                         .gain = 0.15f * gain,
                         .hz = 3000.0f,
                         .seed = seed});
}

// The big snare's long tail stands in for the gated reverb of the style.
void SnareStroke(Sequencer& out, long start, float gain, bool big, uint32_t seed) {
    // The tone supplies the drum's body at half the gain of the noise and is the same for both
    // snares.
    out.AddTone(start, {.env = Percussive(0.001f, 0.03f, 0.08f, 0.04f),
                        .hz = 200.0f,
                        .hzEnd = 160.0f,
                        .wave = Wave::Triangle,
                        .gain = 0.5f * gain});
    // The big flag changes just this noise: its release grows from 0.12 to 0.4 and its decay from
    // 0.07 to 0.16.
    out.AddNoise(start, {.env = Percussive(0.001f, 0.05f, big ? 0.4f : 0.12f, big ? 0.16f : 0.07f),
                         .gain = gain,
                         .hz = 2500.0f,
                         .q = 0.6f,
                         .seed = seed});
}

// Drum callbacks share one signature without room for the big flag, so Snare and BigSnare each fix
// it. Hat and OpenHat do the same for HatStroke.
void Snare(Sequencer& out, long start, float gain, uint32_t seed) {
    SnareStroke(out, start, gain, false, seed);
}

void BigSnare(Sequencer& out, long start, float gain, uint32_t seed) {
    SnareStroke(out, start, gain, true, seed);
}

// Three quick bursts, like several hands.
void Clap(Sequencer& out, long start, float gain, uint32_t seed) {
    // The bursts start 0, 11 and 22 ms after the hit. The first two are cut short and the last
    // gets the longer release, so it forms the tail.
    for (int k = 0; k < 3; ++k) {
        out.AddNoise(start + Synth::Samples(0.011f * k),
                     {.env = Percussive(0.001f, 0.005f, k == 2 ? 0.12f : 0.01f, 0.04f),
                      .gain = gain,
                      .hz = 1400.0f,
                      .q = 1.5f,
                      .seed = seed + static_cast<uint32_t>(k)});
    }
}

// High-passed noise leaves just the sizzle. An open hat differs from a closed one in length alone:
// release 0.15 against 0.03, decay 0.06 against 0.012.
void HatStroke(Sequencer& out, long start, float gain, bool open, uint32_t seed) {
    out.AddNoise(start, {.env = Percussive(0.0005f, 0.01f, open ? 0.15f : 0.03f, open ? 0.06f : 0.012f),
                         .gain = gain,
                         .filter = Filter::High,
                         .hz = 7000.0f,
                         .seed = seed});
}

void Hat(Sequencer& out, long start, float gain, uint32_t seed) {
    HatStroke(out, start, gain, false, seed);
}

void OpenHat(Sequencer& out, long start, float gain, uint32_t seed) {
    HatStroke(out, start, gain, true, seed);
}

void Shaker(Sequencer& out, long start, float gain, uint32_t seed) {
    // The envelope is spelled out because Percussive forces sustain to zero. The slower 12 ms
    // attack and the small sustain make a swish where a hat would tick.
    out.AddNoise(start,
                 {.env = {.attack = 0.012f, .hold = 0.02f, .release = 0.05f, .decay = 0.03f, .sustain = 0.2f},
                  .gain = gain,
                  .hz = 5500.0f,
                  .q = 1.1f,
                  .seed = seed});
}

// The darbuka's deep centre stroke ("doum") and bright rim stroke ("tek").
void Doum(Sequencer& out, long start, float gain, uint32_t /*seed*/) {
    // This stroke has no noise part, so it ignores the seed but keeps the parameter to fit the
    // drum callback's signature.
    out.AddTone(start, {.env = Percussive(0.002f, 0.05f, 0.25f, 0.12f),
                        .hz = 130.0f,
                        .hzEnd = 85.0f,
                        .sweep = 0.05f,
                        .gain = gain});
}

void Tek(Sequencer& out, long start, float gain, uint32_t seed) {
    // Unlike the other drum tones this one is given no end pitch. It is short and high, and the
    // noise around 3500 Hz supplies most of the edge.
    out.AddTone(start, {.env = Percussive(0.001f, 0.008f, 0.05f, 0.015f),
                        .hz = 620.0f,
                        .wave = Wave::Triangle,
                        .gain = 0.5f * gain});
    out.AddNoise(start, {.env = Percussive(0.0005f, 0.006f, 0.03f, 0.01f),
                         .gain = gain,
                         .hz = 3500.0f,
                         .q = 1.5f,
                         .seed = seed});
}

// ----- Instruments

Instrument ElectricPiano() {
    // The modulation index falls from 1.2 to 0.2, so a note starts bright and mellows while it is
    // held, as a struck tine does.
    return {.tone = {.env = {.attack = 0.004f, .release = 0.35f, .decay = 0.5f, .sustain = 0.25f},
                     .wave = Wave::Fm,
                     .fmRatio = 2.0f,
                     .fmIndex = 1.2f,
                     .fmIndexEnd = 0.2f,
                     .fmDecay = 0.4f}};
}

// Both the menu and the desert tune use this bass, so a change here is heard in both.
Instrument SoftBass() {
    return {.tone = {.env = {.attack = 0.005f, .release = 0.08f, .decay = 0.4f, .sustain = 0.6f},
                     .wave = Wave::Triangle,
                     .lowpassHz = 800.0f}};
}

// With zero sustain a note fades out however long the pattern holds it. The menu and city tunes
// share this sound for their chords.
Instrument Pluck() {
    return {.tone = {.env = {.attack = 0.002f, .release = 0.15f, .decay = 0.18f, .sustain = 0.0f},
                     .wave = Wave::Fm,
                     .fmRatio = 1.0f,
                     .fmIndex = 3.0f,
                     .fmIndexEnd = 0.2f,
                     .fmDecay = 0.06f}};
}

Instrument PopLead() {
    // The low-pass takes the buzz off the square wave, and the slight detune and vibrato keep long
    // notes from sounding static.
    return {.tone = {.env = {.attack = 0.008f, .release = 0.08f, .decay = 0.3f, .sustain = 0.6f},
                     .wave = Wave::Square,
                     .vibratoHz = 5.5f,
                     .vibratoSemis = 0.12f,
                     .lowpassHz = 2800.0f},
            .detuneCents = 6.0f};
}

Instrument PopBass() {
    return {.tone = {.env = {.attack = 0.004f, .release = 0.05f, .decay = 0.25f, .sustain = 0.5f},
                     .wave = Wave::Saw,
                     .lowpassHz = 700.0f}};
}

Instrument Oud() {
    // The echo is counted in steps, so it follows the tempo: at the desert tune's 92 bpm a step is
    // about 0.163 s and three steps about 0.49 s.
    return {.tone = {.env = {.attack = 0.002f, .release = 0.25f, .decay = 0.3f, .sustain = 0.15f},
                     .wave = Wave::Fm,
                     .fmRatio = 1.0f,
                     .fmIndex = 3.5f,
                     .fmIndexEnd = 0.6f,
                     .fmDecay = 0.12f},
            .echoSteps = 3,
            .echoGain = 0.3f};
}

Instrument Drone() {
    // The slow attack and the longer release soften the change from one bar's chord to the next.
    // Decay and sustain stay at the envelope's defaults.
    return {.tone = {.env = {.attack = 0.4f, .release = 0.6f}, .wave = Wave::Triangle, .lowpassHz = 900.0f}};
}

Instrument Flute() {
    // No wave is chosen, so the tone keeps the default one; the breath setting and the vibrato
    // give it its character.
    return {.tone = {.env = {.attack = 0.06f, .release = 0.15f, .decay = 0.5f, .sustain = 0.85f},
                     .vibratoHz = 5.0f,
                     .vibratoSemis = 0.15f},
            .breath = 0.5f};
}

Instrument Harp() {
    // The 0.6 s release outlasts the two steps, about 0.33 s, between arpeggio notes, so
    // neighbouring notes ring into each other.
    return {.tone = {.env = {.attack = 0.003f, .release = 0.6f, .decay = 0.5f, .sustain = 0.0f},
                     .wave = Wave::Fm,
                     .fmRatio = 1.0f,
                     .fmIndex = 1.5f,
                     .fmIndexEnd = 0.0f,
                     .fmDecay = 0.2f}};
}

Instrument RoundBass() {
    return {.tone = {.env = {.attack = 0.02f, .release = 0.3f, .decay = 0.8f, .sustain = 0.5f}}};
}

Instrument SynthPad() {
    // The 12 cent detune is the widest of these instruments and gives the pad its breadth, while
    // the low-pass keeps the saw wave behind the lead.
    return {.tone = {.env = {.attack = 0.35f, .release = 0.6f, .sustain = 0.9f},
                     .wave = Wave::Saw,
                     .lowpassHz = 1400.0f},
            .detuneCents = 12.0f};
}

Instrument SynthBass() {
    // Quick decay and release keep the repeated notes apart: two steps at 100 bpm last just 0.3 s.
    return {.tone = {.env = {.attack = 0.003f, .release = 0.05f, .decay = 0.12f, .sustain = 0.4f},
                     .wave = Wave::Saw,
                     .lowpassHz = 500.0f}};
}

Instrument SynthLead() {
    return {.tone = {.env = {.attack = 0.01f, .release = 0.15f, .decay = 0.4f, .sustain = 0.7f},
                     .wave = Wave::Square,
                     .vibratoHz = 5.0f,
                     .vibratoSemis = 0.1f,
                     .lowpassHz = 2400.0f},
            .detuneCents = 8.0f,
            .echoSteps = 3,
            .echoGain = 0.35f};
}

// ----- Tunes

struct Tune {
    // Becomes the name of the finished clip, so renaming a tune also changes what Name returns.
    std::string_view name;
    // A step lasts 60 / bpm / 4 seconds: at 96 bpm that is 0.156 s, so the menu's 64 steps take 10
    // s.
    float bpm = 120.0f;  // a step is a sixteenth note
    // Sixteen steps make a 4/4 bar; the waltz uses 12, three quarter notes of four steps. Patterns
    // in the compose function need the same number of entries per bar.
    int stepsPerBar = 16;
    // Must match the number of bars written in the melody, since Make sizes the sequencer with it
    // and Samples multiplies by it.
    int bars = 4;
    void (*compose)(Sequencer&);
};

// Menu: an easy-going electric piano tune in F.
void ComposeMenu(Sequencer& s) {
    // Each bar between the '|' signs has 16 entries, one per step. Adding or dropping one shifts
    // the notes after it against the chords and drums.
    s.Melody(
        "A4 - - - C5 - - - F5 - - - E5 - C5 - | D5 - - - - - . . A4 - - - F4 - A4 - |"
        "Bb4 - - - D5 - - - F5 - - - G5 - F5 - | E5 - - - - - - - C5 - - - . . . .",
        ElectricPiano(), 0.55f);
    // Digits pick single notes of the bar's chord, so in the first bar 1 is F2 and 2 is C3; an x,
    // as in the next part, strikes the chord together.
    s.Chords("1 - - - . . 2 - 1 - - - . . 2 -", {"F2 C3", "D2 A2", "Bb1 F2", "C2 G2"}, SoftBass(), 0.6f);
    s.Chords(". . . . x - . . . . . . x - . .", {"F3 A3 C4", "D3 F3 A3", "D3 F3 Bb3", "E3 G3 C4"}, Pluck(),
             0.18f);
    s.Drums("x . . . . . . . x . x . . . . .", Kick, 0.55f);
    s.Drums(". . . . o . . . . . . . o . . .", Snare, 0.35f);
    s.Drums(". . o . . . o . . . o . . . o .", Hat, 0.12f);
}

// City street: bright pop, four on the floor, I-V-vi-IV in C.
void ComposeCity(Sequencer& s) {
    s.Melody(
        "E5 - - G5 - - C6 - B5 - G5 - E5 - D5 - | D5 - - G5 - - B5 - A5 - G5 - D5 - B4 - |"
        "C5 - - E5 - - A5 - G5 - E5 - C5 - E5 - | F5 - - - E5 - - - C5 - - - . . . . |"
        "E5 - - G5 - - C6 - D6 - C6 - G5 - E5 - | D5 - - G5 - - B5 - D6 - B5 - G5 - A5 - |"
        "C6 - - B5 - - A5 - G5 - E5 - G5 - A5 - | A5 - - - G5 - - - F5 - - - D5 - - -",
        PopLead(), 0.35f);
    // Four chords are listed for eight bars: the second half of the melody is written over the
    // same progression as the first.
    s.Chords("1 - . 1 2 - 1 - . 1 2 - 1 - 2 -", {"C2 C3", "G1 G2", "A1 A2", "F1 F2"}, PopBass(), 0.5f);
    s.Chords("x - . x - . x - . . x - . x - .", {"E4 G4 C5", "D4 G4 B4", "E4 A4 C5", "F4 A4 C5"}, Pluck(),
             0.14f);
    s.Drums("x . . . x . . . x . . . x . . .", Kick, 0.7f);
    s.Drums(". . . . x . . . . . . . x . . .", Clap, 0.35f);
    s.Drums("o . x . o . x . o . x . o . x o", Hat, 0.14f);
}

// Desert road: a plucked oud line in E Phrygian dominant over a drone and a darbuka rhythm.
void ComposeDesert(Sequencer& s) {
    // The last bar climbs B3, C4, D4, which leads back to the E4 that opens the melody.
    s.Melody(
        "E4 - F4 - G#4 - - - A4 - G#4 - F4 - E4 - | F4 - - - A4 - C5 - B4 - A4 - G#4 - A4 - |"
        "D5 - C5 - B4 - A4 - G#4 - - - F4 - G#4 - | E4 - - - - - - - . . B3 - C4 - D4 -",
        Oud(), 0.5f);
    // One stroke held for the whole bar. Each chord is a bare root and fifth, which leaves the G#
    // of the scale to the oud.
    s.Chords("x - - - - - - - - - - - - - - -", {"E3 B3", "F3 C4", "D3 A3", "E3 B3"}, Drone(), 0.16f);
    s.Chords("1 - - - . . 1 - 2 - . . 1 - - .", {"E2 B2", "F2 C3", "D2 A2", "E2 B2"}, SoftBass(), 0.5f);
    s.Drums("x . . . . . . . x . . . . . . .", Doum, 0.7f);
    s.Drums(". . x . . . x . . . . . x . o .", Tek, 0.45f);
    s.Drums("o . o . o . o . o . o . o . o .", Shaker, 0.12f);
}

// Forest road: a gentle waltz, breathy flute over harp arpeggios in G.
void ComposeForest(Sequencer& s) {
    s.Melody(
        "D5 - - - B4 - - - G4 - A4 - | E5 - - - - - - - C5 - D5 - | F#5 - - - E5 - D5 - A4 - - - |"
        "B4 - - - - - - - . . D5 - | E5 - - - G5 - - - E5 - D5 - | C5 - - - E5 - - - G5 - E5 - |"
        "D5 - - - F#4 - - - A4 - C5 - | B4 - - - - - - - . . . .",
        Flute(), 0.45f);
    // The pattern asks for notes 1 to 4, so each chord here needs four. The first bar plays G3 B3
    // D4 G4 D4 B3, up and back down.
    s.Chords("1 - 2 - 3 - 4 - 3 - 2 -",
             {"G3 B3 D4 G4", "C3 G3 C4 E4", "D3 A3 D4 F#4", "G3 B3 D4 G4", "E3 B3 E4 G4", "C3 G3 C4 E4",
              "D3 A3 C4 F#4", "G3 B3 D4 G4"},
             Harp(), 0.22f);
    // The bass has a single note per bar and its pattern uses just 1. Its eight roots must stay in
    // step with the harp's eight chords.
    s.Chords("1 - - - - - - - - - - .", {"G2", "C2", "D2", "G2", "E2", "C2", "D2", "G2"}, RoundBass(), 0.45f);
    s.Drums("x . . . . . . . . . . .", Kick, 0.35f);
    s.Drums(". . o . x . o . x . o .", Shaker, 0.12f);
}

// Bike road at dusk: synthwave, a wide pad, pulsing octave bass and an echoing lead in A minor.
void ComposeDusk(Sequencer& s) {
    s.Melody(
        "E5 - - - - - D5 - C5 - - - B4 - C5 - | A4 - - - - - - - . . C5 - D5 - E5 - |"
        "G5 - - - - - E5 - D5 - - - C5 - D5 - | B4 - - - - - - - . . . . . . . .",
        SynthLead(), 0.35f);
    s.Chords("x - - - - - - - - - - - - - - -", {"A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4"}, SynthPad(),
             0.14f);
    // The two notes of each chord are an octave apart, so the 2s on the second and fourth beat
    // jump up, A1 to A2 in the first bar.
    s.Chords("1 - 1 - 2 - 1 - 1 - 1 - 2 - 1 -", {"A1 A2", "F1 F2", "C2 C3", "G1 G2"}, SynthBass(), 0.45f);
    s.Drums("x . . . x . . . x . . . x . . .", Kick, 0.7f);
    s.Drums(". . . . x . . . . . . . x . . .", BigSnare, 0.35f);
    s.Drums(". . o . . . o . . . o . . . o .", OpenHat, 0.12f);
}

// A row's position is the index callers pass, so reordering rows changes which tune they get. If
// kCount grows without a new row, the extra entry has a null compose, which Make would call.
constexpr Tune kTunes[Tunes::kCount] = {
    {"MenuMusic", 96.0f, 16, 4, ComposeMenu},     {"CityMusic", 128.0f, 16, 8, ComposeCity},
    {"DesertMusic", 92.0f, 16, 4, ComposeDesert}, {"ForestMusic", 92.0f, 12, 8, ComposeForest},
    {"DuskMusic", 100.0f, 16, 4, ComposeDusk},
};

}  // namespace

// An index outside the table gives an empty clip. Otherwise the tune is rendered afresh on each
// call and nothing is kept here, so a caller that needs it again should hold on to the clip.
AudioClip Tunes::Make(int index) {
    if (index < 0 || index >= kCount) return AudioClip();
    const Tune& tune = kTunes[index];
    Sequencer song(Sequencer::StepSamples(tune.bpm), tune.stepsPerBar, tune.bars);
    // Compose has to run before Take, which hands over the samples the patterns have added to the
    // sequencer.
    tune.compose(song);
    return Synth::ToClip(std::string(tune.name), song.Take(), kMusicPeak);
}

std::size_t Tunes::Samples(int index) {
    // The check is needed here as well as in BarSamples, because this function reads the row's
    // bars itself.
    if (index < 0 || index >= kCount) return 0;
    // Both factors are widened before multiplying, so the product is not formed in int.
    return static_cast<std::size_t>(BarSamples(index)) * static_cast<std::size_t>(kTunes[index].bars);
}

std::string_view Tunes::Name(int index) {
    if (index < 0 || index >= kCount) return {};
    // The view points at a string literal in the table, so it stays valid for the whole run of the
    // program.
    return kTunes[index].name;
}

int Tunes::BarSamples(int index) {
    if (index < 0 || index >= kCount) return 0;
    // Starts from the same StepSamples value that Make gives the sequencer, so bar positions
    // worked out from it agree with the steps the notes are placed on.
    return Sequencer::StepSamples(kTunes[index].bpm) * kTunes[index].stepsPerBar;
}

}  // namespace lanehop
