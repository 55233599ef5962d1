#include "runner/AnimalPoser.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AnimalPoseSet.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using P = AnimalPoser;

// Poses simple enough to check by hand, keyed by the states' pose names; remembers what it was asked.
class TestPoses final : public AnimalPoseSet {
public:
    void Evaluate(const AnimatorController::State& state, const Moment& m, P::Pose& out) const override {
        asked = m.t;
        askedSeconds = m.seconds;
        askedFit = m.fit;
        if (state.pose == "lean") out.turn[P::kBody] = Quat::Euler(60.0f + 30.0f * m.t, 0.0f, 0.0f);
        if (state.pose == "wave") out.turn[P::kArmR] = Quat::Euler(-150.0f, 0.0f, 40.0f * m.t);
        if (state.pose == "squash") out.stretch = 0.64f;
        if (state.pose == "shrink") out.scale = 0.5f;
    }
    void Curl(const Moment& m, P::Pose&) const override {
        ++curls;
        curlFit = m.fit;
    }
    // Each crash ends a little lower, so the lift that puts it back on the ground tells them apart.
    void Lying(int lie, const Moment& m, P::Pose& out) const override {
        lyingT = m.t;
        lyingFitDone = m.fit && m.fit->done;
        out.root.y = -0.1f * static_cast<float>(lie + 1);
    }

    mutable float asked = -1.0f;
    mutable float askedSeconds = -1.0f;
    mutable const P::Measures* askedFit = nullptr;
    mutable int curls = 0;
    mutable const P::Measures* curlFit = nullptr;
    mutable float lyingT = -1.0f;
    mutable bool lyingFitDone = false;
};

// A blocky figure: body pivot at the hips (0.5 up), head on the body, legs reaching the ground.
class AnimalPoserTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AnimatorSystem::Install();
        controller.AddLayer("Base Layer");
        controller.AddState(0, {.name = "Stand", .length = 1.0f, .loop = true, .pose = "stand"});
        controller.AddState(0, {.name = "Lean", .length = 1.0f, .pose = "lean"});
        controller.AddState(0, {.name = "Wave", .length = 0.5f, .loop = true, .pose = "wave"});
        controller.AddState(0, {.name = "Squash", .pose = "squash"});
        controller.AddState(0, {.name = "Shrink", .pose = "shrink"});
        controller.AddTransition(0, {.to = "Lean", .trigger = "Lean"});
        controller.AddTransition(0, {.to = "Stand", .trigger = "Stand"});
        controller.AddTransition(0, {.from = "Stand", .to = "Wave", .trigger = "Wave", .duration = 0.4f});
    }

    static P::Rig TestRig() {
        P::Rig rig;
        auto& j = rig.joints;
        j[P::kBody] = {-1, Vector3(0.0f, 0.5f, 0.0f)};
        j[P::kHead] = {P::kBody, Vector3(0.0f, 0.6f, 0.0f)};
        j[P::kEarL] = {P::kHead, Vector3(-0.1f, 0.5f, 0.0f)};
        j[P::kEarR] = {P::kHead, Vector3(0.1f, 0.5f, 0.0f)};
        j[P::kArmL] = {P::kBody, Vector3(-0.35f, 0.5f, 0.0f)};
        j[P::kArmR] = {P::kBody, Vector3(0.35f, 0.5f, 0.0f)};
        j[P::kLegL] = {P::kBody, Vector3(-0.15f, 0.0f, 0.0f)};
        j[P::kLegR] = {P::kBody, Vector3(0.15f, 0.0f, 0.0f)};
        j[P::kTail] = {P::kBody, Vector3(0.0f, 0.1f, -0.3f)};
        j[P::kJetPackMount] = {P::kBody, Vector3(0.0f, 0.3f, -0.3f)};
        j[P::kHandR] = {P::kArmR, Vector3(0.0f, -0.4f, 0.0f)};
        j[P::kHeadTop] = {P::kHead, Vector3(0.0f, 0.5f, 0.0f)};
        return rig;
    }
    static std::shared_ptr<Mesh> Block(const Vector3& size, const Vector3& centre) {
        std::shared_ptr<Mesh> m = Mesh::Box(size);
        for (MeshVertex& v : m->vertices) v.position += centre;
        m->MarkModified();
        return m;
    }
    // Builds the figure; meshes = false leaves every part undrawn.
    GameObject& Build(bool meshes = true) {
        GameObject* model = GameObject::Create("Model");
        auto material = std::make_shared<Material>(Colors::white);
        for (int i = 0; i < P::kPartCount; ++i) {
            GameObject* part = GameObject::Create(std::string(P::kPartNames[i]), &model->transform());
            std::shared_ptr<Mesh> mesh;
            if (i == P::kBody) mesh = Block(Vector3(0.6f, 0.6f, 0.4f), Vector3(0.0f, 0.3f, 0.0f));
            if (i == P::kHead) mesh = Block(Vector3(0.5f), Vector3(0.0f, 0.25f, 0.0f));
            if (i == P::kLegL || i == P::kLegR)
                mesh = Block(Vector3(0.1f, 0.5f, 0.1f), Vector3(0.0f, -0.25f, 0.0f));
            if (meshes && mesh) part->AddComponent<MeshRenderer>(mesh, material);
        }
        model->AddComponent<AnimalPoser>(Animal::Cat, TestRig(), poses);
        return *model;
    }
    const AnimatorController::State& State(std::string_view name) const {
        return controller.layer(0).states.at(static_cast<std::size_t>(controller.FindState(0, name)));
    }
    Animator& AddAnimator(GameObject& model) {
        Animator& animator = model.AddComponent<Animator>();
        animator.controller = &controller;
        return animator;
    }
    static const Transform& Part(const GameObject& model, int part) {
        return *model.transform().Find(P::kPartNames[part]);
    }
    static void ShowAtOnce(P& poser, const AnimatorController::State& state, float normalizedTime) {
        const float fade = poser.crossFadeSeconds;
        poser.crossFadeSeconds = 0.0f;
        poser.ShowState(state, normalizedTime);
        poser.crossFadeSeconds = fade;
    }
    static void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
        EXPECT_LT(glm::length(got - want), 1e-5f)
            << what << " at (" << got.x << ", " << got.y << ", " << got.z << ")";
    }

    TestPoses poses;
    AnimatorController controller{"Test"};
};

