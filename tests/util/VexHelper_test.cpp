/*
 * Checks small helpers for delayed callbacks, shuffling, random points and range mapping. The
 * callback tests need a component to own the coroutine and frames to drive it. The random helpers
 * are called many times and tested by bounds or by the elements kept, never by a particular
 * result, so no seed is needed.
 */
#include <cmath>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"
#include "util/ExtensionMethods.h"
#include "util/VexHelper.h"

namespace lanehop::test {
namespace {

// Adds nothing to Component; it only gives the coroutines an owner.
class Host : public Component {};
using VexHelperTest = EngineFixture;

TEST_F(VexHelperTest, WaitThenCallbackWithZeroCallsBackOnTheNextFrame) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int calls = 0;
    h.StartCoroutine(VexHelper::waitThenCallback(0.0f, [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(VexHelperTest, WaitThenCallbackDiesWithItsInactiveObject) {
    GameObject* go = GameObject::Create("h");
    auto& h = go->AddComponent<Host>();
    int calls = 0;
    h.StartCoroutine(VexHelper::waitThenCallback(0.5f, [&] { ++calls; }));
    Frames(5);
    // Five frames are about 0.17 s, so the 0.5 s wait is still running. The 30 frames after this
    // would have finished it.
    go->SetActive(false);
    Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(VexHelperTest, ShuffleKeepsElementsAndOneElementStays) {
    std::vector<int> one{7};
    VexHelper::randomizeList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    VexHelper::randomizeList(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    // Sorting first makes this a check for lost or doubled elements; the shuffled order itself is
    // not tested.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    int arr[3] = {1, 2, 3};
    VexHelper::randomizeArray(arr);
    EXPECT_EQ(arr[0] + arr[1] + arr[2], 6);
    for (int i = 0; i < 100; ++i) {
        // The argument is a length and the result an index, so 3 itself must not come back.
        const int k = VexHelper::GetRandomNumberFromArray(3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
    }
}

// Per axis the range is position + scale * centre, plus or minus scale * size / 2. For z that is 5
// + 0, plus or minus 3.
TEST_F(VexHelperTest, RandomPointStaysInsideTheLocalBox) {
    const Vector3 p{10, 0, 5}, s{2, 1, 1}, c{1, 0.5f, 0}, z{4, 2, 6};
    for (int i = 0; i < 500; ++i) {
        const Vector3 q = VexHelper::GetRandomPointInBox(p, s, c, z);
        ASSERT_GE(q.x, 8.0f);  // 10 + 2*1 - 2*4/2
        ASSERT_LE(q.x, 16.0f);
        ASSERT_GE(q.y, -0.5f);
        ASSERT_LE(q.y, 1.5f);
        ASSERT_GE(q.z, 2.0f);
        ASSERT_LE(q.z, 8.0f);
    }
}

TEST_F(VexHelperTest, RandomPointInABoxColliderUsesItsObjectsLocalValues) {
    GameObject* parent = GameObject::Create("block");
    parent->transform().SetPosition({0, 0, 1000});  // world values do not count
    GameObject* go = GameObject::Create("spawnArea", &parent->transform());
    go->transform().SetLocalPosition({10, 0, 5});
    go->transform().SetLocalScale({2, 1, 1});
    auto& box = go->AddComponent<BoxCollider>();
    box.setCenter({1, 0.5f, 0});
    box.setSize({4, 2, 6});
    for (int i = 0; i < 200; ++i) {
        // With world values z would lie near 1005, far outside the range below.
        const Vector3 q = VexHelper::GetRandomPointInBoxCollider(box);
        ASSERT_GE(q.x, 8.0f);
        ASSERT_LE(q.x, 16.0f);
        ASSERT_GE(q.z, 2.0f);
        ASSERT_LE(q.z, 8.0f);
    }
}

// The third case maps onto a falling range: 10 + 0.5 * (-20) = 0.
TEST(ExtensionMethodsTest, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(15, 0, 10, 0, 100), 150);
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(0.5f, 0, 1, 10, -10), 0);
    // The input range is empty, so its width of zero is the divisor.
    const float bad = ExtensionMethods::Remap(1, 2, 2, 0, 1);
    EXPECT_TRUE(std::isnan(bad) || std::isinf(bad));
}

}  // namespace
}  // namespace lanehop::test
