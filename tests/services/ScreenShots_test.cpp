#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefsKeys.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/store/PrefsStore.h"
#include "services/captureScreenShots.h"
#include "services/takeScreenShot.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

class ScreenShotsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Screen::width = 540;
        Screen::height = 960;
        ScreenCapture::SetAvailable(true);
    }
    void TearDown() override {
        ScreenCapture::SetAvailable(false);
        Screen::requestedWidth = Screen::requestedHeight = 0;
        GameSceneFixture::TearDown();
        Time::captureFramerate = 0;
    }
    // The frames asked to be saved since the last look.
    static std::vector<std::string> Saved() { return ScreenCapture::TakeRequests(); }
};

// The running number is the saved one: the first shot of a new profile is 0, and a later session
// (a new component, the same saved progress) goes on from where the last one stopped.
TEST_F(ScreenShotsTest, ShotsAreNumberedFromTheSavedCounterAndRaiseIt) {
    auto* tools = &GameObject::Create("DevTools")->AddComponent<takeScreenShot>();
    Frames(1);
    Tap(KeyCode::G);
    EXPECT_EQ(Saved(), std::vector<std::string>{"ScreenShot-540X960-0.png"});
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Number, -1), 1);
    EXPECT_EQ(Screen::requestedWidth, takeScreenShot::kShotWidth) << "a phone's window is asked for";
    EXPECT_EQ(Screen::requestedHeight, takeScreenShot::kShotHeight);

    Object::Destroy(&tools->gameObject());
    Frames(1);
    PrefsStore::SetInt(PrefsKeys::Number, 41);  // as a restart finds it
    GameObject::Create("DevTools")->AddComponent<takeScreenShot>();
    Frames(1);
    Tap(KeyCode::G);
    EXPECT_EQ(Saved(), std::vector<std::string>{"ScreenShot-540X960-41.png"});
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Number, -1), 42);
}

// S starts one shot a second from two seconds on; a second S adds no second schedule.
TEST_F(ScreenShotsTest, TheRepeatedCaptureStartsOnceHoweverOftenSIsPressed) {
    GameObject::Create("DevTools")->AddComponent<takeScreenShot>();
    Frames(1);
    Tap(KeyCode::S);
    Tap(KeyCode::S);
    Frames(30 * 5);  // five more seconds
    const std::vector<std::string> saved = Saved();
    ASSERT_EQ(saved.size(), 4u) << "at 2, 3, 4 and 5 s after the press";
    EXPECT_EQ(saved.front(), "ScreenShot-540X960-0.png");
    EXPECT_EQ(saved.back(), "ScreenShot-540X960-3.png");
}

// At 25 frames a second of game time, a second of play is 25 frames, each saved under its number.
TEST_F(ScreenShotsTest, TheRecorderSavesEveryFrameAtItsOwnFrameRate) {
    auto& recorder = GameObject::Create("DevTools")->AddComponent<captureScreenShots>();
    recorder.folder = ::testing::TempDir() + "lanehop-capture";
    Frames(1);  // its start
    Saved();
    const double started = Time::timeAsDouble;
    const int first = Time::frameCount + 1;
    Frames(25, 0.2);  // however long the real frames take
    EXPECT_NEAR(Time::timeAsDouble - started, 1.0, 1e-6);
    const std::vector<std::string> saved = Saved();
    ASSERT_EQ(saved.size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(saved[i], captureScreenShots::FrameFile(recorder.folder, first + i));
    EXPECT_EQ(captureScreenShots::FrameFile("Shots", 7), "Shots/0007 shot.png");
    EXPECT_EQ(captureScreenShots::FrameFile("Shots", 12345), "Shots/12345 shot.png");
}

}  // namespace
}  // namespace lanehop::test
