// The dressing room's outfit component on a real animal model with its fitted wardrobe: what a slot
// shows, browsing, confirming, buying (and what a kill right after a purchase keeps), and saved
// outfits the lists no longer hold.
#include "menus/Swapper.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/look/Animals.h"
#include "content/look/Outfits.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "menus/PanelFixture.h"
#include "menus/UIAssistant.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UILabel.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
namespace K = PrefsKeys;

// Checks the wardrobe component against the saved profile, the wallet and what the model visibly
// wears. Slots 0 to 2 hold lists of objects of which one is on; slots 3 and 4 hold materials for
// the body and the face. Tests open a slot with Init, step through it, then confirm or buy, and
// compare the buttons, the renderers and the stored keys. Slots count from 0, while the unlock
// counter's key counts from 1, so slot 3 goes with Unlock4.
class SwapperTest : public PanelFixture {
protected:
    static constexpr Animal kAnimal = Animal::Cat;

    void SetUp() override {
        PanelFixture::SetUp();
        // Emptied before the wallet and the wardrobe exist, so both start on a profile without
        // keys.
        PrefsStore::ResetForTests();
        GameObject* wallet = GameObject::Create("Wallet");
        wallet->AddComponent<TotalCoins>();
        GameObject* pages = GameObject::Create("Pages");
        main = &Panel("Panel_Main", pages, true);
        // Starts hidden, so seeing it later means a purchase was refused.
        noCoins = &Panel("Panel_NoEnoughCoin", pages, false);
        pages->AddComponent<UIAssistant>();

        model = GameObject::Create("Cat");
        animator = &model->AddComponent<Animator>();
        animator->controller = &Triggers();
        Animals::BuildModel(*model, kAnimal);
        // The order matters: the model is built first, then Fit gets both the model and the
        // component whose item lists it fills. The labels, buttons and animator are wired up
        // before the first frame runs.
        swapper = &model->AddComponent<Swapper>();
        Outfits::Fit(*model, kAnimal, *swapper);
        swapper->PlayerAni = animator;
        swapper->ShowLabel = &GameObject::Create("ShowLabel")->AddComponent<UILabel>();
        swapper->CoinLabel = &GameObject::Create("CoinLabel")->AddComponent<UILabel>();
        swapper->ConfirmButton = GameObject::Create("Confirm");
        swapper->BuyButton = GameObject::Create("Buy");
        Frames(1);
    }
    void TearDown() override {
        PanelFixture::TearDown();
        PrefsStore::ResetForTests();
    }

    // A model animator that only takes the two triggers the wardrobe fires.
    static const AnimatorController& Triggers() {
        // Built once and kept for the whole run, because each test's animator holds a pointer to
        // it.
        static const AnimatorController c = [] {
            AnimatorController m("TestWardrobe");
            const int l = m.AddLayer("Base Layer");
            m.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true});
            m.AddState(l, {.name = "Jump", .length = 1.0f});
            m.AddState(l, {.name = "Victory", .length = 1.0f});
            m.AddTransition(l, {.from = "Idle", .to = "Jump", .trigger = "Jump"});
            m.AddTransition(l, {.from = "Idle", .to = "Victory", .trigger = "Victory"});
            return m;
        }();
        return c;
    }

    std::string P() const { return std::string(Outfits::SavePath(kAnimal)); }
    // A missing key reads as -1, which keeps it apart from a stored 0.
    static int Int(std::string_view key) { return PrefsStore::GetInt(key, -1); }
    // Writes the stored balance first, then has the wallet component refresh, so that its
    // totalCoins agrees with the key.
    static void SetCoins(int coins) {
        PrefsStore::SetInt(K::TotalCoins, coins);
        TotalCoins::Static->UpdateCoins();
    }
    // For slots 0 to 2 only; any higher number would give the third list, as slots 3 and 4 have
    // materials instead of objects.
    const std::vector<Handle<GameObject>>& Set(int slot) const {
        return slot == 0 ? swapper->ClothesOne : slot == 1 ? swapper->ClothesTwo : swapper->ClothesThree;
    }
    // The objects of a set that are on, by index.
    std::vector<int> ShownItems(int slot) const {
        std::vector<int> on;
        for (std::size_t i = 0; i < Set(slot).size(); ++i) {
            if (Set(slot)[i]->activeSelf()) on.push_back(static_cast<int>(i));
        }
        return on;
    }
    Material* BodyMaterial() const { return swapper->rend->material(); }
    Material* FaceMaterial() const { return swapper->FaceRend->material(); }
    bool ConfirmShown() const { return swapper->ConfirmButton->activeSelf(); }
    bool BuyShown() const { return swapper->BuyButton->activeSelf(); }
    std::string Label() const { return swapper->ShowLabel->text; }
    // Every key a purchase may touch, for slot 3.
    std::vector<int> PurchaseKeys() const {
        // Read before and after a refused purchase and compared whole. As missing keys read -1, a
        // key that was merely created shows up as a change too.
        std::vector<int> values = {Int(K::TotalCoins), Int(K::MultiplierCountIngame),
                                   Int(K::OutfitWorn(P(), 3)), Int(K::OutfitUnlock(P(), 4))};
        for (int i = 0; i < swapper->ItemCount(3); ++i) values.push_back(Int(K::OutfitOwned(P(), 3, i)));
        return values;
    }

    PanelAnim* main = nullptr;
    PanelAnim* noCoins = nullptr;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    Swapper* swapper = nullptr;
};

