// The pages each scene asks for, the UI root built from a table, and the panels' clips: every page
// can be switched to, and each style moves its panel from hidden to exactly where it was laid out.
#include "content/ui/PageTables.h"

#include <set>
#include <string>
#include <vector>

#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Builds page tables into real panels and drives them through UIAssistant under the engine's frame
// loop. The animator system must be installed before a test builds its panels, and
// PanelAnim::uiAnimation, shared by all panels, starts at zero because Settle waits on it.
class PageTablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AnimatorSystem::Install();
        PanelAnim::uiAnimation = 0;
    }
    void TearDown() override {
        // The objects go while the animator system and the engine are still up. The time scale is
        // put back because the pause test stops time.
        World::DestroyAll();
        AnimatorSystem::Uninstall();
        EngineFixture::TearDown();
        Time::timeScale = 1.0f;
        PanelAnim::uiAnimation = 0;
    }
    // Waits until no panel animation is counted, then runs one more frame for what follows the end
    // of a clip. With the count already at zero it runs just that one frame. The cap of 120 frames
    // keeps a stuck count from hanging the test, but it reports nothing itself: the caller's next
    // expectation has to notice.
    static void Settle() {
        for (int i = 0; i < 120 && PanelAnim::uiAnimation != 0; ++i) Frames(1);
        Frames(1);
    }
    static std::set<std::string> Shown(const PageTables::Built& built) {
        std::set<std::string> shown;
        for (const auto& [name, panel] : built.panels) {
            if (panel->activeSelf()) shown.insert(name);
        }
        return shown;
    }
};

struct SceneCase {
    const char* scene;
    // Held as a function, so the table is fetched when a test asks for it and not while this array
    // is being initialised.
    const std::vector<PageTables::Entry>& (*table)();
    // The order matters to the switching test, which visits the pages in this sequence; the
    // listing test compares them as a set.
    std::vector<std::string> pages;
    std::string defaultPage;
};

const SceneCase kScenes[] = {
    {"GameScene",
     &PageTables::GameScene,
     {"MainPanel", "Mission", "StorePanel", "SettingPanel", "PauseMenu", "GameEndMenu", "hud", "PlayerSelect",
      "RewardedCoins", "unSufficentCoinsGameOver", "unSufficentCoinsStore", "ContinueScreen", "Exit",
      "Credits", "MoreApps", "MorePanel"},
     "MainPanel"},
    {"ChapterMap",
     &PageTables::ChapterMap,
     {"VideoPanel", "MainPanel", "RewardedCoins", "unSufficentCoinsStore"},
     "MainPanel"},
    {"DressingRoom",
     &PageTables::DressingRoom,
     {"Panel_Main", "Panel_BuyPlayer", "Panel_ClothesList", "Panel_NoEnoughCoin"},
     "Panel_Main"},
};

TEST_F(PageTablesTest, EachSceneListsThePagesItsCodeAsksForWithOneDefault) {
    for (const SceneCase& c : kScenes) {
        std::set<std::string> names;
        std::vector<std::string> defaults;
        for (const PageTables::Entry& e : c.table()) {
            names.emplace(e.name);
            if (e.defaultPage) defaults.emplace_back(e.name);
        }
        // A set hides repeats, so the size is checked as well: a second "hud" in GameScene would
        // still give 16 names but 17 entries. The defaults are kept in a vector so that none, or
        // two, fails.
        EXPECT_EQ(names, std::set<std::string>(c.pages.begin(), c.pages.end())) << c.scene;
        EXPECT_EQ(c.table().size(), c.pages.size()) << c.scene << ": a name twice";
        EXPECT_EQ(defaults, std::vector<std::string>{c.defaultPage}) << c.scene;
    }
}

