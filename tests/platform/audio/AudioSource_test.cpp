#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class AudioSourceTest : public EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        AudioBackend::SetCurrent(nullptr);
    }
    AudioSource& Source(const char* name, bool loop) {
        auto& s = GameObject::Create(name)->AddComponent<AudioSource>();
        s.clip = &clip;
        s.loop = loop;
        return s;
    }
    static NullAudioBackend& Swap() {
        auto next = std::make_unique<NullAudioBackend>();
        NullAudioBackend& ref = *next;
        ref.Init();
        AudioBackend::SetCurrent(std::move(next));
        return ref;
    }

    AudioClip clip{"test", std::vector<int16_t>(AudioClip::kSampleRate, 0)};
};

// The sound device opens after the first frame: the music that began on the silent backend goes on
// on the device; what was not playing, a one-shot, or a source switched off stays silent.
TEST_F(AudioSourceTest, LoopsPlayingWhenTheBackendIsReplacedStartAgainOnTheNewOne) {
    Swap();
    AudioSource& music = Source("Music", true);
    AudioSource& idle = Source("Idle", true);
    AudioSource& effect = Source("Effect", false);
    AudioSource& off = Source("Off", true);
    music.Play();
    effect.Play();
    off.Play();
    off.setEnabled(false);
    Frames(1);
    (void)idle;

    NullAudioBackend& device = Swap();
    AudioSource::ResumeLoops();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_FALSE(effect.isPlaying()) << "a one-shot is not played twice";
    EXPECT_FALSE(off.isPlaying());
    EXPECT_EQ(device.PlayCount(), 1);
}

}  // namespace
}  // namespace lanehop::test
