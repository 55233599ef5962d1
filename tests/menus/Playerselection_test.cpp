// The ninja carousel in the real game scene, pressed and swiped on screen: the character table, the
// swipes and their debounce, the camera's glide, buying through the question (coins and flag taken
// together, or not at all), the back key on the question, the not-enough-coins note, Run's loading
// panel and the Pets button of the main menu that opens it all.
#include "menus/Playerselection.h"

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "content/PlayerStage.h"
#include "content/ui/PlayerSelectPage.h"
#include "hud/RunEndFixture.h"
#include "menus/buyPOPUP.h"
#include "platform/render/Camera.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
using MenuScreen = MainMenuScreens::MenuScreens;

class PlayerselectionTest : public RunEndFixture {
protected:
    static constexpr int kHideFrames = 30;  // a panel's hide clip and its settle time

    // The main menu, then the carousel opened by its Pets button and settled.
    void OpenCarousel() {
        LoadMenu();
        Frames(kShowFrames);
        Click("Pets");
        Frames(kShowFrames);
        ASSERT_TRUE(Shown(PlayerSelectPage::kPage));
    }
    static Playerselection& Carousel() {
        return *Panel(PlayerSelectPage::kPage)->GetComponent<Playerselection>();
    }
    static std::string Text(const Handle<UILabel>& label) { return label ? label->text : "<none>"; }
    // The carousel's stage, or nullptr before the carousel first opens.
    static GameObject* FindStage() {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (!found && go.name == "PlayerStage") found = &go;
        });
        return found;
    }
    static GameObject& Stage() {
        GameObject* found = FindStage();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // A drag across the middle of the screen, dx pixels in frames frames.
    void Swipe(float dx, int frames = 3) {
        const float x = static_cast<float>(Screen::width) * 0.5f;
        const float y = static_cast<float>(Screen::height) * 0.45f;
        input.QueuePointer(InputSystem::PointerAction::Down, x, y);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            input.QueuePointer(InputSystem::PointerAction::Move, x + dx * static_cast<float>(i) / frames, y);
            Frames(1);
        }
        input.QueuePointer(InputSystem::PointerAction::Up, x + dx, y);
        Frames(1);
    }
    // Steps to a character with the arrow, a debounce apart.
    void StepTo(int index) {
        while (Playerselection::PlayerIndex < index) {
            Click("Next");
            Frames(10);
        }
    }
};

// Every row of the table, owned and not: its texts (a missing name or description is left as it
// was) and which action button is up, with which word.
TEST_F(PlayerselectionTest, EachCharacterShowsItsRowAndItsActionButton) {
    struct Case {
        int index;
        bool owned;
        const char* name;
        const char* price;
        const char* description;
        const char* word;
    };
    const Case cases[] = {
        {0, false, "Earth Ninja", "FREE ", "WITHSTAND 1 HIT", "Run"},
        {1, false, "Sky Ninja", "10000 ", "WITHSTAND 2 HITS ", "BUY"},
        {1, true, "Sky Ninja", "10000 ", "WITHSTAND 2 HITS ", "Run"},
        {2, false, "Fire Ninja", "30000 ", "WITHSTAND 3 HITS ", "buy"},
        {3, false, "Water Ninja", "40000 ", "WITHSTAND 4 HITS ", "buy"},
        {3, true, "Water Ninja", "40000 ", "WITHSTAND 4 HITS ", "Run"},
        {4, false, "", "Price  : 50000 ", "as before", "buy"},
        {4, true, "", "Price  : 50000 ", "as before", "Run"},
        {5, false, "Name : FFF", "PRice  : 7000 ", "as before", "buy"},
        {5, true, "Name : FFF", "PRice  : 7000 ", "as before", "Run"},
    };
    OpenCarousel();
    Playerselection& c = Carousel();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.index) + (k.owned ? " owned" : " locked"));
        for (int i = 1; i < Playerselection::kCharacterCount; ++i) {
            PrefsStore::SetInt(Playerselection::FlagKey(i), k.owned ? 1 : 0);
        }
        c.PlayerNameText->text = "as before";
        c.playerDescriptionText->text = "as before";
        Playerselection::PlayerIndex = k.index;
        c.showcarINFO();
        EXPECT_EQ(Text(c.PlayerNameText), k.name);
        EXPECT_EQ(Text(c.PlayerPriceDisplayText), k.price);
        EXPECT_EQ(Text(c.playerDescriptionText), k.description);
        EXPECT_EQ(Text(c.playOrBuy), k.word);
        const bool runs = std::string_view(k.word) == "Run";
        EXPECT_EQ(c.playButton->activeSelf(), runs);
        EXPECT_EQ(c.buyButton->activeSelf(), !runs);
    }
    EXPECT_EQ(Playerselection::FlagKey(3), "isPlayer3Purchased");
}

