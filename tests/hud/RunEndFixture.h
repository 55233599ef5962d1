// The real game scene with the widget kit and hand-answered ad networks, and what the run-end tests
// share: a run crashed into an obstacle with its continue offer open, the pages, the buttons on
// screen through the real pointer path, the balance and the run's ending.
#pragma once

#include <string_view>

#include "core/RunStats.h"
#include "core/TotalCoins.h"
#include "hud/GameEnd.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MenuAdsFixture.h"
#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace lanehop::test {

class RunEndFixture : public MenuAdsFixture {
protected:
    static constexpr int kShowFrames = 20;  // a page's show clip, so its buttons sit where they stay

    void SetUp() override {
        MenuAdsFixture::SetUp();
        UILayout::Reset();
        GameLoop::AddSystem(&ui);
        RunStats::Runs().clear();
    }
    void TearDown() override {
        MenuAdsFixture::TearDown();
        UILayout::Reset();
        RunStats::Runs().clear();
    }

    // A run in chapter 0 that has crashed into a wall; returns once its continue offer is open and,
    // with settle, its page has finished coming in.
    PlayerController& Offered(bool settle = true) {
        PlayerController& pc = Running(0);
        Wall("Pf_Wall", "Obstacle", Ahead(pc, 6.0f));
        EXPECT_TRUE(RunUntil([&] { return Hud().continueOfferOpen(); }, 150));
        if (settle) Frames(kShowFrames);
        return pc;
    }
    static Vex_IngameUiControl& Hud() { return *Vex_IngameUiControl::Static; }
    static float Clock() { return Hud().ClockFillBar->fillAmount(); }
    static bool Ended() { return Vex_IngameUiControl::Static && Hud().isShowGameEndMenu; }
    static GameObject* Panel(std::string_view page) {
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p && p->page.name == page) return &p->gameObject();
        }
        return nullptr;
    }
    static bool Shown(std::string_view page) { return Panel(page)->activeSelf(); }
    static GameEnd& EndScreen() { return *Panel("GameEndMenu")->GetComponent<GameEnd>(); }
    // The button of that name that is on screen, or nullptr.
    static UIButton* OnScreen(std::string_view name) { return ShownButton(name); }
    void Click(std::string_view name) {
        UIButton* button = OnScreen(name);
        ASSERT_NE(button, nullptr) << name;
        const Vector2 at = button->rect()->screenRect().center();
        input.QueuePointer(InputSystem::PointerAction::Down, at.x, at.y);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Up, at.x, at.y);
        Frames(1);
    }
    static void SetCoins(int coins) {
        PrefsStore::SetInt(PrefsKeys::TotalCoins, coins);
        if (TotalCoins* wallet = TotalCoins::Static) wallet->UpdateCoins();
    }
    static int Coins() { return PrefsStore::GetInt(PrefsKeys::TotalCoins, 0); }
    static RunEnding& Ending() { return GameController::Static->runEnding; }
    // Frames until done() holds, at most maxFrames; how many it took, or -1.
    template <class Done>
    static int FramesUntil(Done done, int maxFrames) {
        for (int i = 0; i <= maxFrames; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return -1;
    }

    UISystem ui;
};

}  // namespace lanehop::test
