/*
 * Exercises the fade on a small panel, stepped frame by frame in the engine fixture: sprites drop
 * to transparent and rise to full opacity, while the caption goes straight to full. Each test
 * calls Build first and the fade starts on the first frame after it, so the frame counts read as
 * one frame to start plus thirty for a second of fading. Values in mid-fade are compared with a
 * tolerance because they are sums of many small steps.
 */
#include "util/VexUIFadeOutNIn.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class VexUIFadeOutNInTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fade logs the caption's name, so the echo is off during a test. The lines are still
        // counted, and TearDown turns the echo back on because the setting is static and outlasts
        // the test.
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // A panel with a background, a nested icon and a caption; it starts on the next frame.
    VexUIFadeOutNIn& Build(float fadeTime = 4.0f) {
        World::BeginConstruction();
        panel = GameObject::Create("Panel");
        background = &panel->AddComponent<UISprite>();
        GameObject* icon = GameObject::Create("Icon", &panel->transform());
        // The local variable hides the member of the same name, so the member needs this->.
        this->icon = &icon->AddComponent<UISprite>();
        GameObject* caption = GameObject::Create("Caption", &icon->transform());
        label = &caption->AddComponent<UILabel>();
        auto& fade = panel->AddComponent<VexUIFadeOutNIn>();
        fade.TimeToFadeIN = fadeTime;
        World::EndConstruction();
        return fade;
    }

    GameObject* panel = nullptr;
    UISprite* background = nullptr;
    UISprite* icon = nullptr;
    UILabel* label = nullptr;
};

TEST_F(VexUIFadeOutNInTest, ImagesFadeInOverTheFadeTimeFromTransparent) {
    Build();
    const long linesBefore = Debug::LineCount();
    Frames(1);  // starts: everything transparent at once, then the fade begins
    EXPECT_FLOAT_EQ(background->color.a, 0.0f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.0f);
    EXPECT_FLOAT_EQ(background->color.r, 1.0f) << "only the opacity changes";
    EXPECT_EQ(Debug::LineCount() - linesBefore, 2) << "the caption is named in both steps";
    EXPECT_EQ(Debug::LastLine(), "Caption");
    Frames(30);
    // Thirty frames are one second, and 1 s of a 4 s fade gives 0.25.
    EXPECT_NEAR(icon->color.a, 0.25f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(background->color.a, 0.5f, 1e-3f);
    Frames(60);
    EXPECT_FLOAT_EQ(background->color.a, 1.0f);
    EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
}

TEST_F(VexUIFadeOutNInTest, FadeRunsOnRealTimeWhileTheGameIsPaused) {
    Build(2.0f);
    Time::timeScale = 0.0f;
    Frames(1);
    Frames(30);
    EXPECT_NEAR(background->color.a, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(background->color.a, 1.0f);
}

TEST_F(VexUIFadeOutNInTest, ShowingAgainStartsOverFromTransparent) {
    VexUIFadeOutNIn& fade = Build(1.0f);
    Frames(40);
    ASSERT_FLOAT_EQ(icon->color.a, 1.0f);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(fade.enabledCount, 2);
    // The sprite is transparent before any frame has run, so the 15 frames below are half of the 1
    // s fade, with no start frame to add.
    EXPECT_FLOAT_EQ(icon->color.a, 0.0f);
    Frames(15);
    EXPECT_NEAR(icon->color.a, 0.5f, 1e-3f);
}

TEST_F(VexUIFadeOutNInTest, HiddenHalfwayLeavesTheImagesForTheNextShow) {
    Build(1.0f);
    Frames(16);
    panel->SetActive(false);  // the fade stops with its object
    const float stopped = icon->color.a;
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(icon->color.a, stopped);
    panel->SetActive(true);
    Frames(31);
    EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
}

TEST_F(VexUIFadeOutNInTest, FadeInMessageFadesFromTheCurrentOpacity) {
    Build(2.0f);
    Frames(90);
    background->color.a = 0.5f;
    panel->SendMessage("fadeIn");
    Frames(30);
    // The fade spreads the remaining opacity over the full time: 0.5 + 0.5 x (1 s / 2 s) = 0.75.
    // At a fixed rate of 0.5 a second it would already be 1.
    EXPECT_NEAR(background->color.a, 0.75f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(background->color.a, 1.0f);
}

TEST_F(VexUIFadeOutNInTest, TextsGoToFullOpacityAtOnceAndSwitchedOffChildrenAreLeftAlone) {
    Build();
    GameObject* hidden = GameObject::Create("Hidden", &panel->transform());
    auto& hiddenSprite = hidden->AddComponent<UISprite>();
    // Switched off before the fade's first frame, so the sprite must keep its opacity of 1.
    hidden->SetActive(false);
    label->color = Color{0.2f, 0.4f, 0.6f, 0.3f};
    Frames(1);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    EXPECT_FLOAT_EQ(label->color.r, 0.2f);
    EXPECT_FLOAT_EQ(hiddenSprite.color.a, 1.0f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.0f);
}

}  // namespace
}  // namespace lanehop::test
