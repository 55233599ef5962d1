// Sequencer: a small step sequencer that renders a tune written as text patterns into a loop of whole
// bars. Patterns run round the tune cyclically, and what rings past the end wraps into the start, so the
// loop has no seam. One token per step: a note ("F#4", or "C4+E4+G4"), a chord tone by number
// ("1".."9", "x" = the whole chord), "-" holds, "." rests. Bar lines ("|") are for the eye only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/audio/Synth.h"

namespace lanehop {

class Sequencer {
public:
    struct Instrument {
        Synth::Tone tone;          // pitch and gate come from each note
        float detuneCents = 0.0f;  // plays two voices this far either side, for width
        int echoSteps = 0;         // repeats each note this many steps later, twice, quieter each time
        float echoGain = 0.0f;
        float breath = 0.0f;  // noise around the note's pitch, for wind instruments
    };

    // A percussion sound struck at sample `start`; `seed` is new for every hit, so noise differs from
    // hit to hit. It adds itself with AddTone/AddNoise.
    using Hit = void (*)(Sequencer& tune, long start, float gain, uint32_t seed);

    // Samples in one step when a step is a sixteenth note at `bpm` beats a minute.
    static int StepSamples(float bpm);

    Sequencer(int stepSamples, int stepsPerBar, int bars);

    void Melody(std::string_view pattern, const Instrument& instrument, float gain);
    // The pattern is one bar long and repeats; the chords (space-separated notes) change every bar and
    // repeat when they run out.
    void Chords(std::string_view pattern, std::initializer_list<std::string_view> chords,
                const Instrument& instrument, float gain);
    // "x" strikes, "o" strikes softly.
    void Drums(std::string_view pattern, Hit hit, float gain);

    // Mix in from sample `start`, wrapping round the loop.
    void AddTone(long start, const Synth::Tone& tone);
    void AddNoise(long start, const Synth::Noise& noise);

    int BarSamples() const { return stepSamples_ * stepsPerBar_; }
    // The rendered loop; the sequencer is empty afterwards.
    Synth::Buffer Take();

private:
    long Start(int step) const { return static_cast<long>(step) * stepSamples_; }
    float StepSeconds() const;
    void Note(int step, int length, int midi, const Instrument& instrument, float gain);
    void Voice(Synth::Tone tone, long start, float midi, const Instrument& instrument, float gain);
    uint32_t NextSeed() { return seed_ = seed_ * 747796405u + 2891336453u; }

    int stepSamples_ = 1;
    int stepsPerBar_ = 16;
    int steps_ = 0;
    Synth::Buffer buffer_;
    uint32_t seed_ = 12345;
};

}  // namespace lanehop
