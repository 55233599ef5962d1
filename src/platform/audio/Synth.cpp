#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace lanehop {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;
constexpr float kEffectPeak = 0.708f;  // -3 dBFS
constexpr float kMusicPeak = 0.398f;   // -8 dBFS, so music sits under the effects

using Buffer = std::vector<float>;

// Our own noise source, so the sounds never depend on (or disturb) the game's random generator.
class Lcg {
  public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

  private:
    uint32_t state_ = 1;
};

// Sine of a phase in cycles, from a table: std::sin per sample made the music the slow part of start-up.
// The table is built at compile time, so it is ready before any static initialiser could ask for a clip.
class SineTable {
  public:
    static constexpr int kSize = 4096;
    constexpr SineTable() {
        for (int i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(Taylor(6.283185307179586 * i / kSize));
    }
    float operator()(float cycles) const {
        int whole = static_cast<int>(cycles);
        if (static_cast<float>(whole) > cycles) --whole;
        const float x = (cycles - static_cast<float>(whole)) * kSize;
        const int i = std::min(static_cast<int>(x), kSize - 1);
        return table_[i] + (x - static_cast<float>(i)) * (table_[i + 1] - table_[i]);
    }

  private:
    static constexpr double Taylor(double angle) {
        const double x = angle > 3.141592653589793 ? angle - 6.283185307179586 : angle;
        double term = x, sum = x;
        for (int n = 1; n < 14; ++n) {
            term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
            sum += term;
        }
        return sum;
    }

    std::array<float, kSize + 1> table_{};
};

constexpr SineTable kSine;

float Sine(float cycles) {
    return kSine(cycles);
}

float MidiHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}
long Samples(float seconds) {
    return std::lround(seconds * kRate);
}
Buffer Blank(float seconds) {
    return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

// Writes into a clip; music wraps around its end so the tails of the last bar ring into the first.
class Target {
  public:
    Target(Buffer& buffer, bool wrap) : buffer_(buffer), wrap_(wrap) {}
    bool Add(long index, float value) {
        const long size = static_cast<long>(buffer_.size());
        if (index >= size) {
            if (!wrap_ || size == 0) return false;
            index %= size;
        }
        buffer_[static_cast<std::size_t>(index)] += value;
        return true;
    }

  private:
    Buffer& buffer_;
    bool wrap_ = false;
};

// Attack ramp, exponential fall towards the sustain level, and a release that reaches exactly zero.
struct Envelope {
    float attack = 0.005f;
    float hold = 0.1f;
    float release = 0.05f;
    float decay = 0.0f;  // time constant of the fall; 0 = no fall
    float sustain = 1.0f;
    float Length() const { return hold + release; }
};

class EnvelopeRunner {
  public:
    explicit EnvelopeRunner(const Envelope& env)
        : attackEnd_(Samples(env.attack)),
          holdEnd_(Samples(env.hold)),
          attackStep_(attackEnd_ > 0 ? 1.0f / attackEnd_ : 1.0f),
          releaseStep_(env.release > 0.0f ? 1.0f / (env.release * kRate) : 1.0f),
          sustain_(env.sustain),
          fallStep_(env.decay > 0.0f ? std::exp(-1.0f / (env.decay * kRate)) : 1.0f) {}

    float Next() {
        const long i = index_++;
        float value = sustain_ + (1.0f - sustain_) * fall_;
        if (i < attackEnd_) {
            value *= static_cast<float>(i) * attackStep_;
        } else {
            fall_ *= fallStep_;
        }
        if (i >= holdEnd_) {
            const float left = 1.0f - static_cast<float>(i - holdEnd_) * releaseStep_;
            value *= left > 0.0f ? left * left : 0.0f;
        }
        return value;
    }

  private:
    long attackEnd_ = 0;
    long holdEnd_ = 0;
    float attackStep_ = 1.0f;
    float releaseStep_ = 1.0f;
    float sustain_ = 1.0f;
    float fallStep_ = 1.0f;
    float fall_ = 1.0f;
    long index_ = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Fm };

struct Tone {
    Envelope env;
    float hz = 440.0f;
    float hzEnd = 0.0f;  // 0 = steady pitch
    float sweep = 0.0f;  // seconds to reach hzEnd; 0 = the whole tone
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float vibratoHz = 0.0f;
    float vibratoSemis = 0.0f;
    float fmRatio = 1.0f;
    float fmIndex = 0.0f;
    float fmIndexEnd = 0.0f;
    float fmDecay = 0.1f;
    float lowpassHz = 0.0f;  // 0 = open
};

// Band-limited step correction, so square and saw waves do not alias at this low sample rate.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) {
    return phase >= 1.0f ? phase - std::floor(phase) : phase;
}

float Saw(float p, float dt) {
    return 2.0f * p - 1.0f - PolyBlep(p, dt);
}

float Square(float p, float dt) {
    const float naive = p < 0.5f ? 1.0f : -1.0f;
    return naive + PolyBlep(p, dt) - PolyBlep(Wrap(p + 0.5f), dt);
}

float Triangle(float p) {
    return 4.0f * std::fabs(Wrap(p + 0.25f) - 0.5f) - 1.0f;
}

float Lowpass(float hz) {
    return hz > 0.0f ? 1.0f - std::exp(-kTwoPi * std::min(hz, 0.45f * kRate) / kRate) : 1.0f;
}

class ToneRunner {
  public:
    explicit ToneRunner(const Tone& tone) : tone_(tone), env_(tone.env), lowpass_(Lowpass(tone.lowpassHz)) {
        const float sweep = tone.sweep > 0.0f ? tone.sweep : tone.env.Length();
        sweepSamples_ = std::max(1L, Samples(sweep));
        if (tone.hzEnd > 0.0f) sweepStep_ = std::pow(tone.hzEnd / tone.hz, 1.0f / sweepSamples_);
        fmFall_ = std::exp(-1.0f / (std::max(tone.fmDecay, 0.001f) * kRate));
    }

