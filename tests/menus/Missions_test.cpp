// The missions panel in the real game scene, opened by the menu's "Mission" button and closed by its
// own "CloseMission" button: the very first showing begins set 1, each row's text, count, bar and
// tick, the notices it arms for the next run, a completed set paid once into the balance, and the
// end of the missions after set 10.
#include "menus/Missions.h"

#include <array>
#include <ostream>
#include <string>

#include "content/GameSceneContent.h"
#include "hud/RunEndFixture.h"

namespace lanehop::test {
namespace {

namespace K = PrefsKeys;
using MenuScreen = MainMenuScreens::MenuScreens;

constexpr std::array<std::string_view, 6> kNotices = {K::CollectCoins, K::FlyPower,  K::TwoXPower,
                                                      K::JumpPower,    K::RollSlide, K::JumpCount};

class MissionsTest : public RunEndFixture {
protected:
    static constexpr int kPageFrames = 40;  // a page in or out, with room to spare

    struct Row {
        std::string task;
        std::string value;
        float bar = 0.0f;
        bool tick = false;
        bool operator==(const Row&) const = default;
        friend void PrintTo(const Row& r, std::ostream* os) {
            *os << '"' << r.task << "\" " << r.value << " bar " << r.bar << (r.tick ? " ticked" : "");
        }
    };

