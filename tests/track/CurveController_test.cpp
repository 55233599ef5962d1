/*
 * Checks the road bend that the controller eases toward its targets and publishes each frame as
 * the shader globals _CurvatureX and _CurvatureY. Each frame closes a share of the remaining gap,
 * speed times the frame's game time, held between 0 and 1. The targets change sign on a timer, the
 * vertical one every period and the sideways one every fourth. Tests build a controller with
 * Build(), run frames at 30 a second, and compare its fields with the published values.
 */
#include "track/CurveController.h"

#include <cmath>

#include "platform/render/Shader.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class CurveControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Shader::ClearGlobals();
    }
    // The globals outlive the controller, so they are cleared last, when nothing is left to
    // publish them again.
    void TearDown() override {
        EngineFixture::TearDown();
        Shader::ClearGlobals();
    }
    // Scene values: start (0.2, 0.1), end (0.4, 0.3), flips every 5 s (sideways every 20 s).
    CurveController& Build(float speed = 1.0f, float timeToChange = 5.0f) {
        World::BeginConstruction();
        GameObject* go = GameObject::Create("CurvedController");
        auto& c = go->AddComponent<CurveController>();
        c.startX = 0.2f;
        c.startY = 0.1f;
        c.EndX = 0.4f;
        c.EndY = 0.3f;
        c.SpeedToChange = speed;
        c.TimeToChange = timeToChange;
        World::EndConstruction();
        return c;
    }
    static float PublishedX() { return Shader::GetGlobalFloat("_CurvatureX"); }
    static float PublishedY() { return Shader::GetGlobalFloat("_CurvatureY"); }
    // Only runs forward, so the times given must rise within a test. It needs a time scale above
    // 0, since a paused clock would never reach t.
    void RunUntil(double t) {
        while (Time::timeAsDouble < startedAt + t) Frames(1);
    }
    double startedAt = 0.0;
};

TEST_F(CurveControllerTest, StartsAtTheStartValuesAndEasesTowardTheEndsOnGameTime) {
    CurveController& c = Build();
    EXPECT_EQ(CurveController::Static, nullptr);
    Frames(1);
    EXPECT_EQ(CurveController::Static, &c);
    EXPECT_FLOAT_EQ(c.TargetX, 0.4f);
    EXPECT_FLOAT_EQ(c.TargetY, -0.3f);
    // The first frame's step follows the start in the same frame: a thirtieth of each gap.
    EXPECT_NEAR(c.CurveX, 0.2f + (0.4f - 0.2f) / 30.0f, 1e-6f);
    // The vertical target is the negated EndY, so the first step goes down: 0.1 - 0.4 / 30 =
    // 0.0867.
    EXPECT_NEAR(c.CurveY, 0.1f + (-0.3f - 0.1f) / 30.0f, 1e-6f);
    EXPECT_FLOAT_EQ(PublishedX(), c.CurveX);
    EXPECT_FLOAT_EQ(PublishedY(), c.CurveY);
    Frames(29);
    // Each frame leaves 29/30 of the gap, so after 30 frames about 0.362 of it remains: x is near
    // 0.328 and y near -0.155.
    const float remaining = std::pow(1.0f - 1.0f / 30.0f, 30.0f);
    EXPECT_NEAR(c.CurveX, 0.4f - 0.2f * remaining, 1e-5f);
    EXPECT_NEAR(PublishedY(), -0.3f + 0.4f * remaining, 1e-5f);
}

TEST_F(CurveControllerTest, TheShareOfTheGapClosedIsClampedToOne) {
    // The share is speed * timeScale / 30: 3 gives 0.1, so x goes from 0.2 to 0.22. 90 would give
    // 3 and overshoot without the upper limit, and -3 would move away from the target without the
    // lower one.
    const struct {
        const char* name;
        float speed;
        float timeScale;
        float share;  // of the gap closed in the first frame
    } cases[] = {{"slow", 3.0f, 1.0f, 0.1f},
                 {"too fast", 90.0f, 1.0f, 1.0f},
                 {"half time", 3.0f, 0.5f, 0.05f},
                 {"paused", 3.0f, 0.0f, 0.0f},
                 {"negative speed", -3.0f, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // Without this, a value published by the row before could stand in for one this row failed
        // to publish. It matters for the paused row too, which must still publish its start
        // values.
        Shader::ClearGlobals();
        Time::timeScale = c.timeScale;
        CurveController& cc = Build(c.speed);
        Frames(1);
        EXPECT_NEAR(cc.CurveX, 0.2f + 0.2f * c.share, 1e-5f);
        EXPECT_NEAR(cc.CurveY, 0.1f - 0.4f * c.share, 1e-5f);
        EXPECT_FLOAT_EQ(PublishedX(), cc.CurveX);
    }
}

TEST_F(CurveControllerTest, TargetsFlipSidewaysEveryFourPeriodsAndVerticallyEveryPeriod) {
    const struct {
        // Times lie 0.1 s, three frames, either side of a flip, so the rounding of frame times
        // cannot decide the result.
        double t;
        float targetX;
        float targetY;
    } cases[] = {{4.9, 0.4f, -0.3f}, {5.1, 0.4f, 0.3f},    {9.9, 0.4f, 0.3f},   {10.1, 0.4f, -0.3f},
                 {19.9, 0.4f, 0.3f}, {20.1, -0.4f, -0.3f}, {39.9, -0.4f, 0.3f}, {40.1, 0.4f, -0.3f}};
    CurveController& c = Build();
    Frames(1);
    startedAt = Time::timeAsDouble;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t);
        RunUntil(k.t);
        EXPECT_FLOAT_EQ(c.TargetX, k.targetX);
        EXPECT_FLOAT_EQ(c.TargetY, k.targetY);
    }
    // With a fast ease the published bend follows the targets left and right.
    c.SpeedToChange = 1000.0f;
    // 1000 / 30 is clamped to 1, so the bend reaches its target in one frame. By 45 s x has
    // flipped twice and y nine times, so x is back at its start sign and y is not.
    RunUntil(45.1);
    EXPECT_FLOAT_EQ(PublishedX(), 0.4f);
    EXPECT_FLOAT_EQ(PublishedY(), 0.3f);
    RunUntil(60.1);
    EXPECT_FLOAT_EQ(PublishedX(), -0.4f);
    EXPECT_FLOAT_EQ(PublishedY(), -0.3f);
}

TEST_F(CurveControllerTest, WithoutAPeriodTheTargetsStand) {
    CurveController& c = Build(1.0f, 0.0f);
    Frames(1);
    startedAt = Time::timeAsDouble;
    // Long enough for six vertical flips and one sideways flip at the usual period of 5 s.
    RunUntil(30.0);
    EXPECT_FLOAT_EQ(c.TargetX, 0.4f);
    EXPECT_FLOAT_EQ(c.TargetY, -0.3f);
}

TEST_F(CurveControllerTest, DestroyingItClearsTheInstance) {
    CurveController& c = Build();
    Frames(1);
    ASSERT_EQ(CurveController::Static, &c);
    Object::Destroy(&c.gameObject());
    Frames(1);
    EXPECT_EQ(CurveController::Static, nullptr);
}

}  // namespace
}  // namespace lanehop::test