    float Next() {
        const float hz = Frequency();
        const float dt = std::min(hz / kRate, 0.5f);
        const float raw = Oscillator(dt);
        phase_ = Wrap(phase_ + dt);
        low1_ += lowpass_ * (raw - low1_);
        low2_ += lowpass_ * (low1_ - low2_);
        return tone_.gain * env_.Next() * (tone_.lowpassHz > 0.0f ? low2_ : raw);
    }

  private:
    float Frequency() {
        float hz = tone_.hz * sweepRatio_;
        if (index_++ < sweepSamples_) sweepRatio_ *= sweepStep_;
        if (tone_.vibratoHz > 0.0f) {
            vibratoPhase_ = Wrap(vibratoPhase_ + tone_.vibratoHz / kRate);
            // Second-order 2^x: the exponent stays within a semitone or two.
            const float x = 0.05776227f * tone_.vibratoSemis * Sine(vibratoPhase_);
            hz *= 1.0f + x + 0.5f * x * x;
        }
        return hz;
    }

    float Oscillator(float dt) {
        switch (tone_.wave) {
            case Wave::Triangle:
                return Triangle(phase_);
            case Wave::Square:
                return Square(phase_, dt);
            case Wave::Saw:
                return Saw(phase_, dt);
            case Wave::Fm:
                return Fm(dt);
            case Wave::Sine:
                break;
        }
        return Sine(phase_);
    }

    float Fm(float dt) {
        const float index = tone_.fmIndexEnd + (tone_.fmIndex - tone_.fmIndexEnd) * fmLevel_;
        fmLevel_ *= fmFall_;
        modPhase_ = Wrap(modPhase_ + dt * tone_.fmRatio);
        return Sine(phase_ + index / kTwoPi * Sine(modPhase_));
    }

    Tone tone_;
    EnvelopeRunner env_;
    float lowpass_ = 1.0f;
    long sweepSamples_ = 1;
    float sweepStep_ = 1.0f;
    float sweepRatio_ = 1.0f;
    float fmFall_ = 1.0f;
    float fmLevel_ = 1.0f;
    float phase_ = 0.0f;
    float modPhase_ = 0.0f;
    float vibratoPhase_ = 0.0f;
    float low1_ = 0.0f;
    float low2_ = 0.0f;
    long index_ = 0;
};

void AddTone(Target target, long start, const Tone& tone) {
    ToneRunner runner(tone);
    const long length = Samples(tone.env.Length());
    for (long i = 0; i < length; ++i) {
        if (!target.Add(start + i, runner.Next())) return;
    }
}

void AddTone(Buffer& buffer, float start, const Tone& tone) {
    AddTone(Target(buffer, false), Samples(start), tone);
}

enum class Filter { Low, Band, High };

struct Noise {
    Envelope env;
    float gain = 1.0f;
    Filter filter = Filter::Band;
    float hz = 1000.0f;
    float hzEnd = 0.0f;  // 0 = fixed cut-off; else swept over the whole burst
    float q = 0.7f;
    uint32_t seed = 1;
};

// State-variable filter in trapezoidal form: stable at any cut-off, even close to Nyquist. The band output
// is scaled to unit gain at its centre, so a narrow band is quieter rather than louder.
class StateVariableFilter {
  public:
    StateVariableFilter(Filter mode, float q) : mode_(mode), k_(1.0f / std::max(q, 0.1f)) {}
    void Tune(float hz) {
        const float g = std::tan(kPi * std::clamp(hz, 20.0f, 0.45f * kRate) / kRate);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float Next(float in) {
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        if (mode_ == Filter::Low) return v2;
        if (mode_ == Filter::Band) return k_ * v1;
        return in - k_ * v1 - v2;
    }

  private:
    Filter mode_ = Filter::Band;
    float k_ = 1.0f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

void AddNoise(Target target, long start, const Noise& noise) {
    Lcg lcg(noise.seed);
    EnvelopeRunner env(noise.env);
    StateVariableFilter filter(noise.filter, noise.q);
    const long length = Samples(noise.env.Length());
    const float sweepStep =
        noise.hzEnd > 0.0f ? std::pow(noise.hzEnd / noise.hz, 1.0f / std::max(1L, length)) : 1.0f;
    float hz = noise.hz;
    filter.Tune(hz);
    for (long i = 0; i < length; ++i) {
        // Retuning costs a tan(), and every 16 samples is smooth enough for a sweep.
        if (sweepStep != 1.0f && i % 16 == 0) filter.Tune(hz);
        hz *= sweepStep;
        if (!target.Add(start + i, noise.gain * env.Next() * filter.Next(lcg.Next()))) return;
    }
}

void AddNoise(Buffer& buffer, float start, const Noise& noise) {
    AddNoise(Target(buffer, false), Samples(start), noise);
}

// ---------------------------------------------------------------------------------------------------------
// Finishing

float Peak(const Buffer& buffer) {
    float peak = 0.0f;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
}

void Normalise(Buffer& buffer, float peak) {
    const float current = Peak(buffer);
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& v : buffer) v *= scale;
}

// A few milliseconds of fade at both ends, so no effect can start or stop with a click.
void FadeEnds(Buffer& buffer) {
    const std::size_t in = std::min(buffer.size() / 2, static_cast<std::size_t>(Samples(0.002f)));
    const std::size_t out = std::min(buffer.size() / 2, static_cast<std::size_t>(Samples(0.004f)));
    for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
}

std::vector<int16_t> ToPcm(const Buffer& buffer) {
    std::vector<int16_t> pcm(buffer.size(), 0);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(buffer[i] * 32767.0f), -32767L, 32767L));
    }
    return pcm;
}

