// The dressing room in the real scene: the animals and their locks, buying the cat and the bear
// (also across a kill), the videos for coins on both networks, the wardrobe's buttons on the shown
// animal's outfit, the back key, and the orbit camera's drag and pitch limits.
#include "menus/SelectPlayer.h"

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "content/DressUpContent.h"
#include "content/ui/DressUpPage.h"
#include "core/TotalCoins.h"
#include "menus/CameraMove.h"
#include "menus/MenuAdsFixture.h"
#include "menus/PanelAnim.h"
#include "menus/Swapper.h"
#include "menus/UIAssistant.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

class SelectPlayerTest : public MenuAdsFixture {
protected:
    static constexpr int kPageFrames = 45;  // a page's clip and the half second after it

    void SetUp() override {
        MenuAdsFixture::SetUp();
        UILayout::Reset();
        ui = std::make_unique<UISystem>();
        GameLoop::AddSystem(ui.get());
    }
    void TearDown() override {
        GameLoop::RemoveSystem(ui.get());
        MenuAdsFixture::TearDown();
        UILayout::Reset();
    }

    SelectPlayer& Open() {
        SceneManager::LoadImmediately(DressUpContent::kSceneName);
        Frames(30);  // the room's page fades in
        EXPECT_NE(SelectPlayer::main, nullptr);
        return *SelectPlayer::main;
    }
    void Press(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Down, x, y);
        Frames(1);
    }
    void Release(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Up, x, y);
        Frames(1);
    }
    void Click(UIButton& button) {
        const Vector2 at = button.rect()->screenRect().center();
        Press(at.x, at.y);
        Release(at.x, at.y);
        Frames(kPageFrames);
    }
    void Click(std::string_view name) {
        UIButton* button = ShownButton(name);
        ASSERT_NE(button, nullptr) << name;
        Click(*button);
    }
    // A numbered button of the animal cards or the slots.
    static UIButton& InGroup(std::string_view group, std::string_view name) {
        UIButton* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (found || go.name != group || !go.activeInHierarchy()) return;
            if (Transform* t = go.transform().Find(name)) found = t->gameObject().GetComponent<UIButton>();
        });
        EXPECT_NE(found, nullptr) << group << "/" << name;
        return *found;
    }
    void ClickAnimal(int n) { Click(InGroup(DressUpPage::kAnimals, std::to_string(n))); }
    void ClickSlot(int n) { Click(InGroup(DressUpPage::kSlots, std::to_string(n))); }

    static bool Shown(std::string_view page) {
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p->page.name == page) return p->gameObject().activeSelf();
        }
        return false;
    }
    static void SetCoins(int coins) {
        PrefsStore::SetInt(PrefsKeys::TotalCoins, coins);
        if (TotalCoins::Static) TotalCoins::Static->UpdateCoins();
    }
    static int Coins() { return PrefsStore::GetInt(PrefsKeys::TotalCoins, 0); }
    static int Int(std::string_view key) { return PrefsStore::GetInt(key, -1); }
    // Which animals stand on the stand and which cards are ringed.
    static void ExpectShown(const SelectPlayer& s, int animal) {
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(s.Players[k]->activeSelf(), i == animal) << "animal " << i;
            EXPECT_EQ(s.SelectSprite[k]->activeSelf(), i == animal) << "ring " << i;
        }
        EXPECT_EQ(s.CurrentPlayer, animal);
    }
    std::string CoinText(const SelectPlayer& s) const { return s.CoinLabel->text; }

    std::unique_ptr<UISystem> ui;
};

fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-dressup-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
}

