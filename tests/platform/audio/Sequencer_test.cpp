/*
 * Renders short tunes into sample buffers and measures the result: Peak for loudness or silence,
 * zero crossings for pitch, and exact comparison where two renders must agree. A Sequencer is
 * created with a step length, steps per bar and a number of bars; patterns are then mixed into it
 * and Take hands over the buffer. A pattern holds one token per step, where "-" holds the note
 * before it and "." rests. The drum tests pass in their own hit function, which records the hits
 * or adds noise.
 */
#include "platform/audio/Sequencer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/ClipMeasures.h"

namespace lanehop::test {
namespace {

using Buffer = Synth::Buffer;
using Instrument = Sequencer::Instrument;

constexpr int kStep = 2205;  // 0.1 s: a sixteenth at 150 bpm

// A plain sine with a quick release, so each note is over well before the next step.
const Instrument kSine{.tone = {.env = {.attack = 0.002f, .release = 0.01f}}};

// Takes fractions of a step, so a test can look inside one: Step(1.5) is 3308 after rounding
// 3307.5.
std::size_t Step(double steps) {
    return static_cast<std::size_t>(std::lround(steps * kStep));
}

// Pitch of steps [from, to), staying clear of the note edges.
double HzOverSteps(const Buffer& b, double from, double to) {
    // Skips about 10 ms at the start and 20 ms at the end, where attack and release would upset
    // the crossing count. Steps 4 to 5 are measured from sample 9040 to 10585.
    return CrossingHz(b, Step(from) + 220, Step(to) - 440);
}

Buffer Melody(std::string_view pattern, int stepsPerBar, int bars, const Instrument& instrument = kSine) {
    Sequencer tune(kStep, stepsPerBar, bars);
    tune.Melody(pattern, instrument, 1.0f);
    return tune.Take();
}

TEST(SequencerTest, RendersAWholeNumberOfBars) {
    EXPECT_EQ(Sequencer::StepSamples(150.0f), kStep);
    // The divisor 480 is 120 beats of four steps each, and 2756.25 rounds down to 2756.
    EXPECT_EQ(Sequencer::StepSamples(120.0f), 2756) << "22050 * 60 / 480, rounded";
    Sequencer tune(kStep, 12, 3);
    EXPECT_EQ(tune.BarSamples(), 12 * kStep);
    EXPECT_EQ(tune.Take().size(), static_cast<std::size_t>(3 * 12 * kStep));
}

TEST(SequencerTest, NotesSoundOnTheirStepsForAsLongAsTheyAreHeld) {
    const Buffer b = Melody("A4 - . . E5 . . .", 8, 1);
    EXPECT_NEAR(HzOverSteps(b, 0, 2), 440.0, 5.0);
    EXPECT_NEAR(HzOverSteps(b, 4, 5), 659.3, 8.0);
    EXPECT_GT(Peak(b, Step(1.5), Step(1.6)), 0.5f) << "held through the second step";
    // Exactly zero, not merely quiet: the release must have finished inside the note's last step.
    EXPECT_EQ(Peak(b, Step(2), Step(4)), 0.0f) << "rests are silent";
    EXPECT_EQ(Peak(b, Step(5), Step(8)), 0.0f) << "an unheld note lasts one step";
}

TEST(SequencerTest, PatternsRepeatAndBarLinesAreForTheEyeOnly) {
    // The four-step pattern fills one bar and is laid down again for the second, so it must match
    // the eight steps written out in full.
    EXPECT_EQ(Melody("A4 . | C5 .", 4, 2), Melody("A4 . C5 . A4 . C5 .", 4, 2));
    const Buffer b = Melody("A4 . C5 .", 4, 2);
    EXPECT_NEAR(HzOverSteps(b, 6, 7), 523.3, 8.0);
}

struct NoteCase {
    std::string name;
    std::string token;
    double hz = 0.0;  // 0 = not a note: silence
};

class SequencerNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SequencerNoteTest, NoteNamesGiveTheirPitch) {
    // Held for the whole bar to give the pitch measurement a long stretch of samples.
    const Buffer b = Melody(GetParam().token + " - - -", 4, 1);
    if (GetParam().hz == 0.0) {
        EXPECT_EQ(Peak(b, 0, b.size()), 0.0f);
    } else {
        // Two percent is well under half a semitone, which is about three percent, so a
        // neighbouring note cannot pass.
        EXPECT_NEAR(HzOverSteps(b, 0, 4), GetParam().hz, 0.02 * GetParam().hz);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SequencerNoteTest,
                         ::testing::Values(NoteCase{"A4", "A4", 440.0}, NoteCase{"C4", "C4", 261.6},
                                           NoteCase{"Sharp", "F#3", 185.0}, NoteCase{"Flat", "Bb2", 116.5},
                                           NoteCase{"High", "E6", 1318.5}, NoteCase{"NotALetter", "H4", 0.0},
                                           NoteCase{"NoOctave", "C", 0.0}, NoteCase{"Rest", ".", 0.0}),
                         [](const auto& info) { return info.param.name; });

TEST(SequencerTest, ChordTonesAreChosenByNumberAndChangeEveryBar) {
    Sequencer tune(kStep, 4, 3);
    // The digits pick tones from the current bar's chord, so the same pattern gives other pitches
    // in the second bar. Two chords over three bars also shows the list starting again.
    tune.Chords("1 - 2 -", {"A3 E4", "A4 E5"}, kSine, 1.0f);
    const Buffer b = tune.Take();
    EXPECT_NEAR(HzOverSteps(b, 0, 2), 220.0, 4.0);
    EXPECT_NEAR(HzOverSteps(b, 2, 4), 329.6, 5.0);
    EXPECT_NEAR(HzOverSteps(b, 4, 6), 440.0, 6.0);
    EXPECT_NEAR(HzOverSteps(b, 6, 8), 659.3, 8.0);
    EXPECT_NEAR(HzOverSteps(b, 8, 10), 220.0, 4.0) << "the chords start over when they run out";
}

TEST(SequencerTest, XPlaysTheWholeChordAndMissingTonesRest) {
    auto render = [](std::string_view pattern) {
        Sequencer tune(kStep, 4, 1);
        tune.Chords(pattern, {"A3 E4 A4"}, kSine, 1.0f);
        return tune.Take();
    };
    // Each tone peaks near 1, so a sum above 2 needs all three. A single digit stays at about 1.
    EXPECT_GT(Peak(render("x - - -"), 0, Step(4)), 2.0f) << "three tones add up";
    EXPECT_LT(Peak(render("3 - - -"), 0, Step(4)), 1.01f);
    EXPECT_EQ(Peak(render("4 - - -"), 0, Step(4)), 0.0f) << "the chord has no fourth tone";
}

// A long release on the last step rings on into the start of the loop, exactly as it would have carried on
// past the end, so the tune wraps without a click.
TEST(SequencerTest, TailsOfTheLastStepRingIntoTheStart) {
    const Instrument ringing{.tone = {.env = {.attack = 0.002f, .release = 0.3f}}};
    const Buffer loop = Melody(". . . . . . . A3", 8, 1, ringing);
    const Buffer open = Melody(". . . . . . . A3 . . . . . . . .", 16, 1, ringing);  // room for the tail
    ASSERT_EQ(open.size(), 2 * loop.size());
    // The note starts on step 7 and rings for about 3 steps, so it is over well before the open
    // render ends. At each position at least one of the two halves is zero, and adding zero
    // changes nothing, so exact equality is a fair demand.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_EQ(loop[i], open[i] + open[i + loop.size()]) << i;
    EXPECT_GT(Peak(loop, 0, Step(1)), 0.2f);
    // These two samples are neighbours when the tune loops.
    EXPECT_LT(std::fabs(loop.front() - loop.back()), 0.1f) << "no step across the seam";
}

TEST(SequencerTest, EchoesRepeatANoteQuieterEachTime) {
    // Two steps apart at half the gain each time: 1 on step 0, 0.5 on step 2 and 0.25 on step 4.
    const Instrument echoing{.tone = kSine.tone, .echoSteps = 2, .echoGain = 0.5f};
    const Buffer b = Melody("A4 . . . . . . .", 8, 1, echoing);
    EXPECT_NEAR(Peak(b, Step(0), Step(1)), 1.0f, 0.02f);
    EXPECT_NEAR(Peak(b, Step(2), Step(3)), 0.5f, 0.01f);
    EXPECT_NEAR(Peak(b, Step(4), Step(5)), 0.25f, 0.01f);
    EXPECT_EQ(Peak(b, Step(5), Step(8)), 0.0f) << "twice, then no more";
}

struct Strike {
    const Sequencer* tune = nullptr;
    long start = 0;
    float gain = 0.0f;
    uint32_t seed = 0;
};
// Record is a plain function with nowhere of its own to keep the hits, so they collect here. The
// list outlives a test and has to be cleared before use.
std::vector<Strike> strikes;

void Record(Sequencer& tune, long start, float gain, uint32_t seed) {
    strikes.push_back({&tune, start, gain, seed});
}

TEST(SequencerTest, DrumsStrikeOnTheirStepsSoftlyOnO) {
    strikes.clear();
    Sequencer tune(kStep, 4, 2);
    tune.Drums("x . o .", Record, 0.8f);
    ASSERT_EQ(strikes.size(), 4u);
    std::set<uint32_t> seeds;
    for (std::size_t k = 0; k < strikes.size(); ++k) {
        EXPECT_EQ(strikes[k].tune, &tune);
        // Two hits per bar over two bars fall on steps 0, 2, 4 and 6, so hit k starts at 2k steps.
        // Even hits are "x" at the full 0.8 and odd ones are "o" at half of it.
        EXPECT_EQ(strikes[k].start, static_cast<long>(2 * k * kStep));
        EXPECT_FLOAT_EQ(strikes[k].gain, k % 2 == 0 ? 0.8f : 0.4f);
        seeds.insert(strikes[k].seed);
    }
    EXPECT_EQ(seeds.size(), strikes.size()) << "every hit gets its own noise";
}

void NoiseHit(Sequencer& tune, long start, float gain, uint32_t seed) {
    // The seed must be passed on: with a fixed one, every hit would carry the same noise.
    tune.AddNoise(start, {.env = {.hold = 0.05f}, .gain = gain, .seed = seed});
}

TEST(SequencerTest, SameTuneSameSamples) {
    // Builds a new Sequencer on each call, so equal results mean the noise depends on the tune
    // alone and not on what was rendered before.
    auto render = [] {
        Sequencer tune(kStep, 4, 2);
        tune.Melody("A4 - C5 E5", {.tone = kSine.tone, .breath = 0.5f}, 0.5f);
        tune.Drums("x o x o", NoiseHit, 0.5f);
        return tune.Take();
    };
    const Buffer b = render();
    EXPECT_EQ(render(), b);
    // Compares the first step of each bar. Both have the same note and the same drum hit, so only
    // the noise can make them differ.
    EXPECT_NE(std::vector<float>(b.begin(), b.begin() + kStep),
              std::vector<float>(b.begin() + 4 * kStep, b.begin() + 5 * kStep))
        << "breath and drum noise differ from bar to bar";
}

}  // namespace
}  // namespace lanehop::test