// ---------------------------------------------------------------------------------------------------------
// Effects

Buffer Click() {
    Buffer b = Blank(0.06f);
    AddTone(b, 0.0f,
            {.env = {.attack = 0.001f, .hold = 0.01f, .release = 0.045f, .decay = 0.012f, .sustain = 0.0f},
             .hz = 1600.0f});
    AddTone(b, 0.0f,
            {.env = {.attack = 0.001f, .hold = 0.005f, .release = 0.03f, .decay = 0.006f, .sustain = 0.0f},
             .hz = 3150.0f,
             .gain = 0.35f});
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.0005f, .hold = 0.004f, .release = 0.01f, .decay = 0.003f, .sustain = 0.0f},
              .gain = 0.3f,
              .hz = 4500.0f,
              .q = 1.0f,
              .seed = 3});
    return b;
}

// A short rising fanfare that opens a run.
Buffer Event() {
    Buffer b = Blank(0.95f);
    const float arpeggio[] = {72.0f, 76.0f, 79.0f};
    for (int k = 0; k < 3; ++k) {
        AddTone(b, 0.08f * k,
                {.env = {.attack = 0.004f, .hold = 0.07f, .release = 0.08f, .decay = 0.15f, .sustain = 0.5f},
                 .hz = MidiHz(arpeggio[k]),
                 .wave = Wave::Square,
                 .gain = 0.35f,
                 .lowpassHz = 3000.0f});
    }
    const Envelope chord{.attack = 0.006f, .hold = 0.42f, .release = 0.28f, .decay = 0.35f, .sustain = 0.55f};
    AddTone(b, 0.24f,
            {.env = chord,
             .hz = MidiHz(84.0f),
             .wave = Wave::Square,
             .gain = 0.4f,
             .vibratoHz = 5.5f,
             .vibratoSemis = 0.12f,
             .lowpassHz = 3500.0f});
    AddTone(b, 0.24f, {.env = chord, .hz = MidiHz(79.0f), .wave = Wave::Triangle, .gain = 0.3f});
    AddTone(b, 0.24f, {.env = chord, .hz = MidiHz(76.0f), .wave = Wave::Triangle, .gain = 0.25f});
    AddTone(b, 0.24f, {.env = chord, .hz = MidiHz(60.0f), .wave = Wave::Triangle, .gain = 0.3f});
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.2f, .hold = 0.22f, .release = 0.06f},
              .gain = 0.15f,
              .hz = 800.0f,
              .hzEnd = 4000.0f,
              .q = 0.8f,
              .seed = 5});
    return b;
}

Buffer Jump() {
    Buffer b = Blank(0.24f);
    const Envelope env{.attack = 0.004f, .hold = 0.12f, .release = 0.11f, .decay = 0.12f, .sustain = 0.3f};
    AddTone(b, 0.0f,
            {.env = env,
             .hz = 330.0f,
             .hzEnd = 880.0f,
             .sweep = 0.16f,
             .wave = Wave::Square,
             .gain = 0.45f,
             .lowpassHz = 2600.0f});
    AddTone(b, 0.0f, {.env = env, .hz = 165.0f, .hzEnd = 440.0f, .sweep = 0.16f, .gain = 0.5f});
    return b;
}

// A springy boing for jump pads and landings.
Buffer JumpTrigger() {
    Buffer b = Blank(0.4f);
    AddTone(b, 0.0f,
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
    Buffer b = Blank(0.34f);
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.02f, .hold = 0.2f, .release = 0.12f, .decay = 0.25f, .sustain = 0.3f},
              .filter = Filter::Low,
              .hz = 2600.0f,
              .hzEnd = 300.0f,
              .q = 0.9f,
              .seed = 7});
    AddTone(b, 0.0f,
            {.env = {.attack = 0.003f, .hold = 0.04f, .release = 0.1f, .decay = 0.06f, .sustain = 0.0f},
             .hz = 95.0f,
             .hzEnd = 55.0f,
             .gain = 0.7f});
    return b;
}

Buffer Swipe() {
    Buffer b = Blank(0.2f);
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.06f, .hold = 0.1f, .release = 0.09f},
              .hz = 700.0f,
              .hzEnd = 5500.0f,
              .q = 1.8f,
              .seed = 11});
    return b;
}

// A quick sparkling arpeggio over a rising sweep: something good was picked up.
Buffer PickUp() {
    Buffer b = Blank(0.45f);
    const float notes[] = {84.0f, 88.0f, 91.0f, 96.0f};
    for (int k = 0; k < 4; ++k) {
        AddTone(b, 0.05f * k,
                {.env = {.attack = 0.002f, .hold = 0.04f, .release = 0.22f, .decay = 0.1f, .sustain = 0.3f},
                 .hz = MidiHz(notes[k]),
                 .wave = Wave::Fm,
                 .gain = 0.45f,
                 .fmRatio = 2.0f,
                 .fmIndex = 2.0f,
                 .fmIndexEnd = 0.2f,
                 .fmDecay = 0.08f});
    }
    AddTone(b, 0.0f,
            {.env = {.attack = 0.02f, .hold = 0.25f, .release = 0.15f},
             .hz = 520.0f,
             .hzEnd = 1560.0f,
             .sweep = 0.3f,
             .gain = 0.25f});
    return b;
}

