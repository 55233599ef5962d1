// The sound device opens beside the frames: the silent backend plays on until the opened one is
// installed at the start of a frame, with its loops carried over; an opening that finds nothing
// leaves the silent backend; one still under way at shutdown is waited for and not installed.
#include "platform/audio/AudioDeviceOpener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/null/NullAudioBackend.h"

namespace lanehop::test {
namespace {

using namespace std::chrono_literals;

class AudioDeviceOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { AudioBackend::SetCurrent(nullptr); }
    void TearDown() override { AudioBackend::SetCurrent(nullptr); }
};

TEST_F(AudioDeviceOpenerTest, TheOpenedDeviceTakesOverAtTheStartOfAFrameOnceItIsOpen) {
    AudioBackend* silent = &AudioBackend::Current();
    std::atomic<bool> release{false};
    AudioBackend* opened = nullptr;
    AudioDeviceOpener opener;
    opener.Start([&]() -> std::unique_ptr<AudioBackend> {
        while (!release) std::this_thread::sleep_for(1ms);
        auto device = std::make_unique<NullAudioBackend>();
        opened = device.get();
        return device;
    });
    for (int frame = 0; frame < 5; ++frame) {
        opener.ReadInput();
        EXPECT_EQ(&AudioBackend::Current(), silent) << "frames go on while the device opens";
    }
    release = true;
    for (int frame = 0; frame < 2000 && opener.opening(); ++frame) {
        std::this_thread::sleep_for(1ms);
        opener.ReadInput();
    }
    EXPECT_FALSE(opener.opening());
    EXPECT_EQ(&AudioBackend::Current(), opened);
}

TEST_F(AudioDeviceOpenerTest, NoDeviceLeavesTheSilentBackendAndShutdownWaitsForAnOpening) {
    AudioBackend* silent = &AudioBackend::Current();
    {
        AudioDeviceOpener opener;
        opener.Start([]() -> std::unique_ptr<AudioBackend> { return nullptr; });
        opener.Finish();
        opener.ReadInput();
        EXPECT_EQ(&AudioBackend::Current(), silent);
    }
    std::atomic<bool> done{false};
    {
        AudioDeviceOpener opener;
        opener.Start([&]() -> std::unique_ptr<AudioBackend> {
            std::this_thread::sleep_for(30ms);
            done = true;
            return std::make_unique<NullAudioBackend>();
        });
    }  // goes before the opening ends
    EXPECT_TRUE(done) << "the opening was waited for";
    EXPECT_EQ(&AudioBackend::Current(), silent) << "and what it opened was not installed";
}

}  // namespace
}  // namespace lanehop::test