// Each part hangs on its parent: the head and the mount ride on the leaning body, the hand on the arm.
TEST_F(AnimalPoserTest, ChainsEveryPartOnItsParent) {
    GameObject& model = Build();
    P& poser = *model.GetComponent<P>();
    ExpectNear(Part(model, P::kHead).localPosition(), Vector3(0.0f, 1.1f, 0.0f), "head at rest");
    ExpectNear(Part(model, P::kHandR).localPosition(), Vector3(0.35f, 0.6f, 0.0f), "hand at rest");

    ShowAtOnce(poser, State("Lean"), 1.0f);  // the body pitched a quarter turn
    const Transform& body = Part(model, P::kBody);
    EXPECT_LT(Quat::Angle(body.localRotation(), Quat::Euler(90.0f, 0.0f, 0.0f)), 0.01f);
    for (int part : {P::kHead, P::kArmR, P::kJetPackMount, P::kTail}) {
        SCOPED_TRACE(P::kPartNames[part]);
        const Vector3 offset = TestRig().joints[part].offset;
        ExpectNear(Part(model, part).localPosition(), body.localPosition() + body.localRotation() * offset,
                   "position");
        EXPECT_LT(Quat::Angle(Part(model, part).localRotation(), body.localRotation()), 0.01f);
    }
    EXPECT_LT(Quat::Angle(Part(model, P::kHeadTop).localRotation(), body.localRotation()), 0.01f)
        << "a grandchild turns with the body too";

    ShowAtOnce(poser, State("Wave"), 0.0f);
    const Transform& arm = Part(model, P::kArmR);
    ExpectNear(Part(model, P::kHandR).localPosition(),
               arm.localPosition() + arm.localRotation() * Vector3(0.0f, -0.4f, 0.0f),
               "hand on the raised arm");
    EXPECT_GT(Part(model, P::kHandR).localPosition().y, arm.localPosition().y) << "the arm is up";
}

// Stretch squashes the body alone, keeping its volume; scale shrinks the whole figure about its feet.
TEST_F(AnimalPoserTest, StretchesTheBodyAndScalesTheFigureAboutItsFeet) {
    GameObject& model = Build();
    P& poser = *model.GetComponent<P>();
    ShowAtOnce(poser, State("Squash"), 0.5f);
    const Vector3 body = Part(model, P::kBody).localScale();
    EXPECT_NEAR(body.y, 0.64f, 1e-5f);
    EXPECT_NEAR(body.x * body.y * body.z, 1.0f, 1e-4f);
    ExpectNear(Part(model, P::kHead).localPosition(), Vector3(0.0f, 0.5f + 0.6f * 0.64f, 0.0f),
               "head on the squashed body");
    ExpectNear(Part(model, P::kHeadTop).localPosition(), Vector3(0.0f, 0.5f + 0.6f * 0.64f + 0.5f, 0.0f),
               "the head itself is not squashed");
    ExpectNear(Part(model, P::kHead).localScale(), Vector3(1.0f), "head scale");

    ShowAtOnce(poser, State("Shrink"), 0.5f);
    ExpectNear(Part(model, P::kHead).localPosition(), Vector3(0.0f, 0.55f, 0.0f),
               "head of the half-size figure");
    ExpectNear(Part(model, P::kLegL).localPosition(), Vector3(-0.075f, 0.25f, 0.0f),
               "hip of the half-size figure");
    for (int part = 0; part < P::kPartCount; ++part)
        ExpectNear(Part(model, part).localScale(), Vector3(0.5f), P::kPartNames[part].data());
}