Buffer Hit() {
    Buffer b = Blank(0.36f);
    AddTone(b, 0.0f,
            {.env = {.attack = 0.002f, .hold = 0.12f, .release = 0.22f, .decay = 0.1f, .sustain = 0.1f},
             .hz = 170.0f,
             .hzEnd = 45.0f,
             .sweep = 0.14f});
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.001f, .hold = 0.03f, .release = 0.08f, .decay = 0.03f, .sustain = 0.0f},
              .gain = 0.8f,
              .filter = Filter::Low,
              .hz = 2200.0f,
              .hzEnd = 500.0f,
              .seed = 13});
    AddTone(b, 0.0f,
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
    Buffer b = Blank(0.62f);
    const Envelope env{.attack = 0.015f, .hold = 0.45f, .release = 0.15f, .decay = 0.4f, .sustain = 0.6f};
    AddTone(b, 0.0f,
            {.env = env,
             .hz = 900.0f,
             .hzEnd = 420.0f,
             .wave = Wave::Triangle,
             .gain = 0.6f,
             .vibratoHz = 8.0f,
             .vibratoSemis = 0.9f});
    AddTone(
        b, 0.0f,
        {.env = env, .hz = 1070.0f, .hzEnd = 500.0f, .gain = 0.35f, .vibratoHz = 8.5f, .vibratoSemis = 0.9f});
    return b;
}

// An air swish with a metallic ring: inharmonic FM ratios sound like steel.
Buffer Shuriken() {
    Buffer b = Blank(0.3f);
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.015f, .hold = 0.12f, .release = 0.15f, .decay = 0.2f, .sustain = 0.5f},
              .gain = 1.5f,
              .hz = 7000.0f,
              .hzEnd = 2200.0f,
              .q = 2.5f,
              .seed = 17});
    const Envelope ring{.attack = 0.001f, .hold = 0.01f, .release = 0.16f, .decay = 0.05f, .sustain = 0.0f};
    AddTone(b, 0.0f,
            {.env = ring,
             .hz = 2400.0f,
             .hzEnd = 1900.0f,
             .wave = Wave::Fm,
             .gain = 0.45f,
             .fmRatio = 1.41f,
             .fmIndex = 2.5f,
             .fmIndexEnd = 0.5f,
             .fmDecay = 0.05f});
    AddTone(b, 0.0f,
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
    Buffer b = Blank(0.3f);
    const float starts[] = {0.0f, 0.018f, 0.041f, 0.07f};
    const float pitches[] = {1320.0f, 1760.0f, 2290.0f, 2950.0f};
    for (int k = 0; k < 4; ++k) {
        AddTone(b, starts[k],
                {.env = {.attack = 0.001f, .hold = 0.01f, .release = 0.12f, .decay = 0.04f, .sustain = 0.0f},
                 .hz = pitches[k],
                 .wave = Wave::Fm,
                 .gain = 0.4f,
                 .fmRatio = 1.53f,
                 .fmIndex = 2.2f,
                 .fmIndexEnd = 0.3f,
                 .fmDecay = 0.04f});
    }
    AddNoise(b, 0.0f,
             {.env = {.attack = 0.001f, .hold = 0.02f, .release = 0.14f, .decay = 0.05f, .sustain = 0.0f},
              .gain = 0.7f,
              .hz = 3200.0f,
              .q = 1.2f,
              .seed = 19});
    AddNoise(b, 0.06f,
             {.env = {.attack = 0.002f, .hold = 0.02f, .release = 0.1f, .decay = 0.04f, .sustain = 0.0f},
              .gain = 0.3f,
              .hz = 5000.0f,
              .q = 1.5f,
              .seed = 23});
    AddTone(b, 0.0f,
            {.env = {.attack = 0.002f, .hold = 0.03f, .release = 0.06f, .decay = 0.03f, .sustain = 0.0f},
             .hz = 240.0f,
             .hzEnd = 110.0f,
             .gain = 0.6f});
    return b;
}

// Four falling semitones, the last one held with a sad vibrato.
Buffer GameOver() {
    Buffer b = Blank(1.3f);
    const float notes[] = {67.0f, 66.0f, 65.0f, 64.0f};
    for (int k = 0; k < 4; ++k) {
        const bool last = k == 3;
        const Envelope env{.attack = 0.02f,
                           .hold = last ? 0.34f : 0.2f,
                           .release = last ? 0.18f : 0.06f,
                           .decay = 0.3f,
                           .sustain = 0.7f};
        const float vibrato = last ? 0.35f : 0.0f;
        AddTone(b, 0.26f * k,
                {.env = env,
                 .hz = MidiHz(notes[k]),
                 .wave = Wave::Saw,
                 .gain = 0.45f,
                 .vibratoHz = 6.0f,
                 .vibratoSemis = vibrato,
                 .lowpassHz = 1100.0f});
        AddTone(b, 0.26f * k,
                {.env = env,
                 .hz = MidiHz(notes[k] - 12.0f),
                 .wave = Wave::Triangle,
                 .gain = 0.35f,
                 .vibratoHz = 6.0f,
                 .vibratoSemis = vibrato});
    }
    return b;
}

// Rising ticks while the score counts up.
Buffer Fenshu() {
    Buffer b = Blank(0.4f);
    const float notes[] = {84.0f, 86.0f, 88.0f, 89.0f, 91.0f, 96.0f};
    for (int k = 0; k < 6; ++k) {
        const Envelope env{
            .attack = 0.002f, .hold = 0.02f, .release = 0.04f, .decay = 0.02f, .sustain = 0.2f};
        AddTone(
            b, 0.06f * k,
            {.env = env, .hz = MidiHz(notes[k]), .wave = Wave::Square, .gain = 0.35f, .lowpassHz = 5000.0f});
        AddTone(b, 0.06f * k, {.env = env, .hz = MidiHz(notes[k] + 12.0f), .gain = 0.15f});
    }
    return b;
}

