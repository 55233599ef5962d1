/*
 * Renders short tones and noises into sample buffers and checks them by measurement: loudest
 * sample in a range, crossing rate as a pitch, and the jump where a loop wraps. The usual path
 * starts with a blank buffer of a given length, lets one of the Add calls put a sound in it, and
 * then examines ranges whose bounds come from seconds through At. The later tests feed
 * hand-written buffers to the fade and to the conversion into a 16-bit clip. Tests share no
 * buffers, and noise gets explicit seeds, so a result does not depend on test order.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/ClipMeasures.h"

namespace lanehop::test {
namespace {

using Buffer = Synth::Buffer;
using Wave = Synth::Wave;

// Uses the synth's own conversion, so range bounds round the same way as its buffer lengths. At
// 22050 samples a second (90 Hz being 245 samples a cycle), 0.1 s is index 2205.
std::size_t At(float seconds) {
    return static_cast<std::size_t>(Synth::Samples(seconds));
}

Buffer Render(const Synth::Tone& tone, float seconds) {
    Buffer b = Synth::Blank(seconds);
    Synth::AddTone(b, 0.0f, tone);
    return b;
}

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores, and no duplicates.
struct VoiceCase {
    std::string name;
    Synth::Tone tone;
};

class SynthVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

// 10 ms attack, held to 100 ms, released over 50 ms: the tone must be gone at exactly 150 ms.
TEST_P(SynthVoiceTest, RisesFromSilenceAndEndsInSilenceOnTime) {
    // Works on a copy because the parameter is const. The three times set here replace those of
    // the case, so one set of time limits fits all the voices.
    Synth::Tone tone = GetParam().tone;
    tone.env.attack = 0.01f;
    tone.env.hold = 0.1f;
    tone.env.release = 0.05f;
    const Buffer b = Render(tone, 0.3f);
    const std::size_t end = At(0.15f);
    EXPECT_EQ(b[0], 0.0f);
    // 0.5 ms is a twentieth of the 10 ms attack, so a steady rise has reached about 0.05 by then,
    // just under the limit.
    EXPECT_LT(Peak(b, 0, At(0.0005f)), 0.06f) << "no click at the start";
    EXPECT_GT(Peak(b, At(0.05f), At(0.1f)), 0.5f) << "full level while held";
    // The window is the last 1 ms of a 50 ms release. A straight line down from full level would
    // still stand at 0.02 where it opens, so the fade has to be lower than that near its end.
    EXPECT_LT(Peak(b, end - At(0.001f), end), 0.01f) << "the release fades all the way out";
    // Compared with exact zero: past the end no sample may be written at all, not even a tiny one.
    EXPECT_EQ(Peak(b, end, b.size()), 0.0f) << "nothing after hold + release";
}

INSTANTIATE_TEST_SUITE_P(
    Waves, SynthVoiceTest,
    ::testing::Values(
        VoiceCase{"Sine", {.env = {}, .hz = 441.0f}},
        VoiceCase{"Triangle", {.env = {}, .wave = Wave::Triangle}},
        VoiceCase{"Square", {.env = {}, .wave = Wave::Square}},
        VoiceCase{"Saw", {.env = {}, .wave = Wave::Saw}},
        VoiceCase{"Fm", {.env = {}, .wave = Wave::Fm, .fmRatio = 2.0f, .fmIndex = 3.0f}},
        VoiceCase{"LowpassedSaw", {.env = {}, .hz = 220.0f, .wave = Wave::Saw, .lowpassHz = 1500.0f}},
        VoiceCase{"SweptWithVibrato",
                  {.env = {}, .hz = 300.0f, .hzEnd = 900.0f, .vibratoHz = 7.0f, .vibratoSemis = 1.0f}}),
    [](const auto& info) { return info.param.name; });

TEST(SynthTest, EnvelopeFallsToItsSustainLevel) {
    const Buffer b =
        Render({.env = {.attack = 0.002f, .hold = 0.5f, .decay = 0.03f, .sustain = 0.25f}}, 0.6f);
    EXPECT_GT(Peak(b, 0, At(0.01f)), 0.8f) << "starts near full level";
    // The window opens about ten decay times after the attack, so the level has settled, and it
    // closes before the hold ends at 0.5 s, so the release plays no part.
    EXPECT_NEAR(Peak(b, At(0.3f), At(0.35f)), 0.25f, 0.01f);
}

struct SweepCase {
    std::string name;
    float from = 0.0f;
    float to = 0.0f;
};

class SynthSweepTest : public ::testing::TestWithParam<SweepCase> {};

// A 0.3 s sweep in a 0.6 s tone: starts at `from`, passes the geometric middle half-way (an exponential
// sweep, even steps per octave) and stays at `to` once done.
TEST_P(SynthSweepTest, GoesFromTheStartPitchToTheEndPitch) {
    // The two directions have different middles: 1000 to 3000 Hz passes 1732 Hz half-way and 2400
    // to 600 Hz passes 1200 Hz. A linear sweep would be at 2000 and 1500 Hz there, well outside
    // the 5% allowed.
    const SweepCase& c = GetParam();
    const Buffer b = Render(
        {.env = {.attack = 0.0f, .hold = 0.6f, .release = 0.0f}, .hz = c.from, .hzEnd = c.to, .sweep = 0.3f},
        0.6f);
    // The pitch is already moving inside this window. Rising, it gains a factor of 3^(0.02/0.3),
    // about 1.08, by the end of it, hence the wider 8% margin.
    EXPECT_NEAR(CrossingHz(b, 0, At(0.02f)), c.from, 0.08 * c.from);
    EXPECT_NEAR(CrossingHz(b, At(0.14f), At(0.16f)), std::sqrt(c.from * c.to),
                0.05 * std::sqrt(c.from * c.to));
    // Starts 0.05 s after the sweep is over, so the pitch is steady and 2% is enough.
    EXPECT_NEAR(CrossingHz(b, At(0.35f), At(0.55f)), c.to, 0.02 * c.to);
}

INSTANTIATE_TEST_SUITE_P(Directions, SynthSweepTest,
                         ::testing::Values(SweepCase{"Rising", 1000.0f, 3000.0f},
                                           SweepCase{"Falling", 2400.0f, 600.0f}),
                         [](const auto& info) { return info.param.name; });

// Brightness is the crossing rate: the more high frequencies the filter lets through, the more
// often the signal changes sign.
TEST(SynthTest, NoiseIsAsBrightAsItsFilterAndRepeatsPerSeed) {
    auto noise = [](Synth::Filter filter, float hz, uint32_t seed) {
        Buffer b = Synth::Blank(0.5f);
        Synth::AddNoise(b, 0.0f,
                        {.env = {.attack = 0.0f, .hold = 0.4f, .release = 0.0f},
                         .filter = filter,
                         .hz = hz,
                         .seed = seed});
        return b;
    };
    // Stops at 0.4 s, where the burst ends; the silent tail has no crossings and would pull the
    // rate down.
    auto brightness = [](const Buffer& b) { return CrossingHz(b, 0, At(0.4f)); };
    const Buffer low = noise(Synth::Filter::Low, 400.0f, 1);
    const Buffer band = noise(Synth::Filter::Band, 2000.0f, 1);
    const Buffer high = noise(Synth::Filter::High, 7000.0f, 1);
    EXPECT_LT(brightness(low), 700.0);
    EXPECT_LT(brightness(low), brightness(noise(Synth::Filter::Low, 2000.0f, 1)));
    EXPECT_LT(brightness(low), brightness(band));
    EXPECT_LT(brightness(band), brightness(high));
    EXPECT_GT(brightness(high), 5000.0);
    EXPECT_EQ(Peak(low, At(0.4f), low.size()), 0.0f) << "nothing after the burst";
    // Buffer equality compares sample by sample, so the same seed must give an identical result,
    // not just a similar sound.
    EXPECT_EQ(noise(Synth::Filter::Band, 2000.0f, 1), band);
    EXPECT_NE(noise(Synth::Filter::Band, 2000.0f, 2), band);
}

// A tone started 0.1 s before the end of a 0.5 s buffer: a one-shot cuts it, a loop carries the rest round
// to its start, sample for sample.
TEST(SynthTest, LoopedSoundsWrapRoundWhereOneShotsAreCut) {
    // 0.15 s of hold and 0.05 s of release make 0.2 s, which is the length of the reference
    // rendering below and shorter than the 0.5 s loop, so the wrapped tone never overlaps itself.
    const Synth::Tone tone{.env = {.hold = 0.15f, .release = 0.05f}, .hz = 330.0f, .wave = Wave::Triangle};
    const Buffer whole = Render(tone, 0.2f);
    const std::size_t n = At(0.5f), start = At(0.4f);

    Buffer cut = Synth::Blank(0.5f);
    Synth::AddTone(cut, 0.4f, tone);
    Buffer loop = Synth::Blank(0.5f);
    // The looped call takes its start in samples while AddTone takes seconds; both land on sample
    // 8820 here.
    Synth::AddLoopedTone(loop, static_cast<long>(start), tone);

    ASSERT_EQ(cut.size(), n);
    ASSERT_EQ(loop.size(), n);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // The buffer has 11025 samples, so sample 2205 of the tone goes to (8820 + 2205) % 11025 =
        // 0. The first half fills the end of the loop and the second half its beginning.
        ASSERT_EQ(loop[(start + i) % n], whole[i]) << i;
        if (start + i < n) {
            ASSERT_EQ(cut[start + i], whole[i]) << i;
        }
    }
    // Nothing may appear ahead of the start in the one-shot, which also shows that the cut part
    // was not wrapped.
    EXPECT_EQ(Peak(cut, 0, start), 0.0f);
    // Guards against a silent reference, with which the equalities above would hold trivially.
    EXPECT_GT(Peak(loop, 0, At(0.1f)), 0.5f);
}

TEST(SynthTest, LoopedNoiseWrapsToo) {
    const Synth::Noise noise{.env = {.hold = 0.15f, .release = 0.05f}, .seed = 9};
    Buffer whole = Synth::Blank(0.2f);
    Synth::AddNoise(whole, 0.0f, noise);
    Buffer loop = Synth::Blank(0.3f);
    const std::size_t start = At(0.25f);
    // Starts about 0.05 s before the end of a 0.3 s loop, so roughly three quarters of the 0.2 s
    // burst wraps.
    Synth::AddLoopedNoise(loop, static_cast<long>(start), noise);
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(loop[(start + i) % loop.size()], whole[i]) << i;
}

// Filtered noise starts from rest and would leap where the clip wraps; the cyclic kind carries on as if
// the buffer had always been going round.
TEST(SynthTest, CyclicNoiseWrapsWithoutASeam) {
    // Several seeds, because a single noise could happen to meet itself smoothly at the wrap.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Buffer b = Synth::Blank(0.5f);
        Synth::AddCyclicNoise(b, Synth::Filter::Low, 600.0f, 0.7f, 1.0f, seed);
        ASSERT_EQ(b.size(), At(0.5f));
        const Seam seam = LoopSeam(Synth::ToClip("Hum", b, 0.7f).samples());
        // Noise changes from sample to sample anyway, so the step over the wrap is judged against
        // the clip's typical step rather than against zero.
        EXPECT_LE(seam.across, 3 * seam.typical) << seed;
    }
}

// 90 Hz is exactly 245 samples a cycle: a cyclic tone repeats with that period right round the seam, from
// the first sample on (its envelope does not apply), filter settled.
TEST(SynthTest, CyclicToneRepeatsRightRoundTheLoop) {
    Buffer b = Synth::Blank(0.5f);
    // The 0.5 s buffer holds 11025 samples, exactly 45 cycles of 245, so the wave meets itself at
    // the wrap. If the 0.01 s hold applied, the last cycle would be silent and the second peak
    // check would fail.
    Synth::AddCyclicTone(b, {.env = {.hold = 0.01f}, .hz = 90.0f, .wave = Wave::Saw, .lowpassHz = 400.0f});
    EXPECT_GT(Peak(b, 0, 245), 0.5f);
    EXPECT_GT(Peak(b, b.size() - 245, b.size()), 0.5f);
    // The index wraps as well, so the last cycle is compared with the first one. The margin leaves
    // room for float rounding and the last traces of filter settling.
    for (std::size_t i = 0; i < b.size(); ++i) ASSERT_NEAR(b[(i + 245) % b.size()], b[i], 0.01f) << i;
}

TEST(SynthTest, FadeEndsSilencesTheFirstAndLastFewMilliseconds) {
    // A constant 1.0 makes the buffer show the fade's gain directly.
    Buffer b(At(0.1f), 1.0f);
    Synth::FadeEnds(b);
    EXPECT_EQ(b.front(), 0.0f);
    EXPECT_EQ(b.back(), 0.0f);
    EXPECT_LT(b[At(0.001f)], 0.6f);
    EXPECT_LT(b[b.size() - 1 - At(0.002f)], 0.6f);
    EXPECT_EQ(b[At(0.003f)], 1.0f) << "past the fade-in nothing changes";
    EXPECT_EQ(b[b.size() - 1 - At(0.005f)], 1.0f) << "before the fade-out nothing changes";
    // The gain may pause but not dip while it rises.
    for (std::size_t i = 1; i < At(0.002f); ++i) ASSERT_GE(b[i], b[i - 1]) << i;

    // Three samples are shorter than either fade, so both ends compete for the same samples.
    Buffer tiny{1.0f, 1.0f, 1.0f};
    Synth::FadeEnds(tiny);
    EXPECT_EQ(tiny.front(), 0.0f);
    // With no samples there is no first or last one to touch, and the buffer must stay empty.
    Buffer none;
    Synth::FadeEnds(none);
    EXPECT_TRUE(none.empty());
}

TEST(SynthTest, ToClipScalesTheLoudestSampleToThePeak) {
    const AudioClip clip = Synth::ToClip("Blip", {0.0f, 0.1f, -0.4f, 0.2f}, 0.8f);
    EXPECT_EQ(clip.name(), "Blip");
    EXPECT_EQ(clip.sampleRate(), AudioClip::kSampleRate);
    // The loudest sample, -0.4, is brought to 0.8, a gain of 2. Then 0.1 gives 0.2 * 32767 =
    // 6553.4, stored as 6553, and -0.8 * 32767 = -26213.6 is stored as -26214, so values round to
    // nearest.
    EXPECT_EQ(clip.samples(), (std::vector<int16_t>{0, 6553, -26214, 13107}));

    // Scaling also works downwards: 2.0 becomes full scale and -0.5 becomes -0.25 * 32767 =
    // -8191.75, rounded to -8192.
    EXPECT_EQ(Synth::ToClip("Loud", {2.0f, -0.5f}, 1.0f).samples(), (std::vector<int16_t>{32767, -8192}));
    // A silent buffer has no loudest sample to scale by; dividing by its peak of zero must not
    // leak into the output.
    EXPECT_EQ(Synth::ToClip("Silent", Buffer(4, 0.0f), 0.5f).samples(), std::vector<int16_t>(4, 0));
}

}  // namespace
}  // namespace lanehop::test
