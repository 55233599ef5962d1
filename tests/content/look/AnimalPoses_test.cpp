/*
 * Puts the animals into poses at chosen points of normalised time and measures the result. Show
 * applies a state at once, Capture copies the parts' local transforms so that two poses can be
 * compared, and ExtentOf gives the real size in the world. A pose stays on the model until the
 * next Show, so a snapshot has to be taken before moving on. Most states come from
 * RunnerAnimatorController; the fallback test makes its own controller and compares evaluated
 * poses without showing them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AnimalPoser.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr Animal kAnimals[] = {Animal::Bunny, Animal::Cat, Animal::Bear};

// Starts inside out, so the first vertex sets both corners. With no vertices it stays that way,
// with min above max.
struct Extent {
    Vector3 min{1e9f};
    Vector3 max{-1e9f};
};

class AnimalPosesTest : public EngineFixture {
protected:
    GameObject& Build(Animal animal) {
        GameObject* model = GameObject::Create("Model");
        Animals::BuildModel(*model, animal);
        return *model;
    }
    // Dereferences without a check, so the model must have been through BuildModel, which adds the
    // poser.
    static AnimalPoser& PoserOf(GameObject& model) { return *model.GetComponent<AnimalPoser>(); }
    // A negative index from FindState becomes a huge size_t in the cast, and at() then throws
    // instead of reading outside the list.
    static const AnimatorController::State& StateNamed(std::string_view name) {
        const AnimatorController& c = RunnerAnimatorController();
        return c.layer(0).states.at(static_cast<std::size_t>(c.FindState(0, name)));
    }
    // Shows a state's pose at once, with no fade from what came before.
    static void Show(GameObject& model, std::string_view state, float normalizedTime) {
        // The fade time is put back afterwards, so the poser keeps its own setting between calls.
        AnimalPoser& poser = PoserOf(model);
        const float fade = poser.crossFadeSeconds;
        poser.crossFadeSeconds = 0.0f;
        poser.ShowState(StateNamed(state), normalizedTime);
        poser.crossFadeSeconds = fade;
    }
    // The model's true extent from its vertices (renderer boxes grow loose when parts turn).
    static Extent ExtentOf(const GameObject& model) {
        std::vector<MeshRenderer*> renderers;
        model.GetComponentsInChildren(renderers);
        Extent e;
        for (const MeshRenderer* r : renderers) {
            const Matrix4x4& m = r->transform().localToWorldMatrix();
            for (const MeshVertex& v : r->mesh->vertices) {
                // The w of 1 makes the matrix apply its translation as well as its turn. A vertex
                // at local y 0.5 on an unturned, unscaled part at y 1 comes out at 1.5.
                const Vector3 p(m * Vector4(v.position, 1.0f));
                e.min = glm::min(e.min, p);
                e.max = glm::max(e.max, p);
            }
        }
        return e;
    }
    static float Angle(const Transform& t, const Quaternion& q) { return Quat::Angle(t.localRotation(), q); }
    // Largest difference between two captured poses of the parts.
    struct Snapshot {
        // Entry i of both lists belongs to child i of the model. The values are local, so where
        // the model itself stands does not matter.
        std::vector<Vector3> pos;
        std::vector<Quaternion> rot;
    };
    static Snapshot Capture(const GameObject& model) {
        Snapshot s;
        for (std::size_t i = 0; i < model.transform().childCount(); ++i) {
            s.pos.push_back(model.transform().GetChild(i)->localPosition());
            s.rot.push_back(model.transform().GetChild(i)->localRotation());
        }
        return s;
    }
    // Largest turn between matching parts, in degrees, not a sum or an average. Entries are paired
    // by index, so both snapshots must come from models with the same children in the same order;
    // b is read up to the length of a.
    static float MaxAngle(const Snapshot& a, const Snapshot& b) {
        float worst = 0.0f;
        for (std::size_t i = 0; i < a.rot.size(); ++i)
            worst = std::max(worst, Quat::Angle(a.rot[i], b.rot[i]));
        return worst;
    }
    // As MaxAngle, but for the distance between local positions, in world units for an unscaled
    // model.
    static float MaxMove(const Snapshot& a, const Snapshot& b) {
        float worst = 0.0f;
        for (std::size_t i = 0; i < a.pos.size(); ++i)
            worst = std::max(worst, glm::length(a.pos[i] - b.pos[i]));
        return worst;
    }
};

// Loops meet themselves at 1.0, and a stride is not the same half a cycle on.
TEST_F(AnimalPosesTest, LoopsCloseAndTheRunStrideAlternates) {
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        GameObject& model = Build(animal);
        for (const char* state : {"Idle", "Run", "Down", "JetPackFly"}) {
            Show(model, state, 0.0f);
            const Snapshot start = Capture(model);
            Show(model, state, 1.0f);
            // Time wraps from 1.0 to 0.0 in a loop, so any difference between these two poses
            // would show as a jerk once per cycle.
            EXPECT_LT(MaxAngle(start, Capture(model)), 0.1f) << state;
            EXPECT_LT(MaxMove(start, Capture(model)), 1e-4f) << state;
            // 0.37 avoids the half and quarter points, where a regular motion may pass through its
            // starting pose again. A plain sine sway is 0 at both 0 and 0.5, but about 0.73 at
            // 0.37.
            Show(model, state, 0.37f);
            EXPECT_GT(MaxAngle(start, Capture(model)), 2.0f) << state << " moves within its loop";
        }
        Show(model, "Run", 0.0f);
        const Snapshot run0 = Capture(model);
        Show(model, "Run", 0.5f);
        // A run whose period was half the cycle would pass the loop check above, yet both halves
        // would show the same leg leading. This check rules that out.
        EXPECT_GT(MaxAngle(run0, Capture(model)), 20.0f) << "the other knee is up half a stride on";
        Show(model, "Run", 0.25f);
        const float forward = model.transform().Find("LegL")->localEulerAngles().x;
        Show(model, "Run", 0.75f);
        const float back = model.transform().Find("LegL")->localEulerAngles().x;
        // DeltaAngle takes the short way round, which matters because Euler angles can wrap: 325
        // and 35 degrees are 70 apart here, where plain subtraction would say 290.
        EXPECT_GT(std::fabs(Mathf::DeltaAngle(forward, back)), 60.0f) << "the left leg swings across";
    }
}

// Every runner state moves the parts over its length, and every pose stays a proper rotation.
TEST_F(AnimalPosesTest, EveryRunnerStateAnimatesOverItsNormalisedTime) {
    GameObject& model = Build(Animal::Bunny);
    for (const AnimatorController::State& state : RunnerAnimatorController().layer(0).states) {
        SCOPED_TRACE(state.name);
        Show(model, state.name, 0.15f);
        const Snapshot early = Capture(model);
        Show(model, state.name, 0.6f);
        const Snapshot late = Capture(model);
        // Puts turns and moves on one scale: 0.03 units count as much as 3 degrees. A state that
        // turns by 1 degree but moves a part by 0.05 scores 5 and passes.
        EXPECT_GT(std::max(MaxAngle(early, late), MaxMove(early, late) * 100.0f), 3.0f);
        // A quaternion of any other length is not a pure rotation and could distort the part when
        // turned into a matrix.
        for (const Quaternion& q : late.rot) EXPECT_NEAR(glm::length(q), 1.0f, 1e-3f);
        // One test for three values: if a coordinate is infinite or not a number, so is the sum.
        for (const Vector3& p : late.pos) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
    }
}

// The roll capsule is low: the curled ball stays under a unit tall all the way round, on the ground.
TEST_F(AnimalPosesTest, RollAndSlideStayUnderOneUnitTall) {
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        GameObject& model = Build(animal);
        for (const char* state : {"Roll", "Slide"}) {
            // Samples 51 points, both ends included, in steps of 0.02, since the ball could poke
            // up or sink at any angle of its turn.
            for (int i = 0; i <= 50; ++i) {
                Show(model, state, i / 50.0f);
                const Extent e = ExtentOf(model);
                EXPECT_LT(e.max.y, 1.0f) << state << " at " << i / 50.0f;
                EXPECT_GT(e.min.y, -0.05f) << state << " at " << i / 50.0f;
                EXPECT_LT(e.min.y, 0.06f) << state << " touches the ground";
            }
        }
    }
}

// Poses that must sit right against the ground: feet planted while running, flat after a crash.
TEST_F(AnimalPosesTest, FeetStayOnTheGroundAndCrashesEndLyingDown) {
    // The times are normalised, and may go past 1.0 to look at a state after it has played
    // through.
    struct Case {
        const char* state;
        float from, to;
        float maxTop;  // highest point allowed
    };
    // Idle and Run are checked over a full cycle. The crashes start at 1.0, when the fall is over,
    // and go on to 3.0 to show that the animal stays down. Their lower limit of 1.15 would fail a
    // standing animal, whose head alone reaches above 1.6.
    const Case cases[] = {
        {"Idle", 0.0f, 1.0f, 2.4f},       {"Run", 0.0f, 1.0f, 2.4f},        {"CrashBack", 1.0f, 3.0f, 1.15f},
        {"zhuangdao", 1.0f, 3.0f, 1.15f}, {"zhuangfei", 1.0f, 3.0f, 1.15f},
    };
    for (Animal animal : kAnimals) {
        GameObject& model = Build(animal);
        for (const Case& c : cases) {
            for (int i = 0; i <= 20; ++i) {
                // Spreads 21 samples over the range, ends included: from 1 to 3, i = 10 gives 1 +
                // 2 * 10 / 20 = 2.
                const float t = c.from + (c.to - c.from) * i / 20.0f;
                SCOPED_TRACE(std::string(c.state) + " " + std::to_string(static_cast<int>(animal)) + " at " +
                             std::to_string(t));
                Show(model, c.state, t);
                const Extent e = ExtentOf(model);
                EXPECT_GT(e.min.y, -0.06f);
                EXPECT_LT(e.min.y, 0.06f);
                EXPECT_LT(e.max.y, c.maxTop);
            }
        }
    }
}

// Nothing lifts the animal in the dressing room, so its hops leave the ground by themselves; the
// game's jumps leave the lifting to the physics.
TEST_F(AnimalPosesTest, ShowcaseHopsLeaveTheGroundAndRunJumpsDoNot) {
    struct Case {
        const char* state;
        float time;
        bool airborne;
    };
    // Each time is a single sample inside the move. The two hops must have their lowest vertex
    // above 0.1, while the jump has to keep its own below 0.25, which leaves some room for
    // drawn-up legs.
    const Case cases[] = {{"IdleJump", 0.5f, true}, {"Victory", 0.28f, true}, {"Jump", 0.5f, false}};
    for (Animal animal : kAnimals) {
        GameObject& model = Build(animal);
        for (const Case& c : cases) {
            Show(model, c.state, c.time);
            const float lowest = ExtentOf(model).min.y;
            if (c.airborne) {
                EXPECT_GT(lowest, 0.1f) << c.state;
            } else {
                EXPECT_LT(lowest, 0.25f) << c.state;
            }
        }
    }
}

// Attachment points ride on their parts: the hand goes up with the cheer, the mount leans with the flight.
TEST_F(AnimalPosesTest, AttachmentPointsFollowTheirParts) {
    GameObject& model = Build(Animal::Cat);
    Show(model, "Victory", 0.5f);
    // These are the origins of the two parts, not the tops of their meshes, hence the neck in the
    // message.
    EXPECT_GT(model.transform().Find("HandR")->position().y, model.transform().Find("Head")->position().y)
        << "the hand is up above the neck";
    Show(model, "JetPackFly", 0.0f);
    const Transform& mount = *model.transform().Find("JetPackMount");
    const Transform& body = *model.transform().Find("Body");
    EXPECT_LT(mount.position().z, body.position().z);
    EXPECT_GT(Quat::Angle(body.rotation(), Quat::identity), 20.0f) << "leaning into the flight";
    // The mount sits beside the body as a child of the model and does not inherit its turn, so the
    // pose has to carry it along. Anything attached there would otherwise stay upright while the
    // body leans.
    EXPECT_LT(Quat::Angle(mount.rotation(), body.rotation()), 0.1f);
}

// States the poses do not know take the run when they loop and the idle otherwise.
TEST_F(AnimalPosesTest, UnknownStatesFallBackToRunOrIdle) {
    AnimatorController c("Other");
    const int l = c.AddLayer("Base Layer");
    // States are numbered in the order they are added, and the cases below rely on it: 0 is the
    // looping Swim, 1 is Wave, which does not loop and also names a pose of its own.
    c.AddState(l, {.name = "Swim", .length = 0.6f, .loop = true});
    c.AddState(l, {.name = "Wave", .length = 1.0f, .pose = "wave"});
    GameObject& model = Build(Animal::Cat);
    const AnimalPoser& poser = PoserOf(model);
    struct Case {
        int state;
        const char* like;
    };
    for (const Case& k : {Case{0, "Run"}, Case{1, "Idle"}}) {
        const AnimalPoser::Pose got = poser.Evaluate(c.layer(l).states[k.state], 0.3f);
        const AnimalPoser::Pose want = poser.Evaluate(StateNamed(k.like), 0.3f);
        for (int j = 0; j < AnimalPoser::kJointCount; ++j) {
            // Compares the joints' turns and nothing else in the pose. The time of 0.3 is the same
            // on both sides, so the fallback has to follow the other state's motion and not just
            // its first pose.
            EXPECT_LT(Quat::Angle(got.turn[j], want.turn[j]), 0.1f) << k.like << " joint " << j;
        }
    }
}

}  // namespace
}  // namespace lanehop::test