// The classic two-note coin chime, a fourth apart.
Buffer Coin() {
    Buffer b = Blank(0.36f);
    AddTone(b, 0.0f,
            {.env = {.attack = 0.002f, .hold = 0.065f, .release = 0.012f},
             .hz = MidiHz(83.0f),
             .wave = Wave::Square,
             .gain = 0.4f,
             .lowpassHz = 6000.0f});
    AddTone(b, 0.07f,
            {.env = {.attack = 0.002f, .hold = 0.06f, .release = 0.22f, .decay = 0.08f, .sustain = 0.35f},
             .hz = MidiHz(88.0f),
             .wave = Wave::Square,
             .gain = 0.4f,
             .lowpassHz = 6000.0f});
    return b;
}

// Filtered noise that repeats exactly every buffer length: the filter runs over the ring twice and the
// second pass, already settled, is kept.
void AddCyclicNoise(Buffer& buffer, Filter mode, float hz, float q, float gain, uint32_t seed) {
    Lcg lcg(seed);
    Buffer white(buffer.size(), 0.0f);
    for (float& v : white) v = lcg.Next();
    StateVariableFilter filter(mode, q);
    filter.Tune(hz);
    for (float v : white) filter.Next(v);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += gain * filter.Next(white[i]);
}

// Tones with a filter start from rest; rendering two periods and keeping the second gives the settled,
// exactly repeating part.
void AddCyclicTone(Buffer& buffer, const Tone& tone) {
    Buffer twice(2 * buffer.size(), 0.0f);
    Tone steady = tone;
    steady.env = {.attack = 0.0f, .hold = 2.0f * buffer.size() / kRate, .release = 0.0f};
    AddTone(twice, 0.0f, steady);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += twice[buffer.size() + i];
}

// The engine loop: one second exactly, every partial and flutter a whole number of cycles, so it wraps
// without a seam.
Buffer JetPack() {
    Buffer b = Blank(1.0f);
    AddCyclicNoise(b, Filter::Low, 600.0f, 0.7f, 1.0f, 29);
    AddCyclicNoise(b, Filter::Band, 2400.0f, 1.2f, 0.3f, 31);
    AddCyclicTone(b, {.env = {}, .hz = 60.0f, .wave = Wave::Saw, .gain = 0.25f, .lowpassHz = 400.0f});
    AddCyclicTone(b, {.env = {}, .hz = 90.0f, .wave = Wave::Triangle, .gain = 0.2f});
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        b[i] *= 1.0f + 0.15f * Sine(12.0f * t) + 0.1f * Sine(5.0f * t);
    }
    return b;
}

struct EffectRecipe {
    std::string_view name;
    Buffer (*make)();
    bool loop = false;
};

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

// ---------------------------------------------------------------------------------------------------------
// Music: a small step sequencer. Patterns are text, one token per step: a note ("F#4", or "C4+E4+G4"),
// a chord tone by number ("1".."9", "x" = all), "-" holds, "." rests. Bars ("|") are for the eye only.

struct NoteEvent {
    int step = 0;
    int length = 1;
    int midi = 60;
};

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        if (!token.empty() && token != "|") tokens.push_back(token);
        pos = end + 1;
    }
    return tokens;
}

int NoteNumber(std::string_view name) {
    static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int midi = kPitch[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') midi += name[pos++] == '#' ? 1 : -1;
    if (pos >= name.size() || name[pos] < '0' || name[pos] > '8') return -1;
    return midi + 12 * (name[pos] - '0' + 1);
}

std::vector<int> NoteList(std::string_view text, char separator) {
    std::vector<int> notes;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find(separator, pos), text.size());
        const int midi = NoteNumber(text.substr(pos, end - pos));
        if (midi >= 0) notes.push_back(midi);
        pos = end + 1;
    }
    return notes;
}