TEST_F(SwapperTest, ANewProfileShowsItemZeroOfEverySlotWithTheConfirmButton) {
    // Taken before any slot is opened: item 0 of the two material slots must leave the model with
    // exactly these.
    Material* ownBody = BodyMaterial();
    Material* ownFace = FaceMaterial();
    for (int slot = 0; slot < Swapper::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        swapper->Init(slot);
        EXPECT_EQ(swapper->CurrentIndex, 0);
        EXPECT_EQ(Label(), Outfits::Items(kAnimal, slot).at(0).name);
        EXPECT_TRUE(ConfirmShown());
        EXPECT_FALSE(BuyShown());
        // Opening one slot must leave all three object slots on item 0, not just the opened one.
        // That item is a real object that is switched on but has no renderer, so wearing nothing
        // needs no special index.
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(ShownItems(s), std::vector<int>{0});
            EXPECT_EQ(Set(s)[0]->GetComponent<MeshRenderer>(), nullptr) << "item 0 wears nothing";
        }
        EXPECT_EQ(BodyMaterial(), ownBody);
        EXPECT_EQ(FaceMaterial(), ownFace);
    }
}

// Browsing previews each item at once and stores nothing; unowned items offer their price.
TEST_F(SwapperTest, NextAndPreviousStepThroughTheSlotAndWrapRound) {
    const int last = swapper->ItemCount(0) - 1;
    // The last case steps from 2 to 3, so the slot needs at least four items.
    ASSERT_GE(last, 3);
    struct Case {
        int from;
        bool next;
        int to;
    };
    const Case cases[] = {{0, true, 1}, {0, false, last}, {1, false, 0}, {last, true, 0}, {2, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
        swapper->Init(0);
        // Jumps straight to the starting item; only the step that follows has to update the
        // preview, label and buttons.
        swapper->CurrentIndex = c.from;
        c.next ? swapper->ChangeNext() : swapper->ChangePrevious();
        EXPECT_EQ(swapper->CurrentIndex, c.to);
        EXPECT_EQ(ShownItems(0), std::vector<int>{c.to});
        EXPECT_EQ(Label(), swapper->NameOne.at(static_cast<std::size_t>(c.to)));
        // On a new profile item 0 alone counts as owned, so it gets the confirm button and the
        // others get the buy button.
        EXPECT_EQ(ConfirmShown(), c.to == 0);
        EXPECT_EQ(BuyShown(), c.to != 0);
        if (c.to != 0) {
            EXPECT_EQ(swapper->CoinLabel->text, std::to_string(swapper->CoinOne.at(c.to)));
        }
        EXPECT_FALSE(PrefsStore::HasKey(K::OutfitWorn(P(), 0)));
    }
    // The material slots preview on the renderers.
    swapper->Init(3);
    // One step back from item 0 wraps to the end of the list, hence back() below.
    swapper->ChangePrevious();
    EXPECT_EQ(BodyMaterial(), swapper->ClothesFour.back().get());
    swapper->Init(4);
    swapper->ChangeNext();
    EXPECT_EQ(FaceMaterial(), swapper->ClothesFive.at(1).get());
}

TEST_F(SwapperTest, BuyingItemTwoOfTheCoatSlotStoresItWearsItAndTakesItsPrice) {
    const int price = swapper->CoinFour.at(2);
    ASSERT_GT(price, 0);
    // The odd 37 coins must be left over, which shows that exactly the price was taken.
    SetCoins(price + 37);
    swapper->Init(3);
    swapper->ChangeNext();
    swapper->ChangeNext();
    ASSERT_TRUE(BuyShown());
    swapper->ClickBuy(0);
    // The keys are spelled out here, so a change in how PrefsKeys builds them fails the test.
    // Saved profiles depend on these exact names, Fouth included.
    EXPECT_EQ(Int(P() + "Four2"), 1);
    EXPECT_EQ(Int(P() + "Fouth"), 2);
    EXPECT_EQ(Int(P() + "Unlock4"), 1);
    EXPECT_EQ(Int(K::TotalCoins), 37);
    EXPECT_EQ(TotalCoins::Static->totalCoins, 37);
    // The count starts from 1 when nothing is stored, and each purchase adds one: 2 here, 3 after
    // the second.
    EXPECT_EQ(Int(K::MultiplierCountIngame), 2);
    // Read before another frame runs, so the animator has had no chance to act on the trigger.
    EXPECT_TRUE(animator->IsTriggerSet("Victory"));
    EXPECT_TRUE(ConfirmShown());
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(BodyMaterial(), swapper->ClothesFour.at(2).get());
    // A second purchase in the slot counts on.
    SetCoins(swapper->CoinFour.at(3));
    swapper->ChangeNext();
    swapper->ClickBuy(0);
    EXPECT_EQ(Int(P() + "Unlock4"), 2);
    EXPECT_EQ(Int(P() + "Fouth"), 3);
    EXPECT_EQ(Int(K::MultiplierCountIngame), 3);
    EXPECT_EQ(Int(K::TotalCoins), 0);
}

// Exactly the price pays; one coin short shows the page and stores nothing, the preview stays.
TEST_F(SwapperTest, ABalanceOfThePriceBuysAndOneCoinLessIsRefused) {
    const int price = swapper->CoinFour.at(2);
    // The paying round goes first, because the page opened by the refusal would still be up in a
    // later round.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        // Also forgets the item bought in the first round, which would otherwise be owned and no
        // longer for sale.
        PrefsStore::DeleteAll();
        SetCoins(price - shortBy);
        swapper->Init(3);
        swapper->ChangeNext();
        swapper->ChangeNext();
        const std::vector<int> before = PurchaseKeys();
        swapper->ClickBuy(0);
        // Gives the page a frame to appear. In the paying round it also lets the animator use up
        // the Victory trigger, so the check in the refused round sees only its own.
        Frames(1);
        if (shortBy == 0) {
            EXPECT_EQ(Int(K::TotalCoins), 0);
            EXPECT_EQ(Int(K::OutfitOwned(P(), 3, 2)), 1);
            EXPECT_FALSE(Shown(*noCoins));
        } else {
            EXPECT_EQ(PurchaseKeys(), before);
            EXPECT_TRUE(Shown(*noCoins));
            EXPECT_FALSE(animator->IsTriggerSet("Victory"));
            EXPECT_TRUE(BuyShown());
            EXPECT_EQ(BodyMaterial(), swapper->ClothesFour.at(2).get()) << "the preview stays";
        }
    }
}

