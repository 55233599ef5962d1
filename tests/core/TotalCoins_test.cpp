/*
 * Tests the coin wallet against the stored preferences. The store holds the real balance, while
 * the wallet's total and the label are copies that have to follow it after a refresh, a purchase
 * or a payment. Each test starts from a reset store, and most set a balance first and then compare
 * all three places.
 */
#include "core/TotalCoins.h"
#include "core/PrefsKeys.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class TotalCoinsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        GameObject* go = GameObject::Create("Wallet");
        label = &GameObject::Create("CoinLabel")->AddComponent<UILabel>();
        wallet = &go->AddComponent<TotalCoins>();
        // The label is handed over only after the wallet has been added, so it is not yet set
        // while AddComponent runs.
        wallet->TotalCoinstext = label;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
    }
    void SetBalance(int coins) {
        PrefsStore::SetInt(PrefsKeys::TotalCoins, coins);
        // Writing to the store alone would leave the wallet's total and the label at the old
        // balance.
        wallet->UpdateCoins();
    }
    TotalCoins* wallet = nullptr;
    UILabel* label = nullptr;
};

TEST_F(TotalCoinsTest, StartRegistersTheInstanceAndShowsTheBalance) {
    PrefsStore::SetInt(PrefsKeys::TotalCoins, 120);
    Frames(1);
    EXPECT_EQ(TotalCoins::Static, wallet);
    EXPECT_EQ(label->text, "120");
    Object::Destroy(&wallet->gameObject());
    Frames(1);
    // The static pointer must be cleared along with its object, or later users would reach a
    // destroyed wallet.
    EXPECT_EQ(TotalCoins::Static, nullptr);
}

TEST_F(TotalCoinsTest, SpendingTable) {
    struct Case {
        const char* what;
        int balance;
        int subtract;  // SubtractCoins amount, or 0
        int add;       // AddCoins amount, or 0
        int expected;
    };
    // SubtractCoins checks the balance first, so 49 against a price of 50 stays 49. AddCoins takes
    // negative amounts unchecked: 2500 - 2000 leaves 500, while 400 - 500 would be -100 and is
    // lifted to 0.
    const Case cases[] = {
        {"continue with exactly the price", 50, 50, 0, 0},
        {"not enough: nothing changes", 49, 50, 0, 49},
        {"unchecked negative add is repaired to 0", 400, 0, -500, 0},
        {"banking a run", 10, 0, 35, 45},
        {"chapter unlock by negative add", 2500, 0, -2000, 500},
    };
    for (const Case& c : cases) {
        SetBalance(c.balance);
        // A zero amount means the operation is not called at all, so each row exercises just one
        // of the two.
        if (c.subtract) wallet->SubtractCoins(c.subtract);
        if (c.add) wallet->AddCoins(c.add);
        EXPECT_EQ(wallet->getCoinCount(), c.expected) << c.what;
        EXPECT_EQ(wallet->totalCoins, c.expected) << c.what;
        EXPECT_EQ(label->text, std::to_string(c.expected)) << c.what;
    }
}

TEST_F(TotalCoinsTest, MissionRewardIsNotSpendableOnTopOfTheBalance) {
    // A stored mission reward is a record of the last reward, already paid into the balance.
    SetBalance(100);
    PrefsStore::SetInt(PrefsKeys::AddMissionCoins, 1000);
    wallet->UpdateCoins();
    EXPECT_EQ(wallet->totalCoins, 100);
    // If the reward counted as money, 100 + 1000 would cover this purchase; the balance staying at
    // 100 shows that it does not.
    wallet->SubtractCoins(1000);
    EXPECT_EQ(wallet->getCoinCount(), 100);
}

TEST_F(TotalCoinsTest, StoredNegativeBalanceIsRepairedOnRefresh) {
    PrefsStore::SetInt(PrefsKeys::TotalCoins, -30);
    wallet->setEnabled(false);
    // UpdateCoins is not called here, so the repair has to come from the enable itself.
    wallet->setEnabled(true);  // every enable refreshes
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, 0), 0);
}

}  // namespace
}  // namespace lanehop::test
