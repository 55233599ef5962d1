/*
 * Plays real clips through the SDL backend on SDL's dummy driver and checks voices, ids, driver
 * fallback and restart. Voices end in real time on the mixer's side, so a test that waits for one
 * has to poll. The driver is picked through an environment variable that Init depends on, so each
 * test calls Init itself once the variable is set. The variable belongs to the whole process, and
 * TearDown puts it back.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/engine/Debug.h"

namespace lanehop::test {
namespace {

// A plain tone; the backend only cares that the clip has samples.
AudioClip Beep(float seconds) {
    Synth::Buffer buffer = Synth::Blank(seconds);
    // Leaves 0.05 s of the buffer for the rest of the envelope, so seconds must be above 0.05; the
    // 0.06 s clip holds for 0.01 s.
    Synth::AddTone(buffer, 0.0f, {.env = {.hold = seconds - 0.05f}});
    return Synth::ToClip("Beep", std::move(buffer), 0.7f);
}

// Test machines have no sound card, so these run on SDL's silent driver, which still plays in real time.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = SDL_getenv("SDL_AUDIODRIVER");
        // Copied into a string because the pointer from SDL_getenv may not survive the SDL_setenv
        // below. The flag beside it tells an unset variable from an empty one.
        saved = previous ? previous : "";
        hadDriver = previous != nullptr;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        // Stops the mixer while the clips still exist: they are declared after the backend, so
        // they are destroyed before it. It also runs in a test whose Init failed.
        audio.Shutdown();
        if (hadDriver) {
            SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        } else {
            // The variable was not there before, so it is removed; an empty value would not be the
            // same thing.
            unsetenv("SDL_AUDIODRIVER");
        }
        Debug::SetEchoToStderr(true);
    }
    // Polls the mixer until the voice ends, for at most two seconds.
    bool EndsWithin2s(int voice) {
        // At most 200 waits of 10 ms, leaving early once the voice is gone. A slow machine just
        // takes more rounds, where one fixed sleep could fall short.
        for (int i = 0; i < 200 && audio.IsPlaying(voice); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !audio.IsPlaying(voice);
    }

    SdlAudioBackend audio;
    AudioClip clip = Beep(0.06f);
    AudioClip loop = Beep(1.0f);
    std::string saved;
    bool hadDriver = false;
};

TEST_F(SdlAudioBackendTest, PlaysStopsAndEndsVoicesOnTheSilentDriver) {
    ASSERT_TRUE(audio.Init());
    EXPECT_EQ(audio.DriverName(), "dummy");
    const int looping = audio.Play(loop, 0.5f, true);
    const int once = audio.Play(clip, 1.0f, false);
    ASSERT_GT(looping, 0);
    ASSERT_GT(once, 0);
    EXPECT_TRUE(audio.IsPlaying(looping));
    EXPECT_EQ(audio.PlayCount(), 2);
    EXPECT_TRUE(EndsWithin2s(once));
    // The short voice ending must not take the looping one with it.
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.SetPaused(looping, true);
    audio.SetVolume(looping, 0.0f);
    EXPECT_TRUE(audio.IsPlaying(looping)) << "a paused voice still exists";
    audio.SetPaused(looping, false);
    audio.Stop(looping);
    EXPECT_FALSE(audio.IsPlaying(looping));
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(SdlAudioBackendTest, StaleIdOfAReusedChannelIsDead) {
    ASSERT_TRUE(audio.Init());
    const int old = audio.Play(clip, 1.0f, false);
    // Stopping frees the channel at once, so the next Play can take it without waiting for the
    // clip to end.
    audio.Stop(old);
    const int current = audio.Play(loop, 1.0f, true);
    ASSERT_GT(current, 0);
    EXPECT_NE(old, current);
    EXPECT_FALSE(audio.IsPlaying(old));
    audio.Stop(old);
    EXPECT_TRUE(audio.IsPlaying(current));
}

TEST_F(SdlAudioBackendTest, FallsBackToSilenceWhenTheChosenDriverIsMissing) {
    // Replaces the choice made in SetUp before Init looks at it. Init must still succeed, by
    // falling back to the dummy driver.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(audio.Init());
    EXPECT_EQ(audio.DriverName(), "dummy");
    EXPECT_GT(audio.Play(clip, 1.0f, false), 0);
}

TEST_F(SdlAudioBackendTest, NothingPlaysBeforeInitOrAfterShutdown) {
    // Before Init a Play is refused with 0 and does not fail in any other way.
    EXPECT_EQ(audio.Play(clip, 1.0f, false), 0);
    ASSERT_TRUE(audio.Init());
    EXPECT_EQ(audio.Play(AudioClip(), 1.0f, false), 0);
    // A loop would not end by itself, so a dead voice afterwards is the work of Shutdown.
    const int voice = audio.Play(loop, 1.0f, true);
    audio.Shutdown();
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.Play(clip, 1.0f, false), 0);
    EXPECT_EQ(audio.PlayingCount(), 0);
    ASSERT_TRUE(audio.Init()) << "can start again";
    EXPECT_GT(audio.Play(clip, 1.0f, false), 0);
}

}  // namespace
}  // namespace lanehop::test
