/*
 * Pins down the data side of animation: the name hash, and the controller that holds layers,
 * states and transitions. A controller is built in order, layers first, then states, then the
 * transitions that name them, and every name is resolved while building. Wrong set-up therefore
 * throws at once and can't surface later in a run. Lookups that find nothing return -1 instead of
 * throwing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

namespace lanehop::test {
namespace {

// Saved data and cached ids depend on these numbers never changing.
static_assert(Animator::StringToHash("") == static_cast<int>(0x811c9dc5u));
// Being checked by the compiler, this also requires StringToHash to stay constexpr.
static_assert(Animator::StringToHash("Base Layer.Run") == -1785057002);

// FNV-1a xors each byte into the hash and then multiplies by a prime. The result is unsigned
// 32-bit but stored as int, so values from 0x80000000 up turn negative: 0xe40c292c becomes
// -468965076.
TEST(StringToHashTest, IsFnv1aOfTheBytes) {
    struct Case {
        const char* text;
        int hash;
    };
    const Case cases[] = {
        {"", static_cast<int>(0x811c9dc5u)},
        {"a", static_cast<int>(0xe40c292cu)},  // published FNV-1a test vector
        {"Run", -1923619222},
        {"attack", 1167440125},
        {"Base Layer.Run", -1785057002},
    };
    for (const Case& c : cases) EXPECT_EQ(Animator::StringToHash(c.text), c.hash) << c.text;
    EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("run"));
}

TEST(AnimatorControllerTest, StatesAreFoundByShortNameOrFullPath) {
    AnimatorController c("c");
    const int base = c.AddLayer("Base Layer");
    const int upper = c.AddLayer("Upper");
    c.AddState(base, {.name = "Run", .length = 0.5f, .loop = true});
    c.AddState(base, {.name = "Blink", .length = 0.0f});
    // State indices count from 0 within each layer, so this "Run" is 0 in Upper although two
    // states were added before it.
    c.AddState(upper, {.name = "Run", .length = 0.5f, .pose = "arms"});
    EXPECT_EQ(c.FindState(base, "Run"), 0);
    EXPECT_EQ(c.FindState(base, "Base Layer.Run"), 0);
    // A full path matches only in its own layer.
    EXPECT_EQ(c.FindState(base, "Upper.Run"), -1);
    EXPECT_EQ(c.FindState(upper, "Upper.Run"), 0);
    EXPECT_EQ(c.FindState(base, "Walk"), -1);
    EXPECT_EQ(c.FindLayer("Upper"), upper);
    const AnimatorController::State& upperRun = c.layer(upper).states[0];
    EXPECT_EQ(upperRun.fullPathHash, Animator::StringToHash("Upper.Run"));
    EXPECT_EQ(upperRun.shortNameHash, Animator::StringToHash("Run"));
    EXPECT_EQ(upperRun.poseHash, Animator::StringToHash("arms"));
    // A state without a pose has the hash 0, which readers can take as "none".
    EXPECT_EQ(c.layer(base).states[0].poseHash, 0);
    // A zero length would make normalised time infinite.
    EXPECT_FLOAT_EQ(c.layer(base).states[1].length, AnimatorController::kMinStateLength);
}

TEST(AnimatorControllerTest, TriggersAreCollectedFromTransitionsAndTestedPerState) {
    AnimatorController c;
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "A"});
    c.AddState(l, {.name = "B"});
    c.AddState(l, {.name = "C"});
    c.AddTransition(l, {.from = "A", .to = "B", .trigger = "Go"});
    // With no from, the transition applies from any state.
    c.AddTransition(l, {.to = "C", .trigger = "Stop"});
    c.AddTransition(l, {.from = "B", .to = "A", .trigger = "Go"});
    c.AddTransition(l, {.from = "B", .to = "C", .exitTime = 1.0f});
    // Three transitions name a trigger, but "Go" is shared and counted once.
    EXPECT_EQ(c.triggerCount(), 2);
    EXPECT_EQ(c.triggerName(c.FindTrigger(Animator::StringToHash("Stop"))), "Stop");
    EXPECT_EQ(c.FindTrigger(Animator::StringToHash("Jump")), -1);
    EXPECT_TRUE(c.HandlesTrigger(l, 0, "Go"));
    EXPECT_FALSE(c.HandlesTrigger(l, 2, "Go"));
    EXPECT_TRUE(c.HandlesTrigger(l, 2, "Stop"));  // from any state
    EXPECT_FALSE(c.HandlesTrigger(l, 0, "Jump"));
    // Only B's own transitions are listed here; the one to C from any state would make three.
    ASSERT_EQ(c.layer(l).states[1].transitions.size(), 2u);
    EXPECT_TRUE(c.layer(l).states[1].transitions[1].hasExitTime);
    // A transition that waits for its exit time alone has trigger -1.
    EXPECT_EQ(c.layer(l).states[1].transitions[1].trigger, -1);
}

TEST(AnimatorControllerTest, SetUpFaultsThrowWhenBuilt) {
    const std::function<void(AnimatorController&, int)> faults[] = {
        [](AnimatorController& c, int l) {
            c.AddTransition(l, {.from = "A", .to = "Nowhere", .trigger = "Go"});
        },
        [](AnimatorController& c, int l) {
            c.AddTransition(l, {.from = "Nowhere", .to = "A", .trigger = "Go"});
        },
        [](AnimatorController& c, int l) {
            c.AddTransition(l, {.from = "A", .to = "A"});
        },  // would fire forever
        [](AnimatorController& c, int l) { c.AddState(l, {.name = "A"}); },
        [](AnimatorController& c, int l) { c.SetDefaultState(l, "Nowhere"); },
        [](AnimatorController& c, int) { c.AddState(7, {.name = "B"}); },
        [](AnimatorController& c, int) {
            // The base layer already exists, so adding kMaxLayers more goes one over the limit on
            // the last pass.
            for (int i = 0; i < AnimatorController::kMaxLayers; ++i) c.AddLayer("L" + std::to_string(i));
        },
        [](AnimatorController& c, int l) {
            // The bound is inclusive to reach one trigger too many, and the names differ because a
            // repeated name would take no new slot.
            for (int i = 0; i <= AnimatorController::kMaxTriggers; ++i) {
                c.AddTransition(l, {.to = "A", .trigger = "t" + std::to_string(i)});
            }
        },
    };
    for (std::size_t i = 0; i < std::size(faults); ++i) {
        AnimatorController c;
        // The valid set-up stays outside EXPECT_THROW, so an exception from it can't pass for the
        // expected fault. Each case gets a fresh controller, untouched by the one before.
        const int l = c.AddLayer("Base Layer");
        c.AddState(l, {.name = "A"});
        EXPECT_THROW(faults[i](c, l), std::invalid_argument) << "case " << i;
    }
}

}  // namespace
}  // namespace lanehop::test