// Buying is for items on offer only: item 0 and owned items are never charged for again.
TEST_F(SwapperTest, AnOwnedItemOrItemZeroIsNeverSoldAgain) {
    PrefsStore::SetInt(K::OutfitOwned(P(), 0, 1), 1);
    SetCoins(5000);
    for (int item : {0, 1}) {
        swapper->Init(0);
        // Calls ClickBuy although the buy button is not on offer for these items, so the refusal
        // has to come from ClickBuy itself and not from a hidden button.
        swapper->CurrentIndex = item;
        swapper->ClickBuy(0);
        EXPECT_EQ(Int(K::TotalCoins), 5000) << item;
        EXPECT_FALSE(PrefsStore::HasKey(K::MultiplierCountIngame));
    }
}

TEST_F(SwapperTest, ConfirmWearsTheShownItemAndBrowsingElsewhereRestoresIt) {
    // Stored before Init, so that item 2 comes up as owned and can be confirmed without buying.
    PrefsStore::SetInt(K::OutfitOwned(P(), 0, 2), 1);
    swapper->Init(0);
    swapper->ChangeNext();
    swapper->ChangeNext();
    ASSERT_TRUE(ConfirmShown());
    swapper->ClickConfirm();
    EXPECT_EQ(Int(P() + "First"), 2);

    // Browse on to an unowned hat, then open the glasses: the confirmed hat is back.
    swapper->ChangeNext();
    EXPECT_EQ(ShownItems(0), std::vector<int>{3});
    // Opening another slot puts slot 0 back to its stored item, dropping the preview of item 3.
    // CurrentIndex now belongs to slot 1, where nothing is stored, so it is 0; returning to slot 0
    // starts at the stored 2.
    swapper->Init(1);
    EXPECT_EQ(ShownItems(0), std::vector<int>{2});
    EXPECT_EQ(swapper->CurrentIndex, 0);
    swapper->Init(0);
    EXPECT_EQ(swapper->CurrentIndex, 2);
    EXPECT_TRUE(ConfirmShown());
}

