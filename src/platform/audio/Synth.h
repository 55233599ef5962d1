// Synth: the building blocks sounds are made of at start-up: band-limited oscillators with pitch sweeps,
// vibrato and FM, filtered noise, envelopes, and the finish into a 16-bit clip. Sounds are mixed into a
// float buffer; the same parameters give the same samples on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop {

class Synth {
public:
    using Buffer = std::vector<float>;

    enum class Wave { Sine, Triangle, Square, Saw, Fm };
    enum class Filter { Low, Band, High };

    // Attack ramp, exponential fall towards the sustain level, and a release that reaches exactly zero.
    // Times in seconds; the sound lasts hold + release.
    struct Envelope {
        float attack = 0.005f;
        float hold = 0.1f;
        float release = 0.05f;
        float decay = 0.0f;  // time constant of the fall; 0 = no fall
        float sustain = 1.0f;
        float Length() const { return hold + release; }
    };

    struct Tone {
        Envelope env;
        float hz = 440.0f;
        float hzEnd = 0.0f;  // 0 = steady pitch; else an exponential sweep from hz
        float sweep = 0.0f;  // seconds to reach hzEnd; 0 = the whole tone
        Wave wave = Wave::Sine;
        float gain = 1.0f;
        float vibratoHz = 0.0f;
        float vibratoSemis = 0.0f;
        float fmRatio = 1.0f;  // modulator frequency over carrier frequency
        float fmIndex = 0.0f;  // modulation index at the start, falling towards fmIndexEnd
        float fmIndexEnd = 0.0f;
        float fmDecay = 0.1f;    // time constant of that fall
        float lowpassHz = 0.0f;  // 0 = open
    };

    struct Noise {
        Envelope env;
        float gain = 1.0f;
        Filter filter = Filter::Band;
        float hz = 1000.0f;
        float hzEnd = 0.0f;  // 0 = fixed cut-off; else swept over the whole burst
        float q = 0.7f;
        uint32_t seed = 1;
    };

    static float MidiHz(float midi);
    static long Samples(float seconds);
    static Buffer Blank(float seconds);
    // Sine of a phase in whole cycles (1 = one turn), from a table: cheap enough to call per sample.
    static float Sine(float cycles);

    // Mixes a sound in from `start` seconds; what would run past the end is cut.
    static void AddTone(Buffer& buffer, float start, const Tone& tone);
    static void AddNoise(Buffer& buffer, float start, const Noise& noise);

    // Mixes a sound into a loop from sample `start`; what runs past the end wraps round to the start, so a
    // tail rings on into the next pass.
    static void AddLoopedTone(Buffer& loop, long start, const Tone& tone);
    static void AddLoopedNoise(Buffer& loop, long start, const Noise& noise);

    // Steady sounds that repeat exactly every buffer length, for clips that are played looping.
    static void AddCyclicNoise(Buffer& buffer, Filter mode, float hz, float q, float gain, uint32_t seed);
    // The tone's envelope is ignored: it sounds at full level throughout.
    static void AddCyclicTone(Buffer& buffer, const Tone& tone);

    // A few milliseconds of fade at both ends, so a one-shot sound cannot start or stop with a click.
    static void FadeEnds(Buffer& buffer);
    // Scales the loudest sample to `peak` (1 = full scale; silence stays silent) and rounds to 16 bits.
    static AudioClip ToClip(std::string name, Buffer buffer, float peak);
};

}  // namespace lanehop