TEST_F(PageTablesTest, TheBuilderMakesOneHiddenFullWindowPanelPerPageUnderTheSwitcher) {
    for (const SceneCase& c : kScenes) {
        const PageTables::Built built = PageTables::Build(c.table());
        ASSERT_NE(built.assistant, nullptr);
        EXPECT_EQ(built.assistant->gameObject().GetComponent<UIRect>(), nullptr)
            << c.scene << ": the panels are top-level rects";
        // The static pointer has to follow the newest build, since this loop builds a fresh
        // switcher for each scene.
        EXPECT_EQ(UIAssistant::main, built.assistant);
        EXPECT_EQ(built.Panel("NoSuchPage"), nullptr);
        for (const std::string& name : c.pages) {
            GameObject* panel = built.Panel(name);
            ASSERT_NE(panel, nullptr) << name;
            EXPECT_EQ(panel->transform().parent(), &built.root->transform()) << name;
            // Checked before any frame has run; even the default page is hidden until the switcher
            // shows it.
            EXPECT_FALSE(panel->activeSelf()) << name << " starts hidden";
            const UIRect* rect = panel->GetComponent<UIRect>();
            ASSERT_NE(rect, nullptr) << name;
            // Anchors at opposite corners with a size of zero stretch the panel over the whole
            // window whatever its resolution.
            EXPECT_EQ(rect->anchorMin, Vector2(0.0f, 0.0f)) << name;
            EXPECT_EQ(rect->anchorMax, Vector2(1.0f, 1.0f)) << name;
            EXPECT_EQ(rect->size, Vector2(0.0f, 0.0f)) << name;
            const PanelAnim* anim = panel->GetComponent<PanelAnim>();
            ASSERT_NE(anim, nullptr) << name;
            EXPECT_EQ(anim->page.name, name);
            // Each page owns exactly one panel, its own, so showing a page never brings up another
            // page's panel through this list.
            ASSERT_EQ(anim->page.panels.size(), 1u) << name;
            EXPECT_EQ(anim->page.panels[0].get(), anim) << name;
            EXPECT_NE(anim->anim.get(), nullptr) << name;
        }
        // Ends this scene before the next is built; the pointers in built are dead from here on.
        World::DestroyAll();
    }
}

// The pause page is shown over the HUD: it leaves the HUD's panel as it is, and it draws above it.
TEST_F(PageTablesTest, ThePausePageLeavesTheHudUpAndDrawsOverIt) {
    const PageTables::Built built = PageTables::Build(PageTables::GameScene());
    const auto& pause = built.Panel("PauseMenu")->GetComponent<PanelAnim>()->page;
    GameObject* hud = built.Panel("hud");
    ASSERT_EQ(pause.ignoring_panels.size(), 1u);
    EXPECT_EQ(pause.ignoring_panels[0].get(), hud->GetComponent<PanelAnim>());
    EXPECT_GT(built.Panel("PauseMenu")->GetComponent<UIRect>()->sortingOrder,
              hud->GetComponent<UIRect>()->sortingOrder);
    Frames(1);
    built.assistant->ShowPage("hud");
    Settle();
    // Time stops before the pause page is requested, so this switch has to work without any game
    // time passing.
    Time::timeScale = 0.0f;
    built.assistant->ShowPage("PauseMenu");
    Settle();
    EXPECT_EQ(Shown(built), (std::set<std::string>{"PauseMenu", "hud"}));
    // No frame runs between this request and the check, so the pause panel must go inactive inside
    // ShowPage itself. A Settle here would hide a delay.
    built.assistant->ShowPage("hud");
    EXPECT_FALSE(built.Panel("PauseMenu")->activeSelf()) << "the run's swipes are free at once";
}

TEST_F(PageTablesTest, TheDefaultPageShowsAtStartAndEveryPageCanBeSwitchedTo) {
    for (const SceneCase& c : kScenes) {
        const PageTables::Built built = PageTables::Build(c.table());
        // The first frame lets the switcher start and ask for the default page; Settle then waits
        // for its clip.
        Frames(1);
        Settle();
        EXPECT_EQ(Shown(built), std::set<std::string>{c.defaultPage}) << c.scene;
        // Where the default page comes first, as in GameScene, this also asks for a page that is
        // already up. PauseMenu is visited before hud, so it stands alone here; with the HUD
        // already up, both would stay.
        for (const std::string& name : c.pages) {
            built.assistant->ShowPage(name);
            Settle();
            EXPECT_EQ(Shown(built), std::set<std::string>{name}) << c.scene << " " << name;
        }
        World::DestroyAll();
    }
}