// Tokens run round the song cyclically; a note token ends what sounded before it.
template <typename NotesAt>
std::vector<NoteEvent> Sequence(const std::vector<std::string_view>& tokens, int totalSteps,
                                NotesAt notesAt) {
    std::vector<NoteEvent> done;
    std::vector<NoteEvent> open;
    for (int step = 0; step < totalSteps && !tokens.empty(); ++step) {
        const std::string_view token = tokens[static_cast<std::size_t>(step) % tokens.size()];
        if (token == "-") {
            for (NoteEvent& n : open) ++n.length;
            continue;
        }
        done.insert(done.end(), open.begin(), open.end());
        open.clear();
        for (int midi : notesAt(token, step)) open.push_back({step, 1, midi});
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

struct Instrument {
    Tone tone;                 // pitch and gate come from each note
    float detuneCents = 0.0f;  // plays two voices this far either side, for width
    int echoSteps = 0;         // repeats each note this many steps later, twice, quieter each time
    float echoGain = 0.0f;
    float breath = 0.0f;  // noise around the note's pitch, for wind instruments
};

enum class Drum { Kick, Snare, BigSnare, Clap, Hat, OpenHat, Shaker, Doum, Tek };

class Song {
  public:
    Song(int stepSamples, int stepsPerBar, int bars)
        : stepSamples_(stepSamples),
          stepsPerBar_(stepsPerBar),
          steps_(stepsPerBar * bars),
          buffer_(static_cast<std::size_t>(stepSamples) * steps_, 0.0f) {}

    void Melody(std::string_view pattern, const Instrument& instrument, float gain) {
        const auto events = Sequence(Tokens(pattern), steps_,
                                     [](std::string_view token, int) { return NoteList(token, '+'); });
        for (const NoteEvent& e : events) Note(e, instrument, gain);
    }

    // The pattern is one bar long and repeats; chords (space-separated notes) change every bar.
    void Chords(std::string_view pattern, std::initializer_list<std::string_view> chords,
                const Instrument& instrument, float gain) {
        const std::vector<std::string_view> perBar(chords);
        const auto events = Sequence(Tokens(pattern), steps_, [&](std::string_view token, int step) {
            const std::vector<int> chord = NoteList(perBar[(step / stepsPerBar_) % perBar.size()], ' ');
            if (token == "x") return chord;
            const int k = token[0] - '1';
            return k >= 0 && k < static_cast<int>(chord.size()) ? std::vector<int>{chord[k]}
                                                                : std::vector<int>{};
        });
        for (const NoteEvent& e : events) Note(e, instrument, gain);
    }

    // "x" strikes, "o" strikes softly.
    void Drums(std::string_view pattern, Drum drum, float gain) {
        const std::vector<std::string_view> tokens = Tokens(pattern);
        for (int step = 0; step < steps_ && !tokens.empty(); ++step) {
            const std::string_view token = tokens[static_cast<std::size_t>(step) % tokens.size()];
            if (token == "x" || token == "o") Hit(drum, Start(step), token == "x" ? gain : 0.5f * gain);
        }
    }

    Buffer Take() { return std::move(buffer_); }

  private:
    long Start(int step) const { return static_cast<long>(step) * stepSamples_; }
    float StepSeconds() const { return static_cast<float>(stepSamples_) / kRate; }
    Target Out() { return Target(buffer_, true); }

    void Note(const NoteEvent& e, const Instrument& instrument, float gain) {
        Tone tone = instrument.tone;
        tone.env.hold =
            std::max(tone.env.attack, e.length * StepSeconds() - std::min(0.02f, 0.3f * StepSeconds()));
        float level = gain;
        for (int echo = 0; echo < (instrument.echoSteps > 0 ? 3 : 1); ++echo) {
            Voice(tone, Start(e.step + echo * instrument.echoSteps), static_cast<float>(e.midi), instrument,
                  level);
            level *= instrument.echoGain;
        }
    }

    void Voice(Tone tone, long start, float midi, const Instrument& instrument, float gain) {
        const float cents = instrument.detuneCents / 100.0f;
        const int voices = cents > 0.0f ? 2 : 1;
        tone.gain *= gain / voices;
        for (int v = 0; v < voices; ++v) {
            tone.hz = MidiHz(midi + (voices == 2 ? (v == 0 ? -cents : cents) : 0.0f));
            AddTone(Out(), start, tone);
        }
        if (instrument.breath > 0.0f) {
            AddNoise(Out(), start,
                     {.env = tone.env,
                      .gain = gain * instrument.breath,
                      .hz = MidiHz(midi) * 2.0f,
                      .q = 3.0f,
                      .seed = NextSeed()});
        }
    }

    uint32_t NextSeed() { return seed_ = seed_ * 747796405u + 2891336453u; }

    void Hit(Drum drum, long start, float gain);

    int stepSamples_ = 1;
    int stepsPerBar_ = 16;
    int steps_ = 0;
    Buffer buffer_;
    uint32_t seed_ = 12345;
};

Envelope Percussive(float attack, float hold, float release, float decay) {
    return {.attack = attack, .hold = hold, .release = release, .decay = decay, .sustain = 0.0f};
}

void AddKick(Target out, long start, float gain, uint32_t seed) {
    AddTone(out, start,
            {.env = Percussive(0.002f, 0.08f, 0.18f, 0.12f),
             .hz = 150.0f,
             .hzEnd = 45.0f,
             .sweep = 0.09f,
             .gain = gain});
    AddNoise(out, start,
             {.env = Percussive(0.0005f, 0.003f, 0.006f, 0.003f),
              .gain = 0.15f * gain,
              .hz = 3000.0f,
              .seed = seed});
}

// The big snare's long tail stands in for the gated reverb of the style.
void AddSnare(Target out, long start, float gain, bool big, uint32_t seed) {
    AddTone(out, start,
            {.env = Percussive(0.001f, 0.03f, 0.08f, 0.04f),
             .hz = 200.0f,
             .hzEnd = 160.0f,
             .wave = Wave::Triangle,
             .gain = 0.5f * gain});
    AddNoise(out, start,
             {.env = Percussive(0.001f, 0.05f, big ? 0.4f : 0.12f, big ? 0.16f : 0.07f),
              .gain = gain,
              .hz = 2500.0f,
              .q = 0.6f,
              .seed = seed});
}

// Three quick bursts, like several hands.
void AddClap(Target out, long start, float gain, uint32_t seed) {
    for (int k = 0; k < 3; ++k) {
        AddNoise(out, start + Samples(0.011f * k),
                 {.env = Percussive(0.001f, 0.005f, k == 2 ? 0.12f : 0.01f, 0.04f),
                  .gain = gain,
                  .hz = 1400.0f,
                  .q = 1.5f,
                  .seed = seed + static_cast<uint32_t>(k)});
    }
}

void AddHat(Target out, long start, float gain, bool open, uint32_t seed) {
    AddNoise(out, start,
             {.env = Percussive(0.0005f, 0.01f, open ? 0.15f : 0.03f, open ? 0.06f : 0.012f),
              .gain = gain,
              .filter = Filter::High,
              .hz = 7000.0f,
              .seed = seed});
}

void AddShaker(Target out, long start, float gain, uint32_t seed) {
    AddNoise(out, start,
             {.env = {.attack = 0.012f, .hold = 0.02f, .release = 0.05f, .decay = 0.03f, .sustain = 0.2f},
              .gain = gain,
              .hz = 5500.0f,
              .q = 1.1f,
              .seed = seed});
}

// The darbuka's deep centre stroke ("doum") and bright rim stroke ("tek").
void AddDoum(Target out, long start, float gain) {
    AddTone(out, start,
            {.env = Percussive(0.002f, 0.05f, 0.25f, 0.12f),
             .hz = 130.0f,
             .hzEnd = 85.0f,
             .sweep = 0.05f,
             .gain = gain});
}

void AddTek(Target out, long start, float gain, uint32_t seed) {
    AddTone(out, start,
            {.env = Percussive(0.001f, 0.008f, 0.05f, 0.015f),
             .hz = 620.0f,
             .wave = Wave::Triangle,
             .gain = 0.5f * gain});
    AddNoise(out, start,
             {.env = Percussive(0.0005f, 0.006f, 0.03f, 0.01f),
              .gain = gain,
              .hz = 3500.0f,
              .q = 1.5f,
              .seed = seed});
}

void Song::Hit(Drum drum, long start, float gain) {
    const uint32_t seed = NextSeed();
    switch (drum) {
        case Drum::Kick:
            return AddKick(Out(), start, gain, seed);
        case Drum::Snare:
            return AddSnare(Out(), start, gain, false, seed);
        case Drum::BigSnare:
            return AddSnare(Out(), start, gain, true, seed);
        case Drum::Clap:
            return AddClap(Out(), start, gain, seed);
        case Drum::Hat:
            return AddHat(Out(), start, gain, false, seed);
        case Drum::OpenHat:
            return AddHat(Out(), start, gain, true, seed);
        case Drum::Shaker:
            return AddShaker(Out(), start, gain, seed);
        case Drum::Doum:
            return AddDoum(Out(), start, gain);
        case Drum::Tek:
            return AddTek(Out(), start, gain, seed);
    }
}

int StepSamples(float bpm) {
    return static_cast<int>(std::lround(kRate * 60.0f / (bpm * 4.0f)));
}

// ----- Instruments

Instrument ElectricPiano() {
    return {.tone = {.env = {.attack = 0.004f, .release = 0.35f, .decay = 0.5f, .sustain = 0.25f},
                     .wave = Wave::Fm,
                     .fmRatio = 2.0f,
                     .fmIndex = 1.2f,
                     .fmIndexEnd = 0.2f,
                     .fmDecay = 0.4f}};
}

Instrument SoftBass() {
    return {.tone = {.env = {.attack = 0.005f, .release = 0.08f, .decay = 0.4f, .sustain = 0.6f},
                     .wave = Wave::Triangle,
                     .lowpassHz = 800.0f}};
}

Instrument Pluck() {
    return {.tone = {.env = {.attack = 0.002f, .release = 0.15f, .decay = 0.18f, .sustain = 0.0f},
                     .wave = Wave::Fm,
                     .fmRatio = 1.0f,
                     .fmIndex = 3.0f,
                     .fmIndexEnd = 0.2f,
                     .fmDecay = 0.06f}};
}

Instrument PopLead() {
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
    return {.tone = {.env = {.attack = 0.4f, .release = 0.6f}, .wave = Wave::Triangle, .lowpassHz = 900.0f}};
}

Instrument Flute() {
    return {.tone = {.env = {.attack = 0.06f, .release = 0.15f, .decay = 0.5f, .sustain = 0.85f},
                     .vibratoHz = 5.0f,
                     .vibratoSemis = 0.15f},
            .breath = 0.5f};
}

Instrument Harp() {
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
    return {.tone = {.env = {.attack = 0.35f, .release = 0.6f, .sustain = 0.9f},
                     .wave = Wave::Saw,
                     .lowpassHz = 1400.0f},
            .detuneCents = 12.0f};
}

Instrument SynthBass() {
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
    std::string_view name;
    int stepSamples = 1;
    int stepsPerBar = 16;
    int bars = 4;
    void (*compose)(Song&);
};

// Menu: an easy-going electric piano tune in F.
void ComposeMenu(Song& s) {
    s.Melody(
        "A4 - - - C5 - - - F5 - - - E5 - C5 - | D5 - - - - - . . A4 - - - F4 - A4 - |"
        "Bb4 - - - D5 - - - F5 - - - G5 - F5 - | E5 - - - - - - - C5 - - - . . . .",
        ElectricPiano(), 0.55f);
    s.Chords("1 - - - . . 2 - 1 - - - . . 2 -", {"F2 C3", "D2 A2", "Bb1 F2", "C2 G2"}, SoftBass(), 0.6f);
    s.Chords(". . . . x - . . . . . . x - . .", {"F3 A3 C4", "D3 F3 A3", "D3 F3 Bb3", "E3 G3 C4"}, Pluck(),
             0.18f);
    s.Drums("x . . . . . . . x . x . . . . .", Drum::Kick, 0.55f);
    s.Drums(". . . . o . . . . . . . o . . .", Drum::Snare, 0.35f);
    s.Drums(". . o . . . o . . . o . . . o .", Drum::Hat, 0.12f);
}

// City street: bright pop, four on the floor, I-V-vi-IV in C.
void ComposeCity(Song& s) {
    s.Melody(
        "E5 - - G5 - - C6 - B5 - G5 - E5 - D5 - | D5 - - G5 - - B5 - A5 - G5 - D5 - B4 - |"
        "C5 - - E5 - - A5 - G5 - E5 - C5 - E5 - | F5 - - - E5 - - - C5 - - - . . . . |"
        "E5 - - G5 - - C6 - D6 - C6 - G5 - E5 - | D5 - - G5 - - B5 - D6 - B5 - G5 - A5 - |"
        "C6 - - B5 - - A5 - G5 - E5 - G5 - A5 - | A5 - - - G5 - - - F5 - - - D5 - - -",
        PopLead(), 0.35f);
    s.Chords("1 - . 1 2 - 1 - . 1 2 - 1 - 2 -", {"C2 C3", "G1 G2", "A1 A2", "F1 F2"}, PopBass(), 0.5f);
    s.Chords("x - . x - . x - . . x - . x - .", {"E4 G4 C5", "D4 G4 B4", "E4 A4 C5", "F4 A4 C5"}, Pluck(),
             0.14f);
    s.Drums("x . . . x . . . x . . . x . . .", Drum::Kick, 0.7f);
    s.Drums(". . . . x . . . . . . . x . . .", Drum::Clap, 0.35f);
    s.Drums("o . x . o . x . o . x . o . x o", Drum::Hat, 0.14f);
}

// Desert road: a plucked oud line in E Phrygian dominant over a drone and a darbuka rhythm.
void ComposeDesert(Song& s) {
    s.Melody(
        "E4 - F4 - G#4 - - - A4 - G#4 - F4 - E4 - | F4 - - - A4 - C5 - B4 - A4 - G#4 - A4 - |"
        "D5 - C5 - B4 - A4 - G#4 - - - F4 - G#4 - | E4 - - - - - - - . . B3 - C4 - D4 -",
        Oud(), 0.5f);
    s.Chords("x - - - - - - - - - - - - - - -", {"E3 B3", "F3 C4", "D3 A3", "E3 B3"}, Drone(), 0.16f);
    s.Chords("1 - - - . . 1 - 2 - . . 1 - - .", {"E2 B2", "F2 C3", "D2 A2", "E2 B2"}, SoftBass(), 0.5f);
    s.Drums("x . . . . . . . x . . . . . . .", Drum::Doum, 0.7f);
    s.Drums(". . x . . . x . . . . . x . o .", Drum::Tek, 0.45f);
    s.Drums("o . o . o . o . o . o . o . o .", Drum::Shaker, 0.12f);
}

// Forest road: a gentle waltz, breathy flute over harp arpeggios in G.
void ComposeForest(Song& s) {
    s.Melody(
        "D5 - - - B4 - - - G4 - A4 - | E5 - - - - - - - C5 - D5 - | F#5 - - - E5 - D5 - A4 - - - |"
        "B4 - - - - - - - . . D5 - | E5 - - - G5 - - - E5 - D5 - | C5 - - - E5 - - - G5 - E5 - |"
        "D5 - - - F#4 - - - A4 - C5 - | B4 - - - - - - - . . . .",
        Flute(), 0.45f);
    s.Chords("1 - 2 - 3 - 4 - 3 - 2 -",
             {"G3 B3 D4 G4", "C3 G3 C4 E4", "D3 A3 D4 F#4", "G3 B3 D4 G4", "E3 B3 E4 G4", "C3 G3 C4 E4",
              "D3 A3 C4 F#4", "G3 B3 D4 G4"},
             Harp(), 0.22f);
    s.Chords("1 - - - - - - - - - - .", {"G2", "C2", "D2", "G2", "E2", "C2", "D2", "G2"}, RoundBass(), 0.45f);
    s.Drums("x . . . . . . . . . . .", Drum::Kick, 0.35f);
    s.Drums(". . o . x . o . x . o .", Drum::Shaker, 0.12f);
}

// Bike road at dusk: synthwave, a wide pad, pulsing octave bass and an echoing lead in A minor.
void ComposeDusk(Song& s) {
    s.Melody(
        "E5 - - - - - D5 - C5 - - - B4 - C5 - | A4 - - - - - - - . . C5 - D5 - E5 - |"
        "G5 - - - - - E5 - D5 - - - C5 - D5 - | B4 - - - - - - - . . . . . . . .",
        SynthLead(), 0.35f);
    s.Chords("x - - - - - - - - - - - - - - -", {"A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4"}, SynthPad(),
             0.14f);
    s.Chords("1 - 1 - 2 - 1 - 1 - 1 - 2 - 1 -", {"A1 A2", "F1 F2", "C2 C3", "G1 G2"}, SynthBass(), 0.45f);
    s.Drums("x . . . x . . . x . . . x . . .", Drum::Kick, 0.7f);
    s.Drums(". . . . x . . . . . . . x . . .", Drum::BigSnare, 0.35f);
    s.Drums(". . o . . . o . . . o . . . o .", Drum::OpenHat, 0.12f);
}

const Tune kTunes[Synth::kMusicCount] = {
    {"MenuMusic", StepSamples(96.0f), 16, 4, ComposeMenu},
    {"CityMusic", StepSamples(128.0f), 16, 8, ComposeCity},
    {"DesertMusic", StepSamples(92.0f), 16, 4, ComposeDesert},
    {"ForestMusic", StepSamples(92.0f), 12, 8, ComposeForest},
    {"DuskMusic", StepSamples(100.0f), 16, 4, ComposeDusk},
};

}  // namespace

AudioClip Synth::MakeEffect(std::string_view name) {
    for (const EffectRecipe& recipe : kEffects) {
        if (recipe.name != name) continue;
        Buffer buffer = recipe.make();
        if (!recipe.loop) FadeEnds(buffer);
        Normalise(buffer, kEffectPeak);
        return AudioClip(std::string(name), ToPcm(buffer));
    }
    return AudioClip(std::string(name), {});
}

std::vector<std::string_view> Synth::EffectNames() {
    std::vector<std::string_view> names;
    for (const EffectRecipe& recipe : kEffects) names.push_back(recipe.name);
    return names;
}

AudioClip Synth::MakeMusic(int index) {
    if (index < 0 || index >= kMusicCount) return AudioClip();
    const Tune& tune = kTunes[index];
    Song song(tune.stepSamples, tune.stepsPerBar, tune.bars);
    tune.compose(song);
    Buffer buffer = song.Take();
    Normalise(buffer, kMusicPeak);
    return AudioClip(std::string(tune.name), ToPcm(buffer));
}

int Synth::MusicBarSamples(int index) {
    if (index < 0 || index >= kMusicCount) return 0;
    return kTunes[index].stepSamples * kTunes[index].stepsPerBar;
}

}  // namespace lanehop