// The pose set gets the state's progress (wrapped for loops, held at the end otherwise), the seconds
// since the state began at its speed, and the measures.
TEST_F(AnimalPoserTest, HandsThePoseSetTheStatesProgressAndTheMeasures) {
    struct Case {
        const char* what;
        AnimatorController::StateDesc state;
        float normalizedTime, t, seconds;
    };
    const Case cases[] = {
        {"loop wraps", {.name = "A", .length = 0.6f, .loop = true}, 2.25f, 0.25f, 1.35f},
        {"one-shot holds its end", {.name = "B", .length = 1.2f}, 1.5f, 1.0f, 1.8f},
        {"before the start", {.name = "C", .length = 1.0f, .loop = true}, -0.3f, 0.0f, 0.0f},
        {"at double speed", {.name = "D", .length = 1.0f, .speed = 2.0f}, 0.5f, 0.5f, 0.25f},
        {"backwards counts forwards", {.name = "E", .length = 1.0f, .speed = -0.5f}, 0.5f, 0.5f, 1.0f},
        {"at speed 0", {.name = "F", .length = 0.8f, .speed = 0.0f}, 0.5f, 0.5f, 0.4f},
    };
    const P& poser = *Build().GetComponent<P>();
    AnimatorController c("Cases");
    c.AddLayer("Base Layer");
    for (const Case& k : cases) c.AddState(0, k.state);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        poser.Evaluate(c.layer(0).states[i], cases[i].normalizedTime);
        EXPECT_NEAR(poses.asked, cases[i].t, 1e-5f);
        EXPECT_NEAR(poses.askedSeconds, cases[i].seconds, 1e-5f);
        EXPECT_EQ(poses.askedFit, &poser.measures());
    }
}

// Measured once from the meshes: the leg's reach at each pitch, the curled figure's outline for the
// roll, and the lift that sets each crash's last pose on the ground.
TEST_F(AnimalPoserTest, MeasuresTheMeshesInTheSetsPoses) {
    const P& poser = *Build().GetComponent<P>();
    const P::Measures& m = poser.measures();
    ASSERT_TRUE(m.done);
    EXPECT_EQ(poses.curls, 1);
    EXPECT_EQ(poses.curlFit, nullptr) << "nothing is measured yet while curling";

    EXPECT_NEAR(m.LegReach(0.0f), 0.5f, 1e-4f) << "straight down, the whole leg";
    EXPECT_NEAR(m.LegReach(Mathf::PI / 2.0f), 0.05f, 1e-4f) << "straight out, half its depth";
    EXPECT_NEAR(m.LegReach(Mathf::PI), 0.0f, 1e-4f) << "straight up, nothing below the hip";

    // The rest pose curled: feet at 0, head top at 1.6, so it turns about 0.8 up.
    EXPECT_NEAR(m.rollCentre.y, 0.8f, 1e-4f);
    EXPECT_NEAR(m.rollCentre.z, 0.0f, 1e-4f);
    EXPECT_NEAR(m.RollBelow(0.0f), 0.8f, 1e-4f);
    EXPECT_NEAR(m.RollBelow(Mathf::PI / 2.0f), 0.25f, 1e-4f) << "on its side, half the head's depth";
    EXPECT_GE(m.rollSize, 1.6f);

    EXPECT_EQ(poses.lyingT, 1.0f) << "crashes are measured at their end";
    EXPECT_TRUE(poses.lyingFitDone) << "with the feet and the roll already measured";
    EXPECT_NEAR(m.lying[P::Measures::kOnBack], 0.1f, 1e-5f);
    EXPECT_NEAR(m.lying[P::Measures::kFaceDown], 0.2f, 1e-5f);
    EXPECT_NEAR(m.lying[P::Measures::kFlung], 0.3f, 1e-5f);
}