    void LoadMenu() {
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        Frames(1);
    }
    // The menu's tile stays locked for now, so the panel is opened the way the tile will open it.
    void Open() {
        MainMenuScreens::main->OnButtunClick("Mission");
        Frames(kPageFrames);
        ASSERT_TRUE(Shown("Mission"));
    }
    void Close() {
        Click("CloseMission");
        Frames(kPageFrames);
        EXPECT_FALSE(Shown("Mission"));
        EXPECT_TRUE(Shown("MainPanel"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
    }
    // Stored progress of a player on set n with the given counters in slot order.
    static void OnSet(int n, std::array<int, 3> counters) {
        PrefsStore::SetInt(K::Mission, n);
        PrefsStore::SetInt(K::StartDailes, 1);
        const MissionSets::Set& set = *MissionSets::Get(n);
        for (std::size_t i = 0; i < 3; ++i) PrefsStore::SetInt(set.tasks[i].counter, counters[i]);
    }
    static Missions& Page() { return *RunEndFixture::Panel("Mission")->GetComponent<Missions>(); }
    static std::array<Row, 3> Rows() {
        Missions& m = Page();
        const auto row = [](UILabel* task, UILabel* value, UISprite* bar, GameObject* tick) {
            return Row{task->text, value->text, bar->fillAmount(), tick->activeSelf()};
        };
        return {row(m.task1.get(), m.Mission1_Value.get(), m.Mission1_Slider.get(), m.task1_Tickmark.get()),
                row(m.task2.get(), m.Mission2_Value.get(), m.Mission2_Slider.get(), m.task2_Tickmark.get()),
                row(m.task3.get(), m.Mission3_Value.get(), m.Mission3_Slider.get(), m.task3_Tickmark.get())};
    }
    static int Get(std::string_view key) { return PrefsStore::GetInt(key, 0); }
    static void MarkAllNotices(int value) {
        for (std::string_view key : kNotices) PrefsStore::SetInt(key, value);
    }
};

TEST_F(MissionsTest, TheFirstShowingEverBeginsSetOneAndTheNextOpeningArmsItsNotices) {
    // Coins taken before the panel was ever shown do not count.
    PrefsStore::SetInt(K::MissionCoinsCount, -40);
    PrefsStore::SetInt(K::MissionMagnetPowerCount, 5);
    LoadMenu();
    Frames(kPageFrames);
    EXPECT_EQ(Get(K::Mission), 0);  // the panel works when it is shown, not when it is built
    Open();
    EXPECT_EQ(Missions::Static, &Page());
    EXPECT_EQ(Get(K::Mission), 1);
    EXPECT_EQ(Get(K::StartDailes), 1);
    EXPECT_EQ(Get(K::MissionCoinsCount), 3000);
    EXPECT_EQ(Get(K::MissionMagnetPowerCount), 20);
    EXPECT_EQ(Get(K::MissionJumpCount), 100);
    EXPECT_EQ(Rows(), (std::array<Row, 3>{{{"Collect 3000 coins ", "0/3000", 0.0f, false},
                                           {"Collect  20 Magnet", "0/20", 0.0f, false},
                                           {"Jump 100 times", "0/100", 0.0f, false}}}));
    EXPECT_EQ(Page().setText->text, "Set 1 of 10");
    EXPECT_EQ(Page().rewardText->text, "100");
    // The opening came before set 1 existed: nothing armed, nothing paid.
    for (std::string_view key : kNotices) EXPECT_EQ(Get(key), K::NoticeNone) << key;
    EXPECT_EQ(Get(K::AddMissionCoins), 0);
    EXPECT_EQ(Coins(), 0);

    Close();
    Open();
    // The opening's own wording; the counts stay as the first showing wrote them.
    EXPECT_EQ(Rows(), (std::array<Row, 3>{{{"Collect 3000 coins", "0/3000", 0.0f, false},
                                           {"Collect  20 Magnet", "0/20", 0.0f, false},
                                           {"Jump 100 times", "0/100", 0.0f, false}}}));
    EXPECT_EQ(Get(K::CollectCoins), K::NoticeArmed);
    EXPECT_EQ(Get(K::JumpCount), K::NoticeArmed);
    // A magnet task has no notice; the key of that name is the store's magnet level.
    EXPECT_FALSE(PrefsStore::HasKey(K::MagnetPower));
    EXPECT_EQ(Get(K::Mission), 1);
}

// Set 3: 7000 coins, 30 jet packs, 300 jumps. Every notice was announced before; only the open
// tasks get theirs armed again.
TEST_F(MissionsTest, EachRowShowsWhatIsDoneOfItsTargetAndTicksOnceDone) {
    struct Case {
        std::array<int, 3> counters;
        std::array<Row, 3> rows;
        std::array<int, 3> notices;  // "CollectCoins", "FlyPower", "JumpCount" afterwards
    };
    const Case cases[] = {
        {{6990, -5, 300},
         {{{"Collect 7000 coins", "10/7000", 0.0f, false},
           {"Collect 30 Aircraft Powers", "35/30", 1.0f, true},
           {"Jump 300 times", "0/300", 0.0f, false}}},
         {K::NoticeArmed, K::NoticeAnnounced, K::NoticeArmed}},
        {{-7000, 29, 0},
         {{{"Collect 7000 coins", "14000/7000", 1.0f, true},
           {"Collect 30 Aircraft Powers", "1/30", 0.0f, false},
           {"Jump 300 times", "300/300", 1.0f, true}}},
         {K::NoticeAnnounced, K::NoticeArmed, K::NoticeAnnounced}},
        {{1, 1, 1},
         {{{"Collect 7000 coins", "6999/7000", 0.0f, false},
           {"Collect 30 Aircraft Powers", "29/30", 0.0f, false},
           {"Jump 300 times", "299/300", 0.0f, false}}},
         {K::NoticeArmed, K::NoticeArmed, K::NoticeArmed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[1].value);
        PrefsStore::ResetForTests();
        OnSet(3, c.counters);
        MarkAllNotices(K::NoticeAnnounced);
        LoadMenu();
        Open();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Get(K::CollectCoins), c.notices[0]);
        EXPECT_EQ(Get(K::FlyPower), c.notices[1]);
        EXPECT_EQ(Get(K::JumpCount), c.notices[2]);
        EXPECT_EQ(Get(K::TwoXPower), K::NoticeAnnounced);  // no task of this set
        EXPECT_EQ(Get(K::Mission), 3);
        EXPECT_EQ(Get(K::AddMissionCoins), 0);
    }
    // The bar's value is whole targets done: two once the counter is down to minus the target.
    EXPECT_EQ(Missions::SliderValue(7000, -7000), 2);
    EXPECT_EQ(Missions::SliderValue(7000, 1), 0);
}

TEST_F(MissionsTest, ACompletedSetPaysItsRewardIntoTheBalanceOnceAndBeginsTheNext) {
    OnSet(1, {0, -2, -1});
    PrefsStore::SetInt(K::AddMissionCoins, 7);
    LoadMenu();
    SetCoins(40);
    Open();
    EXPECT_EQ(Get(K::AddMissionCoins), 100);
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(TotalCoins::Static->totalCoins, 140);
    EXPECT_EQ(Get(K::Mission), 2);
    EXPECT_EQ(Get(K::MissionFlyPowerCount), 20);
    EXPECT_EQ(Get(K::MissionMagnetPowerCount), 30);
    EXPECT_EQ(Get(K::MissionCoinsCount), 5000);
    EXPECT_EQ(Get(K::MissionJumpCount), -1);  // no task of set 2: left as the runs left it
    EXPECT_EQ(Rows(), (std::array<Row, 3>{{{"Collect 20 Aircraft Powers", "0/20", 0.0f, false},
                                           {"Collect 30 Magnet ", "0/30", 0.0f, false},
                                           {"Collect 5000 coins", "0/5000", 0.0f, false}}}));
    EXPECT_EQ(Page().setText->text, "Set 2 of 10");
    EXPECT_EQ(Page().rewardText->text, "500");

    // Neither another opening nor a new scene pays set 1 again.
    Close();
    Open();
    Close();
    LoadMenu();
    Open();
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(Get(K::AddMissionCoins), 100);
    EXPECT_EQ(Get(K::Mission), 2);
}

TEST_F(MissionsTest, TheTenthSetEndsTheMissionsAndLaterOpeningsChangeNothing) {
    OnSet(10, {-1, 0, -3});
    LoadMenu();
    Open();
    EXPECT_EQ(Get(K::AddMissionCoins), 5000);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Get(K::Mission), 11);
    const std::array<Row, 3> last{{{"Collect 20000 coins", "", 0.0f, true},
                                   {"Roll/Slide 80 times", "", 0.0f, true},
                                   {"Collect 60 Jump Powers", "", 0.0f, true}}};
    EXPECT_EQ(Rows(), last);
    EXPECT_EQ(Page().setText->text, Missions::kAllDone);
    EXPECT_FALSE(Page().rewardRow->activeSelf());

    // More runs after the last set: the counters fall on, the panel takes no notice.
    PrefsStore::SetInt(K::MissionCoinsCount, -900);
    PrefsStore::SetInt(K::MissionRollSlideCount, -90);
    MarkAllNotices(K::NoticeAnnounced);
    Close();
    Open();
    EXPECT_EQ(Rows(), last);
    LoadMenu();
    Open();
    EXPECT_EQ(Page().setText->text, Missions::kAllDone);
    EXPECT_EQ(Get(K::Mission), 11);
    EXPECT_EQ(Get(K::AddMissionCoins), 5000);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Get(K::MissionCoinsCount), -900);
    for (std::string_view key : kNotices) EXPECT_EQ(Get(key), K::NoticeAnnounced) << key;
}

// The notice the panel arms is the one the HUD reads: the last coin of the task, taken in the next
// run, is announced.
TEST_F(MissionsTest, ATaskLeftOpenOnThePanelIsAnnouncedWhenARunFinishesIt) {
    OnSet(1, {1, 20, 100});
    LoadMenu();
    Open();
    ASSERT_EQ(Get(K::CollectCoins), K::NoticeArmed);
    Close();
    PlayerController& pc = Running(0);
    Coin(Ahead(pc, 5.0f));
    EXPECT_TRUE(RunUntil([] { return Hud().missionCompletedText->text == "Collect Coins Completed"; }, 120));
    EXPECT_EQ(Get(K::CollectCoins), K::NoticeAnnounced);
    EXPECT_EQ(Get(K::MissionCoinsCount), 0);
}

}  // namespace
}  // namespace lanehop::test