TEST_F(PlayerselectionTest, TheCarouselOpensOnTheFirstNinjaWithItsStartTexts) {
    Playerselection::PlayerIndex = 4;
    OpenCarousel();
    Playerselection& c = Carousel();
    EXPECT_EQ(Playerselection::PlayerIndex, 0);
    EXPECT_EQ(Text(c.PlayerNameText), "Earth Ninja");
    EXPECT_EQ(Text(c.PlayerPriceDisplayText), "FREE ");
    EXPECT_EQ(Text(c.playOrBuy), "Run");
    EXPECT_EQ(Text(c.playerDescriptionText), "WITHSTAND 1 HIT ");
    EXPECT_TRUE(OnScreen("Select"));
    EXPECT_FALSE(OnScreen("Buy"));
}

// Two swipes within 0.3 s step once; the ends hold; the camera glides to its ninja and stops there.
TEST_F(PlayerselectionTest, SwipesWithinAThirdOfASecondStepOnceAndTheEndsHold) {
    OpenCarousel();
    Playerselection& c = Carousel();
    Swipe(-200);
    Swipe(-200);
    EXPECT_EQ(Playerselection::PlayerIndex, 1);
    Frames(10);
    Swipe(-200);
    EXPECT_EQ(Playerselection::PlayerIndex, 2);
    Frames(10);
    Swipe(15);  // shorter than the swipe distance
    EXPECT_EQ(Playerselection::PlayerIndex, 2);

    const Vector3 target = c.targetPlayerCamPositions[2];
    float last = glm::length(c.playerCamera->localPosition() - target);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const float now = glm::length(c.playerCamera->localPosition() - target);
        EXPECT_LE(now, last);
        EXPECT_LE(last - now, c.playerCamSpeed * Time::deltaTime + 1e-4f);
        last = now;
    }
    EXPECT_EQ(c.playerCamera->localPosition(), target);

    for (int i = 0; i < 6; ++i) {
        Swipe(-200);
        Frames(10);
    }
    EXPECT_EQ(Playerselection::PlayerIndex, 5);
    for (int i = 0; i < 8; ++i) {
        Click("Previous");
        Frames(10);
    }
    EXPECT_EQ(Playerselection::PlayerIndex, 0);
    Swipe(200);
    EXPECT_EQ(Playerselection::PlayerIndex, 0);
}

// Swipes belong to the carousel's screen only.
TEST_F(PlayerselectionTest, SwipesOnAnotherScreenDoNothing) {
    OpenCarousel();
    MainMenuScreens::currentScreen = MenuScreen::SettingPanel;
    Frames(10);
    Swipe(-200);
    EXPECT_EQ(Playerselection::PlayerIndex, 0);
}

// The balance asked for and the coins taken differ: ten times the charge for 1 to 4, and character
// 5 shows 7000 but asks and takes 6000.
TEST_F(PlayerselectionTest, BuyAsksForTheRowsBalanceAndChargesTheRowsPrice) {
    struct Case {
        int index;
        int balance;
        bool asks;  // the question opens; otherwise the not-enough note
        int left;   // coins after YES
    };
    const Case cases[] = {
        {1, 9999, false, 9999},  {1, 10000, true, 9000}, {2, 30000, true, 27000}, {3, 39999, false, 39999},
        {4, 50000, true, 45000}, {5, 5999, false, 5999}, {5, 6000, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.index) + " with " + std::to_string(k.balance));
        PrefsStore::DeleteAll();
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        OpenCarousel();
        StepTo(k.index);
        SetCoins(k.balance);
        const int clicks = sounds->Count("Click");
        Click("Buy");
        Frames(kShowFrames);
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::UnSufficentCoinsMenu);
        EXPECT_EQ(sounds->Count("Click") - clicks, 1);
        EXPECT_EQ(Shown(PlayerSelectPage::kBuyPopUp), k.asks);
        EXPECT_EQ(Shown(PlayerSelectPage::kNotEnoughForPlayer), !k.asks);
        Frames(kHideFrames);
        EXPECT_FALSE(Shown(PlayerSelectPage::kPage));
        if (k.asks) {
            EXPECT_EQ(buyPOPUP::PlayerCost,
                      Playerselection::kCharacters[static_cast<std::size_t>(k.index)].charge);
            Click("YES");
            Frames(kShowFrames);
        }
        EXPECT_EQ(Coins(), k.left);
        EXPECT_EQ(PrefsStore::GetInt(Playerselection::FlagKey(k.index), 0), k.asks ? 1 : 0);
    }
}

