// A panel's show and hide: what a clip or its absence does to the object, how long a hide keeps the
// panel up, and the class-wide count of clips playing.
#include "menus/PanelAnim.h"

#include "menus/PanelFixture.h"

namespace lanehop::test {
namespace {

class PanelAnimTest : public PanelFixture {};

TEST_F(PanelAnimTest, ShowingActivatesThePanelAndPlaysItsShowClipOnce) {
    PanelAnim& p = Panel("A", nullptr, false);
    p.SetVisible(true, false);
    EXPECT_TRUE(Shown(p));
    EXPECT_EQ(p.currentClip, "Show");
    EXPECT_TRUE(p.isPlaying());
    Frames(1);
    EXPECT_TRUE(State(p).IsName("Show"));
    Settle();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(Shown(p));
    // Already shown: nothing is replayed and the last clip stays named.
    const float before = State(p).normalizedTime;
    p.SetVisible(true, false);
    EXPECT_FALSE(p.isPlaying());
    Frames(1);
    EXPECT_GT(State(p).normalizedTime, before);
}

TEST_F(PanelAnimTest, WithoutClipNamesAPanelShowsAndHidesAtOnce) {
    PanelAnim& p = Panel("A", nullptr, false);
    p.show.clear();
    p.hide.clear();
    p.SetVisible(true, true);
    EXPECT_TRUE(Shown(p));
    EXPECT_FALSE(p.isPlaying());
    Frames(1);
    EXPECT_TRUE(State(p).IsName("Idle"));
    p.SetVisible(false, false);
    EXPECT_FALSE(Shown(p)) << "gone in the call, not a frame later";
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

// The panel has been up long enough for its show clip to be far past its end, so a routine that read
// the state before the animator took "Hide" would let it go at once.
TEST_F(PanelAnimTest, AHideClipKeepsThePanelUpUntilHalfASecondAfterTheClipsEnd) {
    PanelAnim& p = Panel("A", nullptr, false);
    p.SetVisible(true, false);
    Settle();
    Frames(45);
    ASSERT_GE(State(p).normalizedTime, 1.0f);
    const double start = Time::unscaledTimeAsDouble;
    p.SetVisible(false, false);
    EXPECT_TRUE(Shown(p));
    EXPECT_EQ(p.currentClip, "Hide");
    const Going g = WatchHide(p);
    ASSERT_GT(g.clipEnd, 0.0);
    ASSERT_GT(g.off, 0.0);
    EXPECT_NEAR(g.clipEnd - start, kClip, 2 * kFrame);
    EXPECT_NEAR(g.off - g.clipEnd, PanelAnim::kSettleTime, 1.5 * kFrame);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(PanelAnimTest, ClipsRunAndEndOnRealTimeWhileTheGameIsPaused) {
    PanelAnim& p = Panel("A", nullptr, false);
    Time::timeScale = 0.0f;
    p.SetVisible(true, false);
    Settle();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_GE(State(p).normalizedTime, 1.0f);
    p.SetVisible(false, false);
    const Going g = WatchHide(p);
    EXPECT_GT(g.off, 0.0) << "the hide finished with the time scale at 0";
}

TEST_F(PanelAnimTest, UiAnimationCountsThePanelsPlayingAndReturnsToZero) {
    PanelAnim& a = Panel("A", nullptr, false);
    PanelAnim& b = Panel("B", nullptr, true);
    a.SetVisible(true, false);
    b.SetVisible(false, false);
    EXPECT_EQ(PanelAnim::uiAnimation, 2);
    a.setIsPlaying(true);
    EXPECT_EQ(PanelAnim::uiAnimation, 2) << "the same value again changes nothing";
    Settle();
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
    EXPECT_FALSE(Shown(b));
}

// Cut short by a deactivation or the scene going, a clip never reaches its end: it stops counting.
TEST_F(PanelAnimTest, AClipCutShortStopsCounting) {
    PanelAnim& a = Panel("A", nullptr, false);
    PanelAnim& b = Panel("B", nullptr, false);
    a.SetVisible(true, false);
    b.SetVisible(true, false);
    Frames(2);
    ASSERT_EQ(PanelAnim::uiAnimation, 2);
    a.gameObject().SetActive(false);
    EXPECT_EQ(PanelAnim::uiAnimation, 1);
    Object::Destroy(&b.gameObject());
    Frames(1);
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

// A show asked for while the hide clip plays turns the panel back: it plays its show clip and stays
// up (a quick close after an open must not leave the screen empty).
TEST_F(PanelAnimTest, AShowDuringAHideTurnsThePanelBack) {
    PanelAnim& p = Panel("A", nullptr, true);
    p.SetVisible(false, false);
    Frames(3);
    p.SetVisible(true, false);
    EXPECT_EQ(p.currentClip, "Show");
    Frames(120);
    EXPECT_TRUE(Shown(p)) << "still up long after the hide would have ended";
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

// Under a hidden parent nothing animates: a hide takes the panel off at once, a show just turns it on.
TEST_F(PanelAnimTest, UnderAHiddenParentClipsAreSkipped) {
    GameObject* parent = GameObject::Create("Parent");
    PanelAnim& p = Panel("A", parent, true);
    parent->SetActive(false);
    p.SetVisible(false, false);
    EXPECT_FALSE(Shown(p));
    p.SetVisible(true, false);
    EXPECT_TRUE(Shown(p));
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

TEST_F(PanelAnimTest, WithoutAnAnimatorAClipJustSettles) {
    PanelAnim& p = Panel("A", nullptr, true);
    Object::Destroy(p.anim.get());
    Frames(1);
    p.SetVisible(false, false);
    const Going g = WatchHide(p);
    EXPECT_GT(g.off, 0.0);
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

}  // namespace
}  // namespace lanehop::test
