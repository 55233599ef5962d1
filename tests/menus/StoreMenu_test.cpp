// The power-up store in the real game scene, pressed through its buttons on screen: four upgrades of
// each power-up and their prices, refused purchases, the page rebuilt from saved progress, a purchase
// that survives a kill, and a run that uses what was bought.
#include "menus/StoreMenu.h"

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/look/Animals.h"
#include "content/look/Outfits.h"
#include "hud/RunEndFixture.h"
#include "menus/Swapper.h"
#include "runner/ProgressBar.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
using MenuScreen = MainMenuScreens::MenuScreens;

class StoreMenuTest : public RunEndFixture {
protected:
    static constexpr int kHideFrames = 30;  // the store's slide out, so it is off screen

    // The game scene's main menu with the store open on it and settled.
    void OpenStore() {
        LoadMenu();
        MainMenuScreens::main->OnButtunClick("Store");
        Frames(kShowFrames);
        ASSERT_TRUE(Shown("StorePanel"));
    }
    static StoreMenu& Store() { return *Panel("StorePanel")->GetComponent<StoreMenu>(); }
    static GameObject& Named(std::string_view name) {
        GameObject* found = Below(Panel("StorePanel")->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static GameObject* Below(const Transform& t, std::string_view name) {
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i)->gameObject();
            if (child.name == name) return &child;
            if (GameObject* found = Below(child.transform(), name)) return found;
        }
        return nullptr;
    }
    static std::string Text(std::string_view name) { return Named(name).GetComponent<UILabel>()->text; }
    // How many of a row's four level marks are on show.
    static int Marks(const std::vector<Handle<GameObject>>& marks) {
        int shown = 0;
        for (const Handle<GameObject>& m : marks) shown += m && m->activeInHierarchy() ? 1 : 0;
        return shown;
    }
    static int Int(std::string_view key, int otherwise = -1) { return PrefsStore::GetInt(key, otherwise); }
};

struct PowerUpCase {
    const char* button;
    const char* row;  // the row's widget names start so
    std::string_view level, cost, strength;
    std::vector<Handle<GameObject>> StoreMenu::*marks;
    int prices[4];
    int strengths[4];  // after each purchase
};

// Four purchases of each power-up with exactly their total in the wallet: each takes its price, shows
// one more mark and the next price; the last leaves 0 coins and "Full", and a fifth press changes
// nothing.
TEST_F(StoreMenuTest, FourPurchasesOfEachPowerUpCostTheirPricesAndLeaveItFull) {
    const PowerUpCase cases[] = {
        {"BuyMagnet",
         "Magnet",
         PrefsKeys::MagnetPower,
         PrefsKeys::MagnetCost,
         PrefsKeys::MagnetCountIngame,
         &StoreMenu::MagnetIndicators,
         {1000, 2000, 3000, 4000},
         {3, 5, 7, 9}},
        {"BuyMultiplier",
         "Multiplier",
         PrefsKeys::Multiplier,
         PrefsKeys::MultiplierCost,
         PrefsKeys::MultiplierCountIngame,
         &StoreMenu::multiplierIndicators,
         {2000, 3000, 4000, 5000},
         {2, 4, 8, 16}},
        {"BuyFlyPower",
         "Fly",
         PrefsKeys::Fly,
         PrefsKeys::FlyCost,
         PrefsKeys::FlyPowerIngame,
         &StoreMenu::flyIndicators,
         {3000, 4000, 5000, 6000},
         {2, 4, 6, 8}},
        {"BuyJumpPower",
         "Jump",
         PrefsKeys::Jump,
         PrefsKeys::JumpCost,
         PrefsKeys::JumpPowerIngame,
         &StoreMenu::jumpIndicators,
         {4000, 5000, 6000, 7000},
         {2, 4, 6, 8}},
    };
    OpenStore();
    for (const PowerUpCase& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string row(c.row);
        SetCoins(c.prices[0] + c.prices[1] + c.prices[2] + c.prices[3]);
        EXPECT_EQ(Text(std::string(c.button) + "Price"), std::to_string(c.prices[0]));
        for (int k = 0; k < 4; ++k) {
            const int before = Coins();
            sounds->played.clear();
            Click(c.button);
            EXPECT_EQ(Coins(), before - c.prices[k]) << "purchase " << k + 1;
            EXPECT_EQ(Int(c.strength), c.strengths[k]);
            EXPECT_EQ(Int(c.level), k + 1);
            EXPECT_EQ(Marks(Store().*c.marks), k + 1);
            EXPECT_EQ(sounds->Count("Click"), 1);
            if (k < 3) {
                EXPECT_EQ(Text(std::string(c.button) + "Price"), std::to_string(c.prices[k + 1]));
            }
        }
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Int(c.cost), c.prices[3] + StoreMenu::kPriceStep);
        EXPECT_TRUE(Named(row + "FullCover").activeInHierarchy());
        EXPECT_EQ(Text(row + "FullText"), "Full");

        SetCoins(100000);
        Click(c.button);
        EXPECT_EQ(Coins(), 100000);
        EXPECT_EQ(Int(c.level), 4);
        EXPECT_EQ(Int(c.strength), c.strengths[3]);
        EXPECT_EQ(Int(c.cost), c.prices[3] + StoreMenu::kPriceStep);
        EXPECT_FALSE(Shown(StoreMenu::kNotEnoughCoinsPage));
    }
    EXPECT_EQ(Text("StoreCoinsCount"), "100000");
}

