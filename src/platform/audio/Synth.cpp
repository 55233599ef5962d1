/*
 * Renders tones and noise sample by sample into float buffers and turns a finished buffer into a
 * 16-bit clip. For each sound a runner object carries the running state (phase, envelope, filter
 * memory), and a mixing loop adds its output through a target that either cuts at the buffer's end
 * or wraps round it. The public functions are thin entries that choose the target and the start
 * position. Mixing adds to what is already there and applies no limit; levels are settled only in
 * ToClip, which scales the whole buffer to a peak before rounding.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lanehop {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

using Buffer = Synth::Buffer;
using Envelope = Synth::Envelope;
using Filter = Synth::Filter;
using Noise = Synth::Noise;
using Tone = Synth::Tone;
using Wave = Synth::Wave;

// Our own noise source, so the sounds never depend on (or disturb) the engine's random generator.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    // The top 24 bits of the state fit a float exactly, and scaling them gives values from -1 up
    // to, but not including, 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_ = 1;
};

// Sine of a phase in cycles, from a table: std::sin per sample made long clips the slow part of start-up.
// The table is built at compile time, so it is ready before any static initialiser could ask for a clip.
class SineTable {
public:
    static constexpr int kSize = 4096;
    constexpr SineTable() {
        // Runs to kSize inclusive: the extra last entry lets the interpolation read table_[i + 1]
        // from the last interval.
        for (int i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(Taylor(6.283185307179586 * i / kSize));
    }
    float operator()(float cycles) const {
        int whole = static_cast<int>(cycles);
        // The cast rounds towards zero, so negative phases need one more step down to reach the
        // floor. For -0.25, whole becomes -1 and the lookup is at 0.75 of a turn, which gives -1.
        // FM does produce negative phases.
        if (static_cast<float>(whole) > cycles) --whole;
        const float x = (cycles - static_cast<float>(whole)) * kSize;
        // A tiny negative phase can round up to a full turn, making x equal to kSize; the limit
        // keeps the index inside the table.
        const int i = std::min(static_cast<int>(x), kSize - 1);
        return table_[i] + (x - static_cast<float>(i)) * (table_[i + 1] - table_[i]);
    }

private:
    static constexpr double Taylor(double angle) {
        // Angles above half a turn are moved down by a full turn, because the series converges
        // quickly only for small arguments.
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

// Writes into a buffer; a loop wraps round its end so the tails of its last notes ring into its start.
class Target {
public:
    Target(Buffer& buffer, bool wrap) : buffer_(buffer), wrap_(wrap) {}
    // Returns false once the sound has passed the end of a buffer that does not wrap, which tells
    // the mixing loop to stop. The index must not be negative. The remainder also covers tails
    // longer than the loop: index 250 in a loop of 100 lands on 50.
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

// Yields one gain per sample, counted from the sound's start. The hold time includes the attack,
// so with a hold shorter than the attack the release begins while the level is still rising. With
// decay 0 fall_ stays at 1, and the sustain level then has no effect.
class EnvelopeRunner {
public:
    explicit EnvelopeRunner(const Envelope& env)
        : attackEnd_(Synth::Samples(env.attack)),
          holdEnd_(Synth::Samples(env.hold)),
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
            // The fall begins only after the attack. One decay time later fall_ is about 0.37, so
            // a sustain of 0.5 gives a level near 0.68.
            fall_ *= fallStep_;
        }
        if (i >= holdEnd_) {
            // Squaring the remaining fraction makes the release drop fast and land softly: halfway
            // through, the gain is 0.25.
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

// Folds phases from above only; the oscillator phases passed in grow from zero.
float Wrap(float phase) {
    return phase >= 1.0f ? phase - std::floor(phase) : phase;
}

// At the wrap the correction pulls both sides to 0, so the jump from 1 to -1 passes through the
// middle.
float Saw(float p, float dt) {
    return 2.0f * p - 1.0f - PolyBlep(p, dt);
}

float Square(float p, float dt) {
    const float naive = p < 0.5f ? 1.0f : -1.0f;
    // The rise at phase 0 and the fall at 0.5 are corrected separately, the second by looking half
    // a cycle ahead and with the opposite sign.
    return naive + PolyBlep(p, dt) - PolyBlep(Wrap(p + 0.5f), dt);
}

// Starts at 0, reaches -1 at a quarter cycle and 1 at three quarters. It has corners but no jumps,
// so it takes no step correction.
float Triangle(float p) {
    return 4.0f * std::fabs(Wrap(p + 0.25f) - 0.5f) - 1.0f;
}

float Lowpass(float hz) {
    // Coefficient of a one-pole filter: the share of the distance to the input covered in each
    // sample. 1 follows the input at once.
    return hz > 0.0f ? 1.0f - std::exp(-kTwoPi * std::min(hz, 0.45f * kRate) / kRate) : 1.0f;
}

class ToneRunner {
public:
    explicit ToneRunner(const Tone& tone) : tone_(tone), env_(tone.env), lowpass_(Lowpass(tone.lowpassHz)) {
        const float sweep = tone.sweep > 0.0f ? tone.sweep : tone.env.Length();
        sweepSamples_ = std::max(1L, Synth::Samples(sweep));
        // The per-sample ratio, raised to the number of sweep samples, gives hzEnd / hz. From 880
        // to 440 the pitch is about 622 halfway, so equal times cover equal intervals. hz must be
        // above zero here.
        if (tone.hzEnd > 0.0f) sweepStep_ = std::pow(tone.hzEnd / tone.hz, 1.0f / sweepSamples_);
        fmFall_ = std::exp(-1.0f / (std::max(tone.fmDecay, 0.001f) * kRate));
    }

    float Next() {
        const float hz = Frequency();
        // Capped at half a cycle per sample, the highest pitch this rate can carry.
        const float dt = std::min(hz / kRate, 0.5f);
        const float raw = Oscillator(dt);
        phase_ = Wrap(phase_ + dt);
        // Two one-pole stages in series give a steeper slope than one. The envelope is applied
        // after them, so filter memory cannot ring past the release.
        low1_ += lowpass_ * (raw - low1_);
        low2_ += lowpass_ * (low1_ - low2_);
        return tone_.gain * env_.Next() * (tone_.lowpassHz > 0.0f ? low2_ : raw);
    }

private:
    float Frequency() {
        float hz = tone_.hz * sweepRatio_;
        // Stepping stops after the sweep, and the pitch then stays at hzEnd for the rest of the
        // tone.
        if (index_++ < sweepSamples_) sweepRatio_ *= sweepStep_;
        if (tone_.vibratoHz > 0.0f) {
            vibratoPhase_ = Wrap(vibratoPhase_ + tone_.vibratoHz / kRate);
            // Second-order 2^x: the exponent stays within a semitone or two.
            const float x = 0.05776227f * tone_.vibratoSemis * kSine(vibratoPhase_);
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
        return kSine(phase_);
    }

    float Fm(float dt) {
        // The index is in radians while the table takes cycles, hence the division by kTwoPi
        // below. The modulator advances by the carrier's own step times the ratio, so sweeps and
        // vibrato move both together.
        const float index = tone_.fmIndexEnd + (tone_.fmIndex - tone_.fmIndexEnd) * fmLevel_;
        fmLevel_ *= fmFall_;
        modPhase_ = Wrap(modPhase_ + dt * tone_.fmRatio);
        return kSine(phase_ + index / kTwoPi * kSine(modPhase_));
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

void MixTone(Target target, long start, const Tone& tone) {
    ToneRunner runner(tone);
    const long length = Synth::Samples(tone.env.Length());
    for (long i = 0; i < length; ++i) {
        if (!target.Add(start + i, runner.Next())) return;
    }
}

// State-variable filter in trapezoidal form: stable at any cut-off, even close to Nyquist. The band output
// is scaled to unit gain at its centre, so a narrow band is quieter rather than louder.
class StateVariableFilter {
public:
    StateVariableFilter(Filter mode, float q) : mode_(mode), k_(1.0f / std::max(q, 0.1f)) {}
    // Changes only the coefficients and leaves the filter's memory alone, so it can be called in
    // the middle of a sound. It must be called once before Next, as the coefficients start at
    // zero.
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
        // v2 is the low output and v1 the band; the high output is what remains of the input after
        // both are taken away.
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

void MixNoise(Target target, long start, const Noise& noise) {
    Lcg lcg(noise.seed);
    EnvelopeRunner env(noise.env);
    StateVariableFilter filter(noise.filter, noise.q);
    const long length = Synth::Samples(noise.env.Length());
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

float Peak(const Buffer& buffer) {
    float peak = 0.0f;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
}

void Normalise(Buffer& buffer, float peak) {
    const float current = Peak(buffer);
    // A silent buffer is left as it is, since the scale would divide by zero.
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& v : buffer) v *= scale;
}

std::vector<int16_t> ToPcm(const Buffer& buffer) {
    std::vector<int16_t> pcm(buffer.size(), 0);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // 1.0 becomes 32767 and anything louder is held there instead of overflowing the 16-bit
        // range.
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(buffer[i] * 32767.0f), -32767L, 32767L));
    }
    return pcm;
}

}  // namespace

float Synth::MidiHz(float midi) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880. Fractions are allowed, which
    // detuning relies on.
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

long Synth::Samples(float seconds) {
    return std::lround(seconds * kRate);
}

Synth::Buffer Synth::Blank(float seconds) {
    return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

float Synth::Sine(float cycles) {
    return kSine(cycles);
}

void Synth::AddTone(Buffer& buffer, float start, const Tone& tone) {
    MixTone(Target(buffer, false), Samples(start), tone);
}

void Synth::AddNoise(Buffer& buffer, float start, const Noise& noise) {
    MixNoise(Target(buffer, false), Samples(start), noise);
}

void Synth::AddLoopedTone(Buffer& loop, long start, const Tone& tone) {
    MixTone(Target(loop, true), start, tone);
}

void Synth::AddLoopedNoise(Buffer& loop, long start, const Noise& noise) {
    MixNoise(Target(loop, true), start, noise);
}

// The filter runs over the ring twice and the second pass, already settled, is kept.
void Synth::AddCyclicNoise(Buffer& buffer, Filter mode, float hz, float q, float gain, uint32_t seed) {
    Lcg lcg(seed);
    Buffer white(buffer.size(), 0.0f);
    // The noise is stored first because both passes must filter the same samples; only then does
    // the settled filter state at the end match the one at the start.
    for (float& v : white) v = lcg.Next();
    StateVariableFilter filter(mode, q);
    filter.Tune(hz);
    for (float v : white) filter.Next(v);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += gain * filter.Next(white[i]);
}

// Tones with a filter start from rest; rendering two periods and keeping the second gives the settled,
// exactly repeating part.
void Synth::AddCyclicTone(Buffer& buffer, const Tone& tone) {
    Buffer twice(2 * buffer.size(), 0.0f);
    Tone steady = tone;
    // Decay and sustain keep their defaults, so the level is 1 throughout. For the join to be
    // smooth the pitch must complete whole cycles in one buffer, such as 100 Hz in half a second.
    steady.env = {.attack = 0.0f, .hold = 2.0f * buffer.size() / kRate, .release = 0.0f};
    AddTone(twice, 0.0f, steady);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += twice[buffer.size() + i];
}

void Synth::FadeEnds(Buffer& buffer) {
    // 44 samples in and 88 out, each limited to half the buffer so the fades cannot overlap. The
    // first and last samples become exactly 0.
    const std::size_t in = std::min(buffer.size() / 2, static_cast<std::size_t>(Samples(0.002f)));
    const std::size_t out = std::min(buffer.size() / 2, static_cast<std::size_t>(Samples(0.004f)));
    for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
}

AudioClip Synth::ToClip(std::string name, Buffer buffer, float peak) {
    Normalise(buffer, peak);
    return AudioClip(std::move(name), ToPcm(buffer));
}

}  // namespace lanehop
