/*
 * Drives the component that bends the world through one global shader vector, _Offset, and checks
 * both its own value and the published one. The tests share one path: build the holder switched
 * off, switch it on, run whole frames, then compare. The bend moves a fixed 0.04 per frame, while
 * its target changes sides on game time, so the tests count frames for the first and read the
 * clock for the second. Globals outlive objects, so they are cleared around each test.
 */
#include "track/curverSetter.h"

#include "platform/render/Shader.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr Vector4 kRight{18, -12, 0, 0};
constexpr Vector4 kLeft{-18, -12, 0, 0};

class curverSetterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Shader::ClearGlobals();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Cleared after the engine is down, so that a zero offset published while objects switch
        // off cannot reach the next test.
        Shader::ClearGlobals();
    }
    // As the game scene holds it: switched off until the run starts.
    void BuildAndSwitchOn() {
        holder = GameObject::Create("CurvedController");
        holder->SetActive(false);
        bend = &holder->AddComponent<curverSetter>();
        Frames(2);
        // A failure here leaves only this helper, with the holder still off; the calling test
        // carries on.
        ASSERT_FALSE(Shader::HasGlobal("_Offset"));
        holder->SetActive(true);
    }
    static Vector4 Published() { return Shader::GetGlobalVector("_Offset"); }
    // Runs frames until the game clock has passed t seconds after the switch-on.
    void RunUntil(double t) {
        while (Time::timeAsDouble < switchedOnAt + t) Frames(1);
    }

    GameObject* holder = nullptr;
    curverSetter* bend = nullptr;
    double switchedOnAt = 0.0;
};

// The way from zero to (18, -12) is sqrt(468), about 21.633 long. 540 steps of 0.04 cover 21.6,
// and the last 0.033 is less than a step, so frame 541 lands exactly on the target.
TEST_F(curverSetterTest, FromFlatItReachesTheRightBendAfter541Frames) {
    BuildAndSwitchOn();
    Frames(1);
    EXPECT_EQ(bend->targetCurveVector, kRight);
    EXPECT_NEAR(glm::length(Published()), 0.04f, 1e-6f);
    Frames(539);
    EXPECT_NE(bend->curveOffsetValues, kRight);
    EXPECT_NEAR(glm::length(Published()), 21.6f, 1e-3f);
    Frames(1);
    EXPECT_EQ(bend->curveOffsetValues, kRight);
    EXPECT_EQ(Published(), kRight);
    const Vector2 perDepth = Shader::BendPerDepthSquared();
    EXPECT_FLOAT_EQ(perDepth.x, 18.0f * Shader::kOffsetBendScale);
    EXPECT_FLOAT_EQ(perDepth.y, -12.0f * Shader::kOffsetBendScale);
}

TEST_F(curverSetterTest, TheStepIsPerFrameWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.5f, 0.0f, 1.4f}) {
        SCOPED_TRACE(scale);
        ResetEngine();
        // BuildAndSwitchOn asserts that _Offset is absent, so the previous round's value has to go
        // first.
        Shader::ClearGlobals();
        Time::timeScale = scale;
        BuildAndSwitchOn();
        Frames(100);
        EXPECT_NEAR(glm::length(Published()), 4.0f, 1e-4f);
        EXPECT_NEAR(glm::length(bend->curveOffsetValues), 4.0f, 1e-4f);
    }
}

TEST_F(curverSetterTest, SwingsLeftAndRightEvery30SecondsOfGameTime) {
    const struct {
        double t;
        Vector4 target;
    } cases[] = {{29.9, kRight}, {30.1, kLeft}, {59.9, kLeft}, {60.1, kRight}, {89.9, kRight}, {90.1, kLeft}};
    BuildAndSwitchOn();
    Frames(1);
    switchedOnAt = Time::timeAsDouble;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        RunUntil(c.t);
        EXPECT_EQ(bend->targetCurveVector, c.target);
    }
}

// Only x changes, from 18 to -18: 36 / 0.04 = 900 steps.
TEST_F(curverSetterTest, AFullSwingFromRightToLeftTakes900Frames) {
    BuildAndSwitchOn();
    Frames(1);
    switchedOnAt = Time::timeAsDouble;
    RunUntil(29.9);
    // 29.9 s is about 897 frames, well past the 541 needed to settle.
    ASSERT_EQ(bend->curveOffsetValues, kRight);
    int frames = 0;
    while (bend->targetCurveVector == kRight) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 10);
    // The swing began in this frame's timers, after the step; it moves from the next frame on.
    ASSERT_EQ(bend->curveOffsetValues, kRight);
    Frames(899);
    EXPECT_NEAR(bend->curveOffsetValues.x, -18.0f + 0.04f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(bend->curveOffsetValues.x, -18.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bend->curveOffsetValues.y, -12.0f);
    EXPECT_EQ(Published(), bend->curveOffsetValues);
    // At 30 frames a second the swing takes the whole 30 s: the next one starts as it arrives.
    EXPECT_EQ(bend->targetCurveVector, kRight);
}

TEST_F(curverSetterTest, SwitchedOffTheWorldIsFlatAndOnAgainItGoesOnFromWhereItWas) {
    BuildAndSwitchOn();
    Frames(100);
    const Vector4 kept = bend->curveOffsetValues;
    holder->SetActive(false);
    // Zero is published at once, with no frame in between, while the component keeps its own value
    // to resume from.
    EXPECT_EQ(Published(), Vector4(0.0f));
    Frames(10);
    EXPECT_EQ(Published(), Vector4(0.0f));
    holder->SetActive(true);
    Frames(1);
    EXPECT_NEAR(glm::length(Published() - kept), 0.04f, 1e-5f);
    bend->setEnabled(false);
    EXPECT_EQ(Published(), Vector4(0.0f));
}

TEST_F(curverSetterTest, DestroyingItFlattensTheWorld) {
    BuildAndSwitchOn();
    Frames(100);
    // Makes sure the zero below is a change and not the starting state.
    ASSERT_NE(Published(), Vector4(0.0f));
    Object::Destroy(holder);
    Frames(1);
    EXPECT_EQ(Published(), Vector4(0.0f));
}

}  // namespace
}  // namespace lanehop::test