// The balance alone pays: the last mission reward is already in it and is no second purse.
TEST_F(StoreMenuTest, APurchaseTheBalanceDoesNotCoverIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        int balance;
        int missionReward;
        const char* button;
        std::string_view cost;
        int price;  // stored beforehand
    };
    const Case cases[] = {
        {"30 with a last reward of 500 for 1000", 30, 500, "BuyMagnet", PrefsKeys::MagnetCost, 1000},
        {"one coin short", 2999, 0, "BuyMultiplier", PrefsKeys::MultiplierCost, 3000},
        {"a damaged price below 0 pays nothing out", 10, 0, "BuyJumpPower", PrefsKeys::JumpCost, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore::DeleteAll();
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        PrefsStore::SetInt(PrefsKeys::AddMissionCoins, c.missionReward);
        PrefsStore::SetInt(c.cost, c.price);
        OpenStore();
        SetCoins(c.balance);
        Click(c.button);
        Frames(kShowFrames);
        EXPECT_TRUE(Shown(StoreMenu::kNotEnoughCoinsPage));
        EXPECT_TRUE(Shown("StorePanel"));  // the note opens over the store
        EXPECT_EQ(Coins(), c.balance);
        EXPECT_EQ(Int(c.cost), c.price);
        for (std::string_view key :
             {PrefsKeys::MagnetPower, PrefsKeys::Multiplier, PrefsKeys::Fly, PrefsKeys::Jump,
              PrefsKeys::MagnetCountIngame, PrefsKeys::MultiplierCountIngame, PrefsKeys::FlyPowerIngame,
              PrefsKeys::JumpPowerIngame}) {
            EXPECT_FALSE(PrefsStore::HasKey(key)) << key;
        }
        EXPECT_EQ(Marks(Store().MagnetIndicators) + Marks(Store().multiplierIndicators) +
                      Marks(Store().jumpIndicators),
                  0);
    }
}