struct StyleCase {
    const char* page;  // a game scene page of that style
    PanelClips::Style style;
};

// Halfway into its show a panel is on its way in (smaller, to the side or see-through); at the end
// of the show it is exactly as laid out; once hidden it is nothing (no presses while it waits to go).
TEST_F(PageTablesTest, EachStyleMovesItsPanelFromHiddenToItsLayoutAndBack) {
    const StyleCase cases[] = {
        {"Mission", PanelClips::Style::Pop},
        {"StorePanel", PanelClips::Style::Slide},
        {"GameEndMenu", PanelClips::Style::Fade},
    };
    const PageTables::Built built = PageTables::Build(PageTables::GameScene());
    Frames(1);
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.page);
        const UIRect& rect = *built.Panel(c.page)->GetComponent<UIRect>();
        built.assistant->ShowPage(c.page);
        // Four frames must land inside the show clip: if the clip had already ended, the strict
        // comparisons below would fail. Each case also tells its style from the others, as Slide
        // keeps full alpha and Fade keeps full scale.
        Frames(4);
        switch (c.style) {
            case PanelClips::Style::Pop:
                EXPECT_LT(rect.scale, 1.0f);
                EXPECT_LT(rect.alpha, 1.0f);
                break;
            case PanelClips::Style::Slide:
                EXPECT_GT(rect.offset.x, 0.0f);
                EXPECT_EQ(rect.alpha, 1.0f);
                break;
            case PanelClips::Style::Fade:
                EXPECT_LT(rect.alpha, 1.0f);
                EXPECT_EQ(rect.scale, 1.0f);
                break;
        }
        Settle();
        // Compared exactly, because any remainder of the clip would leave the panel slightly off
        // its layout for as long as it is shown.
        EXPECT_EQ(rect.scale, 1.0f);
        EXPECT_EQ(rect.alpha, 1.0f);
        EXPECT_EQ(rect.offset, Vector2(0.0f, 0.0f));
        built.assistant->HidePage(c.page);
        // Stops at the first frame where the scale reaches zero, to catch the panel between the
        // end of its hide clip and its deactivation. The check for an inactive panel ends the wait
        // early if that gap is missing, and the next expectation then fails. All three styles must
        // end at zero scale and alpha, even Slide, which never fades on its way in.
        for (int i = 0; i < 30 && built.Panel(c.page)->activeSelf() && rect.scale != 0.0f; ++i) Frames(1);
        EXPECT_TRUE(built.Panel(c.page)->activeSelf()) << "up for a while after its clip";
        EXPECT_EQ(rect.scale, 0.0f);
        EXPECT_EQ(rect.alpha, 0.0f);
        Settle();
        EXPECT_FALSE(built.Panel(c.page)->activeSelf());
    }
}

// Triggers the state has no use for are soaked up, so a late "Show" never holds back the next hide.
TEST_F(PageTablesTest, TheClipMachineSoaksUpTriggersItsStateHasNoUseFor) {
    // Asks the controller directly, with no panel or frame involved. The six pairs include a state
    // receiving its own trigger, such as "Show" while in Show, which is the case a repeated
    // request produces.
    const AnimatorController& c = PanelClips::Controller();
    for (const char* state : {"Idle", "Show", "Hide"}) {
        for (const char* trigger : {"Show", "Hide"}) {
            EXPECT_TRUE(c.HandlesTrigger(0, c.FindState(0, state), trigger)) << state << " " << trigger;
        }
    }
}

}  // namespace
}  // namespace lanehop::test