// Saved indices the lists no longer hold: the slot's objects all hide, the materials stay as they
// were, and the slot offers nothing to confirm or buy until the player steps onto an item.
TEST_F(SwapperTest, ASavedIndexOutsideTheSlotHidesItsObjectsAndKeepsTheMaterial) {
    // Puts on materials other than the model's own first. Had Begin fallen back to item 0, the
    // checks below would tell the difference.
    swapper->SetClothesVisible(3, 1);
    swapper->SetClothesVisible(4, 2);
    for (int slot = 0; slot < Swapper::kSlots; ++slot) PrefsStore::SetInt(K::OutfitWorn(P(), slot), 99);
    // Covers the other side of the range: 99 lies past the end of a list, -1 before its start.
    PrefsStore::SetInt(K::OutfitWorn(P(), 2), -1);
    swapper->Begin();
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(ShownItems(slot).empty()) << slot;
    EXPECT_EQ(BodyMaterial(), swapper->ClothesFour.at(1).get());
    EXPECT_EQ(FaceMaterial(), swapper->ClothesFive.at(2).get());

    swapper->Init(0);
    // The stored index is kept as it is, not clamped, and the label stays empty because no item
    // has that number.
    EXPECT_EQ(swapper->CurrentIndex, 99);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(ConfirmShown());
    EXPECT_FALSE(BuyShown());
    // Plenty for any price asked, so the unchanged balance comes from the index and not from a
    // lack of coins.
    SetCoins(100000);
    swapper->ClickBuy(0);
    EXPECT_EQ(Int(K::TotalCoins), 100000);
    // A step on from 99 lands on item 0, just as a step from the last item does.
    swapper->ChangeNext();
    EXPECT_EQ(swapper->CurrentIndex, 0);
    EXPECT_TRUE(ConfirmShown());
}

TEST_F(SwapperTest, JumpFiresTheModelsJumpTrigger) {
    swapper->Jump();
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
}

fs::path MakeTempDir() {
    for (int attempt = 0;; ++attempt) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-wardrobe-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        std::error_code ec;
        // True only if this call made the directory. One left behind under the same process id
        // gives false, and the next attempt number is tried.
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// Ownership, the worn item, the counter, the coins and the multiplier reach the disk in one commit:
// a kill right after the press keeps all of them, and a kill before it none.
TEST_F(SwapperTest, APurchaseIsOnDiskWholeTheMomentItIsMade) {
    const fs::path dir = MakeTempDir();
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    SetCoins(2000);
    // Puts the starting balance on disk before the commits are counted, so that the single commit
    // expected below is the purchase's own and browsing adds none.
    PrefsStore::Save();
    const long commits = PrefsStore::CommitCount();
    swapper->Init(3);
    swapper->ChangeNext();
    swapper->ChangeNext();
    swapper->ClickBuy(0);
    EXPECT_EQ(PrefsStore::CommitCount(), commits + 1);
    PrefsStore::ResetForTests();  // the process is killed here
    // Reopening reads the values back from the directory. Anything that had not reached it would
    // read as -1, or as the old 2000 for the coins.
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    EXPECT_EQ(Int(K::TotalCoins), 2000 - swapper->CoinFour.at(2));
    EXPECT_EQ(Int(K::OutfitOwned(P(), 3, 2)), 1);
    EXPECT_EQ(Int(K::OutfitWorn(P(), 3)), 2);
    EXPECT_EQ(Int(K::OutfitUnlock(P(), 4)), 1);
    EXPECT_EQ(Int(K::MultiplierCountIngame), 2);
    // Lets go of the directory before it is deleted, and leaves no opened store to later tests.
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lanehop::test