TEST_F(AnimalPoserTest, AFigureWithoutMeshesIsNotMeasured) {
    const P& poser = *Build(false).GetComponent<P>();
    EXPECT_FALSE(poser.measures().done);
    EXPECT_EQ(poses.lyingT, -1.0f);
}

// Driven by the real animator and frame loop: an animator added after the build is followed, and a
// state switch fades in over the poser's own cross-fade instead of jumping.
TEST_F(AnimalPoserTest, FollowsTheAnimatorAndFadesIntoNewStates) {
    GameObject& model = Build();
    P& poser = *model.GetComponent<P>();
    Animator& animator = AddAnimator(model);  // added after the build, as a scene may
    Frames(3);
    const Transform& body = Part(model, P::kBody);
    EXPECT_LT(Quat::Angle(body.localRotation(), Quat::identity), 0.01f) << "standing";
    animator.SetTrigger("Lean");
    Frames(1);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Lean"));
    EXPECT_LT(Quat::Angle(body.localRotation(), Quat::identity), 30.0f) << "the first frame is still close";
    Frames(4);  // past the 0.1 s fade
    const float t = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_LT(Quat::Angle(body.localRotation(), poser.Evaluate(State("Lean"), t).turn[P::kBody]), 1e-3f)
        << "after the fade the lean shows as it is";

    poser.crossFadeSeconds = 0.0f;
    animator.SetTrigger("Stand");
    Frames(1);
    EXPECT_LT(Quat::Angle(body.localRotation(), Quat::identity), 1e-3f) << "no fade: at once";
}

// During the animator's own cross-fade the pose is the blend of both states by the animator's weight.
TEST_F(AnimalPoserTest, BlendsByTheAnimatorsWeightDuringItsCrossFade) {
    GameObject& model = Build();
    P& poser = *model.GetComponent<P>();
    poser.crossFadeSeconds = 0.0f;
    Animator& animator = AddAnimator(model);
    Frames(2);
    animator.SetTrigger("Wave");
    Frames(5);
    const Animator::LayerPose layer = animator.GetLayerPose(0);
    ASSERT_NE(layer.previous, nullptr);
    ASSERT_GT(layer.weight, 0.1f);
    ASSERT_LT(layer.weight, 0.9f);
    const Quaternion from = poser.Evaluate(*layer.previous, layer.previousNormalizedTime).turn[P::kArmR];
    const Quaternion to = poser.Evaluate(*layer.current, layer.currentNormalizedTime).turn[P::kArmR];
    EXPECT_LT(Quat::Angle(Part(model, P::kArmR).localRotation(), Quat::Slerp(from, to, layer.weight)), 1e-3f);
    EXPECT_GT(Quat::Angle(from, to), 90.0f) << "the two states are far apart";
}

// The same animator time gives the same pose at 30 or 60 frames a second.
TEST_F(AnimalPoserTest, PoseDependsOnAnimatorTimeNotFrameRate) {
    Quaternion at[2];
    const double steps[2] = {1.0 / 30.0, 1.0 / 60.0};
    for (int k = 0; k < 2; ++k) {
        ResetEngine();
        AnimatorSystem::Install();
        GameObject& model = Build();
        Animator& animator = AddAnimator(model);
        // A trigger switches at the end of the frame it is seen in, whatever that frame's length.
        Frames(1 + static_cast<int>(std::lround(0.4 / steps[k])), steps[k]);
        animator.SetTrigger("Lean");
        Frames(1 + static_cast<int>(std::lround(0.06 / steps[k])), steps[k]);  // inside the fade
        ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Lean"));
        at[k] = Part(model, P::kBody).localRotation();
    }
    EXPECT_GT(Quat::Angle(at[0], Quat::identity), 10.0f);
    EXPECT_LT(Quat::Angle(at[0], at[1]), 0.5f);
}

// Destroyed, the poser lets go of the animator's hook, unless another driver has taken it since.
TEST_F(AnimalPoserTest, LetsGoOfTheAnimatorWhenDestroyed) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken by another driver" : "still the poser's");
        ResetEngine();
        AnimatorSystem::Install();
        GameObject& model = Build();
        Animator& animator = AddAnimator(model);
        Frames(1);
        ASSERT_TRUE(animator.onPoseUpdate);
        int calls = 0;
        if (taken) animator.onPoseUpdate = [&calls](Animator&) { ++calls; };
        Object::Destroy(model.GetComponent<P>());
        Frames(1);
        EXPECT_EQ(static_cast<bool>(animator.onPoseUpdate), taken);
        if (taken) {
            Frames(1);
            EXPECT_GT(calls, 0);
        }
    }
}

}  // namespace
}  // namespace lanehop::test