TEST_F(SelectPlayerTest, ANewProfileShowsTheBunnyAndOffersTheLockedCatWithoutChangingTheChoice) {
    SelectPlayer& s = Open();
    ExpectShown(s, 0);
    EXPECT_TRUE(s.LockCat->activeSelf());
    EXPECT_TRUE(s.LockBear->activeSelf());
    EXPECT_TRUE(Shown("Panel_Main"));
    EXPECT_EQ(Int(PrefsKeys::CurrentPlayer), 0);

    ClickAnimal(1);
    EXPECT_TRUE(Shown("Panel_BuyPlayer"));
    EXPECT_TRUE(Shown("Panel_Main")) << "the room stays behind the offer";
    EXPECT_EQ(s.CurrentBuyPlayer, 1);
    ExpectShown(s, 0);
    EXPECT_EQ(Int(PrefsKeys::CurrentPlayer), 0);

    Click("CancelBuyPlayer");
    EXPECT_FALSE(Shown("Panel_BuyPlayer"));
    ExpectShown(s, 0);
    EXPECT_FALSE(PrefsStore::HasKey(PrefsKeys::PlayerCatState));
}

// Exactly the price buys; a coin less shows the note and changes no key. A second press while the
// offer is still closing buys nothing more.
TEST_F(SelectPlayerTest, BuyingTakesFiveHundredCoinsOnceOrShowsTheNoteAndStoresNothing) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{500, true}, Case{499, false}, Case{1200, true}}) {
        SCOPED_TRACE(c.coins);
        PrefsStore::DeleteAll();
        SelectPlayer& s = Open();
        SetCoins(c.coins);
        ClickAnimal(1);
        ASSERT_TRUE(Shown("Panel_BuyPlayer"));
        UIButton& buy = *ShownButton("BuyPlayer");
        Click(buy);
        if (buy.gameObject().activeInHierarchy()) Click(buy);
        s.BuyPlayer();  // the offer's button again, after the purchase
        EXPECT_EQ(Coins(), c.bought ? c.coins - 500 : c.coins);
        EXPECT_EQ(CoinText(s), std::to_string(Coins()));
        EXPECT_EQ(Shown("Panel_NoEnoughCoin"), !c.bought);
        EXPECT_EQ(Shown("Panel_Main"), true);
        EXPECT_FALSE(Shown("Panel_BuyPlayer"));
        EXPECT_EQ(s.LockCat->activeSelf(), !c.bought);
        EXPECT_TRUE(s.LockBear->activeSelf());
        ExpectShown(s, c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(Int(PrefsKeys::PlayerCatState), 1);
            EXPECT_EQ(Int(PrefsKeys::CurrentPlayer), 1);
        } else {
            EXPECT_FALSE(PrefsStore::HasKey(PrefsKeys::PlayerCatState));
            EXPECT_EQ(Int(PrefsKeys::CurrentPlayer), 0);
            EXPECT_FALSE(PrefsStore::HasKey(PrefsKeys::PlayerBearState));
        }
    }
}

TEST_F(SelectPlayerTest, TheBoughtBearIsTheChoiceWhenTheRoomOpensAgain) {
    SelectPlayer& first = Open();
    SetCoins(1000);
    ClickAnimal(2);
    Click("BuyPlayer");
    ExpectShown(first, 2);
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(2);
    SelectPlayer& s = Open();
    ExpectShown(s, 2);
    EXPECT_FALSE(s.LockBear->activeSelf());
    EXPECT_TRUE(s.LockCat->activeSelf());
    EXPECT_EQ(Coins(), 500);
    ClickAnimal(0);
    ExpectShown(s, 0);
    ClickAnimal(2);
    ExpectShown(s, 2);
    EXPECT_FALSE(Shown("Panel_BuyPlayer")) << "an owned animal is chosen, not offered";
    EXPECT_EQ(Coins(), 500);
}

// Damaged progress that names an animal not owned (or none) opens on the bunny.
TEST_F(SelectPlayerTest, AStoredChoiceOfNoOwnedAnimalOpensOnTheBunny) {
    for (int stored : {1, 2, 7, -1}) {
        PrefsStore::DeleteAll();
        PrefsStore::SetInt(PrefsKeys::CurrentPlayer, stored);
        SelectPlayer& s = Open();
        ExpectShown(s, 0);
        EXPECT_FALSE(Shown("Panel_BuyPlayer")) << stored;
    }
}