// Whatever is saved is what the page shows when it comes up, also in a fresh scene.
TEST_F(StoreMenuTest, ThePageShowsTheSavedLevelsPricesAndFullStates) {
    PrefsStore::SetInt(PrefsKeys::MagnetPower, 4);
    PrefsStore::SetInt(PrefsKeys::MagnetCost, 5000);
    PrefsStore::SetInt(PrefsKeys::Fly, 2);
    PrefsStore::SetInt(PrefsKeys::FlyCost, 5000);
    OpenStore();
    const StoreMenu& store = Store();
    EXPECT_EQ(Marks(store.MagnetIndicators), 4);
    EXPECT_EQ(Marks(store.multiplierIndicators), 0);
    EXPECT_EQ(Marks(store.flyIndicators), 2);
    EXPECT_EQ(Marks(store.jumpIndicators), 0);
    EXPECT_EQ(Text("BuyMagnetPrice"), "5000");
    EXPECT_EQ(Text("BuyMultiplierPrice"), "2000");
    EXPECT_EQ(Text("BuyFlyPowerPrice"), "5000");
    EXPECT_EQ(Text("BuyJumpPowerPrice"), "4000");
    EXPECT_TRUE(Named("MagnetFullCover").activeInHierarchy());
    EXPECT_EQ(Text("MagnetFullText"), "Full");
    EXPECT_FALSE(Named("FlyFullCover").activeInHierarchy());
    EXPECT_EQ(Text("FlyFullText"), "");
}

