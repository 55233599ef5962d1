// The page switcher: what start-up gathers and shows, what a switch shows and hides, and what it
// leaves alone (unknown names, the page already up, frozen and ignored panels, shared panels).
#include "menus/UIAssistant.h"

#include <string>
#include <vector>

#include "menus/PanelFixture.h"

namespace lanehop::test {
namespace {

// The pointers stay null until Build runs, so each test calls Build or BuildAndStart first. A test
// that adds pages of its own calls Build, pushes them and then runs the first frame itself,
// because that frame is when the assistant gathers panels and shows the default page.
class UIAssistantTest : public PanelFixture {
protected:
    // Under the root: Main (default page), Store, Dialog (its page ignores Store), Frozen, and Deep,
    // a panel one level further down under a plain object. Only Store starts active.
    void Build() {
        root = GameObject::Create("UI");
        assistant = &root->AddComponent<UIAssistant>();
        main = &Panel("Main", root, false);
        main->page.default_page = true;
        store = &Panel("Store", root, true);
        dialog = &Panel("Dialog", root, false);
        dialog->page.ignoring_panels.emplace_back(store);
        frozen = &Panel("Frozen", root, true);
        frozen->freez = true;
        // Group carries no PanelAnim, so Deep is gathered only if the search goes below the root's
        // direct children.
        GameObject* group = GameObject::Create("Group", &root->transform());
        deep = &Panel("Deep", group, false);
    }
    // One frame lets the assistant start, but the show and hide clips it begins are still running
    // afterwards. Tests that compare visibility call Settle next.
    void BuildAndStart() {
        Build();
        Frames(1);
    }
    // The flags come in the order Main, Store, Dialog, Frozen, Deep, so {true, false, false, true,
    // false} means that Main and Frozen are up. A panel whose hide clip is still running counts as
    // shown, which is why callers let the clips end first.
    std::vector<bool> Visible() const {
        std::vector<bool> v;
        for (const PanelAnim* p : {main, store, dialog, frozen, deep}) v.push_back(Shown(*p));
        return v;
    }

    GameObject* root = nullptr;
    UIAssistant* assistant = nullptr;
    PanelAnim* main = nullptr;
    PanelAnim* store = nullptr;
    PanelAnim* dialog = nullptr;
    PanelAnim* frozen = nullptr;
    PanelAnim* deep = nullptr;
};

TEST_F(UIAssistantTest, StartGathersEveryPanelHiddenOnesTooAndShowsTheDefaultPage) {
    Build();
    Page extra{.name = "Both", .default_page = false};
    // Pushed before the first frame, so the order checked below tells whether gathering appends to
    // the scene's pages or replaces them.
    assistant->pages.push_back(extra);
    EXPECT_EQ(UIAssistant::main, assistant) << "set when created, before start";
    Frames(1);
    ASSERT_EQ(assistant->panels.size(), 5u);
    std::vector<std::string> names;
    for (const Page& p : assistant->pages) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Both", "Main", "Store", "Dialog", "Frozen", "Deep"}))
        << "the scene's pages first, then one per panel in hierarchy order";
    ASSERT_EQ(assistant->GetDefaultPage().size(), 1u);
    EXPECT_EQ(assistant->GetDefaultPage()[0].name, "Main");
    EXPECT_TRUE(Shown(*main));
    EXPECT_EQ(main->currentClip, "Show");
    EXPECT_TRUE(Shown(*store)) << "hiding: its clip runs first";
    EXPECT_EQ(store->currentClip, "Hide");
    Settle();
    // Store was up and has gone, while Frozen is still up though the default page does not hold
    // it: the first switch passes over a frozen panel too.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(UIAssistantTest, AnUnknownPageNameChangesNothing) {
    BuildAndStart();
    Settle();
    const std::vector<bool> before = Visible();
    assistant->ShowPage("main");  // names are case-sensitive
    assistant->ShowPage("Nowhere", true);
    assistant->HidePage("Nowhere");
    // Read before another frame runs, so an animation begun by one of the three calls could not
    // have ended unnoticed.
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
    Settle();
    EXPECT_EQ(Visible(), before);
    EXPECT_EQ(main->currentClip, "Show");
}

TEST_F(UIAssistantTest, ASwitchShowsThePagesPanelsAndHidesAllButFrozenAndIgnoredOnes) {
    BuildAndStart();
    Settle();
    // Store and Deep are brought up directly, without a page, so that the switch to Dialog has one
    // panel to leave alone and one to hide.
    store->SetVisible(true, false);
    deep->SetVisible(true, false);
    Settle();
    assistant->ShowPage("Dialog");
    Settle();
    // Main and Deep go; Store is ignored by the page, Frozen is frozen.
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, true, true, false}));
    // The page of Deep ignores nothing, so Store, spared a moment ago, now goes together with
    // Dialog.
    assistant->ShowPage("Deep");
    Settle();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(UIAssistantTest, SwitchingToThePageAlreadyShownChangesNothing) {
    BuildAndStart();
    Settle();
    // The time counts in clip lengths and keeps growing while the state stays the same. A show
    // started again would fall back toward 0 and make the later reading the smaller one.
    const float before = State(*main).normalizedTime;
    assistant->ShowPage("Main");
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
    Frames(1);
    EXPECT_TRUE(State(*main).IsName("Show"));
    EXPECT_GT(State(*main).normalizedTime, before) << "its show was not started again";
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false, true, false}));
}