// The flag and the coins reach the disk in one commit: a kill right after the press keeps both.
TEST_F(SelectPlayerTest, APurchaseIsOnDiskWholeTheMomentItIsMade) {
    const fs::path dir = MakeTempDir();
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
    SelectPlayer& s = Open();
    SetCoins(800);
    PrefsStore::Save();
    s.SetPlayer(2);
    const long before = PrefsStore::CommitCount();
    s.BuyPlayer();
    EXPECT_EQ(PrefsStore::CommitCount(), before + 1);
    PrefsStore::ResetForTests();  // the process is killed here
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Int(PrefsKeys::PlayerBearState), 1);
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

// Network B first, with the room as its listener: completed and skipped both pay 50, a failure is
// logged and pays nothing; each answer asks for the next video.
TEST_F(SelectPlayerTest, ANetworkBVideoPaysFiftyEvenSkippedAndAFailurePaysNothing) {
    struct Case {
        const char* name;
        std::function<void(AdNetworkB::ShowListener&, const std::string&)> answer;
        int paid;
    };
    const Case cases[] = {
        {"completed",
         [](AdNetworkB::ShowListener& l, const std::string& id) {
             l.OnShowComplete(id, AdNetworkB::ShowCompletion::Completed);
         },
         50},
        {"skipped",
         [](AdNetworkB::ShowListener& l, const std::string& id) {
             l.OnShowComplete(id, AdNetworkB::ShowCompletion::Skipped);
         },
         50},
        {"failed",
         [](AdNetworkB::ShowListener& l, const std::string& id) {
             l.OnShowFailure(id, AdNetworkB::ShowError::Internal, "no fill");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        networkB.shows.clear();
        SelectPlayer& s = Open();
        SetCoins(10);
        EXPECT_EQ(ShownButton("VideoGift"), nullptr) << "no video, no gift";
        LoadRewardedVideo();
        Frames(2);  // shown, then laid out
        Click("VideoGift");
        EXPECT_TRUE(s.VideoPanel->activeSelf());
        Click("WatchVideo");
        EXPECT_FALSE(s.VideoPanel->activeSelf());
        const std::string id = ads->_orvoRewardAdUnitId;
        ASSERT_EQ(Shows(id), 1);
        ASSERT_EQ(networkB.shows.back().second, static_cast<AdNetworkB::ShowListener*>(&s));
        c.answer(*networkB.shows.back().second, id);
        EXPECT_EQ(Coins(), 10 + c.paid);
        EXPECT_EQ(CoinText(s), std::to_string(10 + c.paid));
        EXPECT_FALSE(ads->_RewardAdReady) << "the next video is loading";
        if (!c.paid) {
            EXPECT_EQ(Debug::LastLine(), "Error showing Ad Unit " + id + ": Internal - no fill");
        }
        Frames(1);
        EXPECT_EQ(ShownButton("VideoGift"), nullptr);
    }
}

// Network A when network B has nothing: the closing pays 50 on the next frame, once, however often
// the button was pressed.
TEST_F(SelectPlayerTest, ANetworkARewardedAdPaysFiftyOnceWhenItCloses) {
    SelectPlayer& s = Open();
    SetCoins(0);
    s.WatchTv();
    EXPECT_EQ(Coins(), 0) << "nothing ready, nothing happens";
    if (networkA.started) std::exchange(networkA.started, nullptr)();
    networkA.rewardedLoads.back()(std::make_unique<Rewarded>(), nullptr);
    Frames(1);
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ASSERT_FALSE(ads->isRewardedAdReady());
    s.WatchTv();
    s.WatchTv();
    EXPECT_TRUE(networkB.shows.empty());
    const std::function<void()> closed = ads->rewardedAd->onClosed;  // it replaces the ad
    closed();
    EXPECT_EQ(Coins(), 0) << "paid on the frame after";
    Frames(3);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CoinText(s), "50");
    ads->RewardAdClosed.Invoke(nullptr, EventArgs::Empty);
    EXPECT_EQ(Coins(), 50) << "the handler went with the closing it paid for";
}

// The not-enough-coins note offers a video only while one is ready.
TEST_F(SelectPlayerTest, TheNoteOffersAVideoWhileOneIsReady) {
    SelectPlayer& s = Open();
    SetCoins(0);
    ClickAnimal(2);
    Click("BuyPlayer");
    ASSERT_TRUE(Shown("Panel_NoEnoughCoin"));
    EXPECT_FALSE(s.NoCoinPanel->activeSelf());
    LoadRewardedVideo();
    Frames(2);
    EXPECT_TRUE(s.NoCoinPanel->activeSelf());
    Click("WatchTv");
    EXPECT_EQ(Shows(ads->_orvoRewardAdUnitId), 1);
    EXPECT_FALSE(Shown("Panel_NoEnoughCoin"));
    EXPECT_TRUE(Shown("Panel_Main"));
}

// The slots open the list on the shown animal's outfit; the list's buttons go to that outfit too.
TEST_F(SelectPlayerTest, TheSlotsOpenTheClothesListOnTheShownAnimalsOutfit) {
    PrefsStore::SetInt(PrefsKeys::PlayerCatState, 1);
    SelectPlayer& s = Open();
    ClickSlot(3);
    EXPECT_TRUE(Shown("Panel_ClothesList"));
    EXPECT_TRUE(Shown("Panel_Main")) << "the slots stay pressable";
    EXPECT_EQ(s.CurrentClothesType, 3);
    EXPECT_EQ(s.BunnySwapper->CurrentClothesType, 3);
    ClickSlot(1);
    EXPECT_TRUE(Shown("Panel_ClothesList"));
    EXPECT_EQ(s.BunnySwapper->CurrentClothesType, 1);

    ClickAnimal(1);  // choosing an animal closes the list first
    EXPECT_FALSE(Shown("Panel_ClothesList"));
    ExpectShown(s, 1);
    ClickSlot(4);
    EXPECT_EQ(s.CatSwapper->CurrentClothesType, 4);
    EXPECT_EQ(s.BunnySwapper->CurrentClothesType, 1);
    EXPECT_EQ(s.BearSwapper->CurrentClothesType, 0);
    for (Swapper* outfit : {s.BunnySwapper.get(), s.CatSwapper.get(), s.BearSwapper.get()}) {
        EXPECT_NE(outfit->ShowLabel.get(), nullptr);
        EXPECT_EQ(outfit->ShowLabel.get(), s.BunnySwapper->ShowLabel.get()) << "one list for all three";
        EXPECT_NE(outfit->ConfirmButton.get(), nullptr);
        EXPECT_NE(outfit->BuyButton.get(), nullptr);
        EXPECT_NE(outfit->CoinLabel.get(), nullptr);
        EXPECT_NE(outfit->PlayerAni.get(), nullptr);
        EXPECT_EQ(outfit->SelectSet.get(), &s);
    }
    Click("ClickConfirm");
    EXPECT_FALSE(Shown("Panel_ClothesList"));
    EXPECT_TRUE(Shown("Panel_Main"));
    EXPECT_EQ(s.SwapperOf(0), s.BunnySwapper.get());
    EXPECT_EQ(s.SwapperOf(1), s.CatSwapper.get());
    EXPECT_EQ(s.SwapperOf(2), s.BearSwapper.get());
    EXPECT_EQ(s.SwapperOf(9), s.BearSwapper.get());
}

// The back key closes what is on top; on the room itself it goes back to the game scene.
TEST_F(SelectPlayerTest, TheBackKeyClosesADialogAndThenLeavesTheRoom) {
    Open();
    ClickAnimal(1);
    ASSERT_TRUE(Shown("Panel_BuyPlayer"));
    Tap(KeyCode::Escape);
    Frames(kPageFrames);
    EXPECT_FALSE(Shown("Panel_BuyPlayer"));
    ClickSlot(0);
    ASSERT_TRUE(Shown("Panel_ClothesList"));
    Tap(KeyCode::Escape);
    Frames(kPageFrames);
    EXPECT_FALSE(Shown("Panel_ClothesList"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, DressUpContent::kSceneName);
    Tap(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, GameSceneContent::kSceneName);
}

// A drag across the 3D view turns the camera round the animal at its distance; one that begins on
// a button does not.
TEST_F(SelectPlayerTest, ADragOnTheViewOrbitsTheCameraAndOneFromAButtonDoesNot) {
    Open();
    CameraMove* orbit = nullptr;
    World::ForEachObject([&](GameObject& go) {
        if (!orbit) orbit = go.GetComponent<CameraMove>();
    });
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->x, DressUpContent::kCameraYaw);
    EXPECT_NEAR(orbit->y, DressUpContent::kCameraPitch, 1e-3f);
    const Vector3 start = orbit->transform().position();

    const UIButton& slot = InGroup(DressUpPage::kSlots, "2");
    const Vector2 on = slot.rect()->screenRect().center();
    Press(on.x, on.y);
    input.QueuePointer(InputSystem::PointerAction::Move, on.x + 40.0f, on.y + 200.0f);
    Frames(1);
    input.QueuePointer(InputSystem::PointerAction::Move, on.x + 80.0f, on.y + 260.0f);
    Frames(1);
    Release(on.x + 80.0f, on.y + 260.0f);
    EXPECT_EQ(orbit->transform().position(), start);
    EXPECT_FLOAT_EQ(orbit->x, DressUpContent::kCameraYaw);

    const float x = static_cast<float>(Screen::width) * 0.5f;
    const float y = static_cast<float>(Screen::height) * 0.5f;
    Press(x, y);
    input.QueuePointer(InputSystem::PointerAction::Move, x + 20.0f, y + 10.0f);
    Frames(1);
    Release(x + 20.0f, y + 10.0f);
    EXPECT_FLOAT_EQ(orbit->x, DressUpContent::kCameraYaw + 20.0f * orbit->xSpeed * 0.02f);
    EXPECT_NEAR(orbit->y, DressUpContent::kCameraPitch - 10.0f * orbit->ySpeed * 0.02f, 1e-3f);
    const Vector3 target = orbit->target->position();
    EXPECT_NEAR(glm::length(orbit->transform().position() - target), orbit->distance, 1e-3f);
}

// The pitch comes back within a turn and then within the limits; the yaw is never wrapped.
TEST(CameraMoveTest, ThePitchIsWrappedOnceAndHeldWithinTheLimits) {
    struct Case {
        float pitch, min, max, expected;
    };
    const Case cases[] = {
        {0.0f, -20.0f, 80.0f, 0.0f},         {80.0f, -20.0f, 80.0f, 80.0f},
        {80.5f, -20.0f, 80.0f, 80.0f},       {-20.5f, -20.0f, 80.0f, -20.0f},
        {370.0f, -20.0f, 80.0f, 10.0f},      {-370.0f, -20.0f, 80.0f, -10.0f},
        {-725.0f, -20.0f, 80.0f, -20.0f},    {400.0f, -360.0f, 360.0f, 40.0f},
        {-360.0f, -360.0f, 360.0f, -360.0f}, {360.0f, -360.0f, 360.0f, 360.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CameraMove::LimitPitch(c.pitch, c.min, c.max), c.expected)
            << c.pitch << " in " << c.min << ".." << c.max;
    }
}

}  // namespace
}  // namespace lanehop::test