// YES grants the ninja once, with its coins: the Run button replaces Buy and the carousel is back
// on top, swipes and all.
TEST_F(PlayerselectionTest, YesBuysOnceAndTheCarouselComesBack) {
    OpenCarousel();
    StepTo(1);
    SetCoins(12000);
    Click("Buy");
    Frames(kShowFrames);
    const int clicks = sounds->Count("Click");
    Click("YES");
    Frames(kHideFrames);
    EXPECT_EQ(sounds->Count("Click") - clicks, 1);
    EXPECT_EQ(Coins(), 11000);
    EXPECT_EQ(PrefsStore::GetInt("isPlayer1Purchased", 0), 1);
    EXPECT_FALSE(Shown(PlayerSelectPage::kBuyPopUp));
    EXPECT_TRUE(Shown(PlayerSelectPage::kPage));
    EXPECT_TRUE(OnScreen("Select"));
    EXPECT_FALSE(OnScreen("Buy"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::SelectPlayer);
    Swipe(-200);
    EXPECT_EQ(Playerselection::PlayerIndex, 2);
    Swipe(200);
    Frames(10);
    Swipe(200);
    EXPECT_EQ(Playerselection::PlayerIndex, 1);
    EXPECT_EQ(Text(Carousel().playOrBuy), "Run");
}

// The coins can have gone between Buy and YES: the wallet cannot take the price, so nothing is
// bought and the carousel still offers the ninja.
TEST_F(PlayerselectionTest, YesWithoutTheCoinsGrantsNothing) {
    OpenCarousel();
    StepTo(1);
    SetCoins(10000);
    Click("Buy");
    Frames(kShowFrames);
    SetCoins(999);
    Click("YES");
    Frames(kHideFrames);
    EXPECT_EQ(Coins(), 999);
    EXPECT_FALSE(PrefsStore::HasKey("isPlayer1Purchased"));
    EXPECT_TRUE(Shown(PlayerSelectPage::kPage));
    EXPECT_TRUE(OnScreen("Buy"));
    EXPECT_FALSE(OnScreen("Select"));
}

fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-ninja-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// The flag and the coins reach the disk together: a kill right after YES keeps both.
TEST_F(PlayerselectionTest, APurchaseIsOnDiskWholeTheMomentItIsMade) {
    const fs::path dir = MakeTempDir();
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
    OpenCarousel();
    StepTo(2);
    SetCoins(30500);
    Click("Buy");
    Frames(kShowFrames);
    const long commits = PrefsStore::CommitCount();
    Click("YES");
    EXPECT_EQ(PrefsStore::CommitCount() - commits, 1);
    PrefsStore::ResetForTests();  // the process is killed here
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    EXPECT_EQ(Coins(), 27500);
    EXPECT_EQ(PrefsStore::GetInt("isPlayer2Purchased", 0), 1);
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

// NO and the back key both go back to the carousel without buying; only NO clicks.
TEST_F(PlayerselectionTest, NoAndTheBackKeyLeaveTheQuestionWithoutBuying) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "NO");
        OpenCarousel();
        StepTo(1);
        SetCoins(20000);
        Click("Buy");
        Frames(kShowFrames);
        const int clicks = sounds->Count("Click");
        if (key) {
            Tap(KeyCode::Escape);
        } else {
            Click("NO");
        }
        Frames(kHideFrames);
        EXPECT_EQ(sounds->Count("Click") - clicks, key ? 0 : 1);
        EXPECT_EQ(Coins(), 20000);
        EXPECT_FALSE(PrefsStore::HasKey("isPlayer1Purchased"));
        EXPECT_FALSE(Shown(PlayerSelectPage::kBuyPopUp));
        EXPECT_TRUE(Shown(PlayerSelectPage::kPage));
        EXPECT_FALSE(Shown("MainPanel"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::SelectPlayer);
    }
}