// "Shop" shows Main together with Store, so going between it and "Main" keeps Main up as it was.
TEST_F(UIAssistantTest, TwoPagesSharingAPanelKeepItUpWithoutReplayingItsShow) {
    Build();
    assistant->pages.push_back(Page{.name = "Shop", .panels = {main, store}});
    Frames(1);
    Settle();
    assistant->ShowPage("Shop");
    // Checked straight after the switch, before a frame: Main was up already, so only Store may
    // have a clip to run.
    EXPECT_FALSE(main->isPlaying());
    Settle();
    EXPECT_TRUE(Shown(*main) && Shown(*store));
    const float before = State(*main).normalizedTime;
    assistant->ShowPage("Main");
    EXPECT_FALSE(main->isPlaying());
    Frames(1);
    EXPECT_GT(State(*main).normalizedTime, before);
    Settle();
    EXPECT_TRUE(Shown(*main));
    EXPECT_FALSE(Shown(*store));
}

TEST_F(UIAssistantTest, HidePageHidesOnlyThatPagesPanels) {
    Build();
    assistant->pages.push_back(Page{.name = "Shop", .panels = {main, store}});
    Frames(1);
    assistant->ShowPage("Shop");
    // Deep comes up beside the page, not through it, so it must outlast the HidePage call below.
    deep->SetVisible(true, false);
    Settle();
    assistant->HidePage("Shop");
    Settle();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(UIAssistantTest, PageSwitchesCompleteWhileTheGameIsPaused) {
    BuildAndStart();
    Settle();
    // With the scale at 0 game time stands still, so the clips can end only if panels run on
    // unscaled time.
    Time::timeScale = 0.0f;
    assistant->ShowPage("Dialog");
    Settle();
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true, true, false}));
    // At 1.0 the show clip has been played to its end, which visibility alone would not tell.
    EXPECT_GE(State(*dialog).normalizedTime, 1.0f);
}

TEST_F(UIAssistantTest, MainIsClearedWhenItsObjectGoes) {
    BuildAndStart();
    ASSERT_EQ(UIAssistant::main, assistant);
    Object::Destroy(root);
    // Destroy takes effect at the end of a frame, so the static pointer is checked only after one
    // has run.
    Frames(1);
    EXPECT_EQ(UIAssistant::main, nullptr);
}

}  // namespace
}  // namespace lanehop::test
