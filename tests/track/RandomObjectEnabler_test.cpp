// A block's decorations: all off when enabled, then a few drawn at random at the first start.
#include "track/RandomObjectEnabler.h"

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class RandomObjectEnablerTest : public EngineFixture {
protected:
    // A block with `count` decorations, all on as the scene leaves them, built as a template is: the
    // enabler's first hooks run once the whole block stands.
    RandomObjectEnabler& Block(int count, int enable) {
        World::BeginConstruction();
        GameObject* block = GameObject::Create("Block");
        auto& e = block->AddComponent<RandomObjectEnabler>();
        for (int i = 0; i < count; ++i) {
            e.objects.emplace_back(GameObject::Create("Tree" + std::to_string(i), &block->transform()));
        }
        e.NumOfEnableObjs = enable;
        World::EndConstruction();
        return e;
    }
    static int CountOn(const RandomObjectEnabler& e) {
        int n = 0;
        for (const auto& o : e.objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(RandomObjectEnablerTest, SwitchesOnDrawsFromTheWholeListRepeatsIncluded) {
    std::vector<int> timesOn(4, 0);
    int repeats = 0;
    const int blocks = 200;
    for (int b = 0; b < blocks; ++b) {
        RandomObjectEnabler& e = Block(4, 2);
        Frames(1);
        const int on = CountOn(e);
        ASSERT_GE(on, 1);
        ASSERT_LE(on, 2);
        repeats += on == 1 ? 1 : 0;
        for (std::size_t i = 0; i < 4; ++i) timesOn[i] += e.objects[i]->activeSelf() ? 1 : 0;
        Object::Destroy(&e.gameObject());
    }
    // Two draws from four repeat one time in four.
    EXPECT_GT(repeats, blocks / 8);
    EXPECT_LT(repeats, blocks * 3 / 8);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(timesOn[i], blocks / 4) << "decoration " << i;
}

TEST_F(RandomObjectEnablerTest, EnabledAgainWithoutANewStartEverythingStaysOff) {
    RandomObjectEnabler& e = Block(3, 3);
    Frames(1);
    ASSERT_GT(CountOn(e), 0);
    e.gameObject().SetActive(false);
    e.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(CountOn(e), 0);
}

TEST_F(RandomObjectEnablerTest, AnEmptyListOrZeroToEnableLeavesEverythingOff) {
    RandomObjectEnabler& none = Block(0, 2);
    RandomObjectEnabler& zero = Block(3, 0);
    Frames(1);
    EXPECT_TRUE(none.objects.empty());
    EXPECT_EQ(CountOn(zero), 0);
}

}  // namespace
}  // namespace lanehop::test