// The carousel's note closes onto the main menu.
TEST_F(PlayerselectionTest, TheNotEnoughCoinsNoteClosesOntoTheMainMenu) {
    OpenCarousel();
    StepTo(1);
    SetCoins(100);
    Click("Buy");
    Frames(kShowFrames);
    const int clicks = sounds->Count("Click");
    Click("ok");
    Frames(kHideFrames);
    EXPECT_EQ(sounds->Count("Click") - clicks, 1);
    EXPECT_FALSE(Shown(PlayerSelectPage::kNotEnoughForPlayer));
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
    EXPECT_EQ(Coins(), 100);
}

// The menu's generic note, which nothing in this scene opens, closes the same way with "Ok".
TEST_F(PlayerselectionTest, TheGenericNoteClosesOntoTheMainMenu) {
    LoadMenu();
    MainMenuScreens::main->OnButtunClick("Pets");
    MainMenuScreens::currentScreen = MenuScreen::UnSufficentCoinsMenu;
    PanelAnim::Show(Panel(PlayerSelectPage::kNotEnough), true);
    Frames(kShowFrames);
    Click("Ok");
    Frames(kHideFrames);
    EXPECT_FALSE(Shown(PlayerSelectPage::kNotEnough));
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
}

// Pets opens the carousel and wakes its stage, made then; Back and the back key each bring the main
// menu back and put the stage to sleep again. A run never wakes it.
TEST_F(PlayerselectionTest, PetsOpensTheCarouselAndBackOrTheBackKeyLeaveIt) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "Back");
        LoadMenu();
        Frames(kShowFrames);
        EXPECT_EQ(FindStage(), nullptr);
        Click("Pets");
        Frames(kHideFrames);  // the menu's fade out
        EXPECT_TRUE(Shown(PlayerSelectPage::kPage));
        EXPECT_FALSE(Shown("MainPanel"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::SelectPlayer);
        EXPECT_EQ(GameController::Static->currentGameState, GameState::SelectPlayer);
        EXPECT_TRUE(Stage().activeSelf());
        EXPECT_TRUE(Carousel().playerCamera->gameObject().GetComponent<Camera>()->isActiveAndEnabled());
        if (key) {
            Tap(KeyCode::Escape);
        } else {
            Click("Back");
        }
        Frames(kHideFrames);
        EXPECT_FALSE(Shown(PlayerSelectPage::kPage));
        EXPECT_TRUE(Shown("MainPanel"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
        EXPECT_FALSE(Stage().activeSelf());
    }
    Click("PlayButton");
    WaitUntilPlaying();
    EXPECT_FALSE(Stage().activeSelf());
}

// Opened a second time, the carousel wakes the stage it made the first time: one stage, whose camera
// and ninjas the carousel drives.
TEST_F(PlayerselectionTest, TheStageIsMadeOnceHoweverOftenTheCarouselOpens) {
    OpenCarousel();
    GameObject* first = &Stage();
    Click("Back");
    Frames(kHideFrames);
    EXPECT_FALSE(first->activeSelf());
    Click("Pets");
    Frames(kShowFrames);
    int stages = 0;
    World::ForEachObject([&](GameObject& go) { stages += go.name == "PlayerStage" ? 1 : 0; });
    EXPECT_EQ(stages, 1);
    EXPECT_TRUE(first->activeSelf());
    Playerselection& c = Carousel();
    ASSERT_TRUE(c.playerCamera);
    EXPECT_TRUE(c.playerCamera->IsChildOf(first->transform()));
    EXPECT_EQ(c.PlayerMeshObjs.size(), static_cast<std::size_t>(PlayerStage::kNinjas));
    EXPECT_EQ(c.targetPlayerCamPositions.size(), static_cast<std::size_t>(PlayerStage::kNinjas));
}

// Run shows the loading panel, whose words turn until the game scene comes back on its main menu.
TEST_F(PlayerselectionTest, RunLoadsTheGameSceneAfreshBehindTheLoadingPanel) {
    OpenCarousel();
    const Handle<GameObject> oldStage(&Stage());
    Click("Select");
    EXPECT_TRUE(Shown(PlayerSelectPage::kLoading));
    Transform* words = Panel(PlayerSelectPage::kLoading)->transform().Find("LoadingText");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->gameObject().GetComponent<UILabel>()->text.rfind("Loading", 0), 0u);
    Frames(20);
    EXPECT_FALSE(oldStage);
    ASSERT_NE(MainMenuScreens::main, nullptr);
    Frames(kShowFrames);
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_FALSE(Shown(PlayerSelectPage::kLoading));
}

}  // namespace
}  // namespace lanehop::test