// "CloseStore" is the menu's; "Back" is the store's own way out, which leaves the screen on top as
// it was; other names do nothing.
TEST_F(StoreMenuTest, TheStoreAnswersItsOwnNamesAndTheMenuClosesIt) {
    OpenStore();
    Store().OnButtonClick("buymagnet");
    Store().OnButtonClick("CloseStore");
    Frames(kShowFrames);
    EXPECT_TRUE(Shown("StorePanel"));
    EXPECT_FALSE(PrefsStore::HasKey(PrefsKeys::MagnetPower));

    Store().OnButtonClick("Back");
    Frames(kHideFrames);
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_FALSE(Shown("StorePanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::StoreMenu);

    MainMenuScreens::main->OnButtunClick("Store");
    Frames(kHideFrames);  // the main menu is gone, or closing would find it still on its way out
    Click("CloseStore");
    Frames(kHideFrames);
    EXPECT_FALSE(Shown("StorePanel"));
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// On a phone, a tall phone and a landscape window: every part of the page in the window, the rows
// and the controls around them apart, and nothing in a row over another part of it.
TEST_F(StoreMenuTest, ThePageFitsTheWindowAndNothingCoversAnything) {
    struct Window {
        int width, height;
    };
    const std::vector<std::string> page = {"StoreCoins", "StoreTitle", "MagnetRow", "MultiplierRow",
                                           "FlyRow",     "JumpRow",    "CloseStore"};
    const struct {
        const char* row;
        const char* buy;
    } rows[] = {{"Magnet", "BuyMagnet"},
                {"Multiplier", "BuyMultiplier"},
                {"Fly", "BuyFlyPower"},
                {"Jump", "BuyJumpPower"}};
    for (const Window w : {Window{540, 960}, Window{1080, 2400}, Window{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        Screen::width = w.width;
        Screen::height = w.height;
        OpenStore();
        ui.Layout(w.width, w.height);
        auto rect = [](const std::string& n) { return Named(n).GetComponent<UIRect>()->screenRect(); };
        std::vector<std::string> parts = page;
        for (const auto& r : rows) {
            const std::string row(r.row);
            std::vector<std::string> inRow = {row + "IconPlate", row + "Name", r.buy};
            for (int i = 1; i <= 4; ++i) inRow.push_back(row + std::to_string(i) + "Slot");
            for (std::size_t i = 0; i < inRow.size(); ++i) {
                for (std::size_t j = i + 1; j < inRow.size(); ++j) {
                    EXPECT_FALSE(Overlap(rect(inRow[i]), rect(inRow[j]))) << inRow[i] << " over " << inRow[j];
                }
            }
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const ScreenRect r = rect(parts[i]);
            EXPECT_GE(r.x, 0.0f) << parts[i];
            EXPECT_GE(r.y, 0.0f) << parts[i];
            EXPECT_LE(r.x + r.width, static_cast<float>(w.width) + 0.5f) << parts[i];
            EXPECT_LE(r.y + r.height, static_cast<float>(w.height) + 0.5f) << parts[i];
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlap(r, rect(parts[j]))) << parts[i] << " over " << parts[j];
            }
        }
    }
}

fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-store-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// The multiplier upgrades double the run's base multiplier, and a clothing purchase raises that base
// by one: four upgrades take it from 1 to 16, or from 2 to 32 after a hat was bought first.
TEST_F(StoreMenuTest, MultiplierUpgradesDoubleWhatAClothingPurchaseRaised) {
    for (bool clothingFirst : {false, true}) {
        SCOPED_TRACE(clothingFirst ? "after a hat" : "new profile");
        PrefsStore::DeleteAll();
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        if (clothingFirst) {
            GameObject* model = GameObject::Create("DressingModel");
            Animals::BuildModel(*model, Animal::Bunny);
            Swapper& wardrobe = model->AddComponent<Swapper>();
            Outfits::Fit(*model, Animal::Bunny, wardrobe);
            wardrobe.Init(0);
            wardrobe.ChangeNext();
            SetCoins(wardrobe.CoinOne.at(1));
            wardrobe.ClickBuy(0);
            ASSERT_EQ(Coins(), 0);
            ASSERT_EQ(Int(PrefsKeys::MultiplierCountIngame), 2);
            GameObject::Destroy(model);
        }
        OpenStore();
        SetCoins(2000 + 3000 + 4000 + 5000);
        for (int k = 0; k < 4; ++k) Click("BuyMultiplier");
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Int(PrefsKeys::MultiplierCountIngame), clothingFirst ? 32 : 16);
    }
}

// The coins and the upgrade reach the disk together: a kill right after the press keeps both.
TEST_F(StoreMenuTest, APurchaseIsOnDiskWholeTheMomentItIsMade) {
    const fs::path dir = MakeTempDir();
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
    OpenStore();
    SetCoins(1500);
    Click("BuyMagnet");
    PrefsStore::ResetForTests();  // the process is killed here
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Int(PrefsKeys::MagnetPower), 1);
    EXPECT_EQ(Int(PrefsKeys::MagnetCost), 2000);
    EXPECT_EQ(Int(PrefsKeys::MagnetCountIngame), 3);
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

// Two magnet upgrades (strength 5) make the magnet's bar last 35 s, two multiplier upgrades make
// the run count four times and the menu say "x4".
TEST_F(StoreMenuTest, ARunAfterPurchasesHasTheLongerBarsAndTheHigherMultiplier) {
    OpenStore();
    SetCoins(1000 + 2000 + 2000 + 3000);
    for (const char* button : {"BuyMagnet", "BuyMagnet", "BuyMultiplier", "BuyMultiplier"}) Click(button);
    ASSERT_EQ(Coins(), 0);
    Click("CloseStore");
    Frames(kHideFrames);
    Transform* times = Panel("MainPanel")->transform().Find("MenuBest/MenuBestMultiplier");
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->gameObject().GetComponent<UILabel>()->text, "x4");

    Click("PlayButton");
    WaitUntilPlaying();
    PlayerController* pc = InputController::Static->playerScript.get();
    ASSERT_NE(pc, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] { return Vex_IngameUiControl::Static && pc->CurrentState == PlayerStates::PlayerAlive; }, 60));
    EXPECT_EQ(Hud().multiplierValue, 4.0f);
    EXPECT_EQ(ProgressBar::main->MagnetValue, 5);
    EXPECT_EQ(ProgressBar::main->MultiplerValue, 4);

    Pickup("Magnet", Ahead(*pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc->isMagnetIndicator; }, 20));
    const double taken = Time::timeAsDouble;
    ASSERT_TRUE(RunUntil([&] { return !pc->isMagnetIndicator; }, 1200));
    EXPECT_NEAR(Time::timeAsDouble - taken, 35.0, 0.05);
}

}  // namespace
}  // namespace lanehop::test
