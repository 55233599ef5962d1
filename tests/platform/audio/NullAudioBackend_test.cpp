/*
 * Checks how the silent backend keeps time: a voice advances only by the seconds passed to Update,
 * so the tests step the clock by hand and never wait. Play hands out a positive id, or 0 when no
 * voice could be started, and the other calls take that id. The fixture gives each test an
 * initialised backend and a clip of 0.3 s. The last test leaves the fixture and goes through
 * AudioBackend::Current, which is shared by the process, so it stops its voices and puts the
 * default back.
 */
#include "platform/audio/null/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lanehop::test {
namespace {

// The samples are all zero because only their number matters here: it sets the clip's length. The
// product is cut down to a whole number of samples.
AudioClip Silence(double seconds) {
    return AudioClip("test",
                     std::vector<int16_t>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0));
}

class NullAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio.Init()); }
    // The small tolerance keeps rounding in the summed time from adding a frame: 10 s at 1/30 s is
    // 300 updates, even if the sum ends a hair below 10.
    void Run(double seconds, double frame = 1.0 / 30.0) {
        for (double t = 0.0; t + 1e-9 < seconds; t += frame) audio.Update(frame);
    }

    NullAudioBackend audio;
    AudioClip shortClip = Silence(0.3);
};

TEST_F(NullAudioBackendTest, OneShotEndsAfterItsLengthOfUpdateTime) {
    const int voice = audio.Play(shortClip, 1.0f, false);
    ASSERT_GT(voice, 0);
    audio.Update(0.29);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.PlayingCount(), 1);
    // 0.29 + 0.02 = 0.31 s, just past the clip's 0.3 s.
    audio.Update(0.02);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(NullAudioBackendTest, LoopPlaysOnAndWrapsItsPosition) {
    const int voice = audio.Play(shortClip, 1.0f, true);
    // Ten seconds take the 0.3 s clip round 33 times, so a position that did not wrap would be far
    // above the length.
    Run(10.0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_GE(audio.Position(voice), 0.0);
    EXPECT_LT(audio.Position(voice), shortClip.length());
}

TEST_F(NullAudioBackendTest, PausedVoiceHoldsItsPositionAndResumesFromIt) {
    const int voice = audio.Play(shortClip, 1.0f, false);
    audio.Update(0.1);
    audio.SetPaused(voice, true);
    // Five seconds would end the clip many times over if paused time counted.
    Run(5.0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.Position(voice), 0.1, 1e-9);
    audio.SetPaused(voice, false);
    // 0.1 + 0.15 = 0.25 s is still inside the clip; the next 0.1 makes 0.35 s and ends it.
    audio.Update(0.15);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Update(0.1);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, StaleIdOfAReusedSlotIsDeadAndCannotTouchTheNewVoice) {
    const int old = audio.Play(shortClip, 1.0f, false);
    // Runs the one-shot past its end, which frees its slot for the looping voice that follows.
    audio.Update(1.0);
    const int current = audio.Play(shortClip, 1.0f, true);
    ASSERT_GT(current, 0);
    EXPECT_NE(old, current);
    EXPECT_FALSE(audio.IsPlaying(old));
    // Each of these calls must do nothing: the voice stays alive, keeps volume 1 and still moves
    // on.
    audio.Stop(old);
    audio.SetPaused(old, true);
    audio.SetVolume(old, 0.0f);
    EXPECT_TRUE(audio.IsPlaying(current));
    EXPECT_FLOAT_EQ(audio.Volume(current), 1.0f);
    audio.Update(0.1);
    EXPECT_GT(audio.Position(current), 0.0) << "not paused through the stale id";
}

TEST_F(NullAudioBackendTest, StopEndsOnlyThatVoiceAndStopAllEndsEvery) {
    const int a = audio.Play(shortClip, 1.0f, true);
    const int b = audio.Play(shortClip, 1.0f, true);
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Play(shortClip, 1.0f, false);
    EXPECT_EQ(audio.PlayingCount(), 2);
    audio.StopAll();
    EXPECT_EQ(audio.PlayingCount(), 0);
    // PlayCount counts the voices ever started, so stopping them does not lower it.
    EXPECT_EQ(audio.PlayCount(), 3);
}

TEST_F(NullAudioBackendTest, VolumeIsKeptWithinZeroToOne) {
    const int voice = audio.Play(shortClip, 2.0f, true);
    EXPECT_FLOAT_EQ(audio.Volume(voice), 1.0f);
    audio.SetVolume(voice, 0.5f);
    EXPECT_FLOAT_EQ(audio.Volume(voice), 0.5f);
    audio.SetVolume(voice, -1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(voice), 0.0f);
}

TEST_F(NullAudioBackendTest, FullTableEmptyClipAndBadIdsGiveNoVoice) {
    for (int i = 0; i < NullAudioBackend::kVoices; ++i) ASSERT_GT(audio.Play(shortClip, 1.0f, true), 0);
    EXPECT_EQ(audio.Play(shortClip, 1.0f, false), 0);
    // The refused play is not counted either.
    EXPECT_EQ(audio.PlayCount(), NullAudioBackend::kVoices);
    // Frees the table, so that the 0 below comes from the empty clip and not from a lack of slots.
    audio.StopAll();
    EXPECT_EQ(audio.Play(AudioClip(), 1.0f, false), 0);
    // No voice, a negative id and two very large ones: each must be refused without reaching into
    // the table.
    for (int id : {0, -1, 1 << 30, 0x7fffffff}) {
        EXPECT_FALSE(audio.IsPlaying(id));
        audio.Stop(id);
        audio.SetPaused(id, true);
    }
}

// Headless, the sound bank keeps only its clips' lengths: the null backend plays such a clip for as long
// as the whole one.
TEST_F(NullAudioBackendTest, AClipThatDroppedItsSamplesKeepsItsLengthAndPlaysForIt) {
    AudioClip dropped = Silence(0.3);
    dropped.DropSamples();
    EXPECT_FALSE(dropped.hasSamples());
    EXPECT_FALSE(dropped.empty());
    EXPECT_DOUBLE_EQ(dropped.length(), shortClip.length());
    const int voice = audio.Play(dropped, 1.0f, false);
    ASSERT_GT(voice, 0);
    audio.Update(0.29);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Update(0.02);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // Unlike the dropped clip, this one has no length to play for, so it gets no voice.
    EXPECT_EQ(audio.Play(AudioClip("none", {}), 1.0f, false), 0) << "a clip of no length is not played";
}

TEST(AudioBackendCurrentTest, IsANullBackendUnlessReplaced) {
    AudioClip clip = Silence(0.5);
    EXPECT_GT(AudioBackend::Current().Play(clip, 1.0f, false), 0);
    AudioBackend::Current().StopAll();
    auto replacement = std::make_unique<NullAudioBackend>();
    // Ownership moves with the pointer but the object stays where it is, so raw can still be
    // compared after the hand-over.
    NullAudioBackend* raw = replacement.get();
    AudioBackend::SetCurrent(std::move(replacement));
    EXPECT_EQ(&AudioBackend::Current(), raw);
    EXPECT_EQ(AudioBackend::Current().PlayCount(), 0);
    // Null does not leave the process without a backend: Current gives a working null backend
    // again.
    AudioBackend::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&AudioBackend::Current()), nullptr);
    EXPECT_GT(AudioBackend::Current().Play(clip, 1.0f, false), 0);
    AudioBackend::Current().StopAll();
}

}  // namespace
}  // namespace lanehop::test
