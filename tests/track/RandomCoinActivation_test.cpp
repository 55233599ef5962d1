// Coin rows switched on at a block's first start: one of two rows, or a row's coins but the last two.
#include "track/RandomCoinActivation.h"

#include <string>

#include "support/EngineFixture.h"
#include "track/CoinRandomActivation.h"

namespace lanehop::test {
namespace {

class CoinRowsTest : public EngineFixture {
protected:
    static GameObject* Off(const std::string& name, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        return go;
    }
    CoinRandomActivation& Row(int coins) {
        GameObject* row = GameObject::Create("CoinRow");
        auto& c = row->AddComponent<CoinRandomActivation>();
        for (int i = 0; i < coins; ++i)
            c.coins.emplace_back(Off("Coin " + std::to_string(i), &row->transform()));
        return c;
    }
};

TEST_F(CoinRowsTest, OneOfTheTwoRowsComesOnWithEvenOdds) {
    int first = 0;
    const int blocks = 400;
    for (int b = 0; b < blocks; ++b) {
        GameObject* block = GameObject::Create("Block");
        auto& r = block->AddComponent<RandomCoinActivation>();
        r.coinsGroup = {Off("CoinsLeft", &block->transform()), Off("CoinsRight", &block->transform())};
        Frames(1);
        ASSERT_NE(r.coinsGroup[0]->activeSelf(), r.coinsGroup[1]->activeSelf());
        first += r.coinsGroup[0]->activeSelf() ? 1 : 0;
        Object::Destroy(block);
    }
    // 3 and 4 of 1..4 pick the first row; a range that dropped 4 would give it one in three.
    EXPECT_GT(first, blocks * 43 / 100);
    EXPECT_LT(first, blocks * 57 / 100);
}

TEST_F(CoinRowsTest, AMissingRowIsSkipped) {
    GameObject* block = GameObject::Create("Block");
    block->AddComponent<RandomCoinActivation>();
    Frames(1);
    SUCCEED();
}

TEST_F(CoinRowsTest, ARowOfTwoCoinsSwitchesOnExactlyOne) {
    int firstOn = 0;
    for (int i = 0; i < 100; ++i) {
        CoinRandomActivation& c = Row(2);
        Frames(1);
        ASSERT_NE(c.coins[0]->activeSelf(), c.coins[1]->activeSelf());
        firstOn += c.coins[0]->activeSelf() ? 1 : 0;
        Object::Destroy(&c.gameObject());
    }
    EXPECT_GT(firstOn, 30);
    EXPECT_LT(firstOn, 70);
}

TEST_F(CoinRowsTest, ALongerRowKeepsItsLastTwoOffButOneDrawFromTheWholeRow) {
    int lastTwoOn[2] = {0, 0};
    int alreadyOn = 0;
    const int rows = 300;
    for (int r = 0; r < rows; ++r) {
        CoinRandomActivation& c = Row(5);
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(c.coins[i]->activeSelf());
        const bool fourth = c.coins[3]->activeSelf();
        const bool fifth = c.coins[4]->activeSelf();
        ASSERT_FALSE(fourth && fifth);
        lastTwoOn[0] += fourth ? 1 : 0;
        lastTwoOn[1] += fifth ? 1 : 0;
        alreadyOn += !fourth && !fifth ? 1 : 0;
        Object::Destroy(&c.gameObject());
    }
    // Each coin is drawn one time in five, so the draw lands on a coin already on three times in five.
    for (int n : lastTwoOn) EXPECT_NEAR(n, rows / 5, rows / 10);
    EXPECT_NEAR(alreadyOn, rows * 3 / 5, rows / 10);
}

TEST_F(CoinRowsTest, AnEmptyRowDoesNothing) {
    Row(0);
    Frames(1);
    SUCCEED();
}

}  // namespace
}  // namespace lanehop::test
