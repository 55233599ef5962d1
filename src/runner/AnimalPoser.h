// AnimalPoser: poses an animal model's parts from its Animator. After every animator update it reads
// layer 0's pose name and normalised time, evaluates that pose (blending with the state before by the
// animator's weight) and places the parts; state switches are smoothed by a short own cross-fade, since
// the runner's controller switches at once. The parts are direct children of the model; the poser
// chains them itself (head on body, ears on head...), so a pose is a few joint rotations. What each
// state looks like comes from an AnimalPoseSet.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "runner/Animal.h"

namespace lanehop {

class AnimalPoseSet;
class Transform;

class AnimalPoser final : public Component {
public:
    // Parents come before their children.
    enum Part : int {
        kBody,
        kHead,
        kEarL,
        kEarR,
        kArmL,
        kArmR,
        kLegL,
        kLegR,
        kTail,
        kJetPackMount,
        kHandR,
        kHeadTop,
        kPartCount
    };
    static constexpr int kJointCount = kTail + 1;  // the parts a pose turns; the rest are attachment points
    static constexpr std::array<std::string_view, kPartCount> kPartNames = {
        "Body", "Head", "EarL", "EarR",         "ArmL",  "ArmR",
        "LegL", "LegR", "Tail", "JetPackMount", "HandR", "HeadTop"};

    // Where each part hangs on its parent when standing still.
    struct Joint {
        int parent = -1;  // -1: the model itself
        Vector3 offset{0.0f};
        Quaternion rest{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Rig {
        std::array<Joint, kPartCount> joints{};
        float bodyCentre = 0.3f;  // hip pivot to the middle of the body, along the body's up
        float bodyDepth = 0.3f;   // belly to back half-thickness, for lying on the ground
    };

    // One evaluated pose: joint turns on top of the rest pose.
    struct Pose {
        Pose() { turn.fill(Quaternion(1.0f, 0.0f, 0.0f, 0.0f)); }
        Vector3 root{0.0f};    // body pivot moved from its rest place, model space
        float stretch = 1.0f;  // body squash and stretch along its own up axis, volume kept
        float scale = 1.0f;    // the whole figure, about the feet
        std::array<Quaternion, kJointCount> turn;
    };

    // Taken once from the meshes on the parts, so poses meet the ground whatever the proportions.
    struct Measures {
        static constexpr int kSteps = 36;  // samples over a full turn
        // The crashes' final lying poses.
        enum Lie : int { kOnBack, kFaceDown, kFlung, kLieCount };
        bool done = false;
        // The curled figure of the roll: the point it spins about, the most it spans at any angle of
        // the turn, and how far its lowest point hangs below that point at each angle.
        Vector3 rollCentre{0.0f};
        float rollSize = 0.0f;
        std::array<float, kSteps> rollBelow{};
        // How far a leg reaches below its hip when pitched by each angle from -180 degrees.
        std::array<float, kSteps> legReach{};
        // Lift that sets each crash's final lying pose on the ground.
        std::array<float, kLieCount> lying{};

        // The tables at any angle in radians, between their samples.
        float RollBelow(float radians) const;
        float LegReach(float radians) const;
    };

    // Where every part sits for a pose, in model space before the overall scale.
    struct Chain {
        std::array<Vector3, kPartCount> pos{};
        std::array<Quaternion, kPartCount> rot{};
        Vector3 bodyScale{1.0f};
    };
    // Hangs each part on its parent's pose.
    static void ChainUp(const Rig& rig, const Pose& pose, Chain& out);
    // Eases 0..1 in and out; the cross-fade and the poses share the curve.
    static float Smooth(float x);

    // Without a pose set the parts stay at rest.
    AnimalPoser();
    // The set must outlive the poser (the game's sets are built once and kept).
    AnimalPoser(Animal animal, const Rig& rig, const AnimalPoseSet& poses);

    // Seconds of the own cross-fade into a new state; 0 switches at once.
    float crossFadeSeconds = 0.1f;

    Animal animal() const { return animal_; }
    const Rig& rig() const { return rig_; }
    const Measures& measures() const { return measures_; }

    // Poses the parts for the animator's current layer-0 pose (what the animator's callback calls).
    void Apply(const Animator& animator);
    // Shows one state's pose at a normalised time, cross-fading like a state switch would.
    void ShowState(const AnimatorController::State& state, float normalizedTime);
    // The pose a state gives at a normalised time, without touching the parts.
    Pose Evaluate(const AnimatorController::State& state, float normalizedTime) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // What the animator calls; small enough to live inside the std::function without an allocation.
    struct PoseHook {
        AnimalPoser* poser = nullptr;
        void operator()(Animator& animator) const;
    };

    void FindParts();
    void Subscribe();
    void Show(const Pose& target, const AnimatorController::State* state, float normalizedTime);
    void Place(const Pose& pose);
    void Measure();
    void MeasureRoll(const std::vector<Vector2>& side);
    void MeasureLegs();
    void MeasureLying();
    template <class Visit>
    void ForEachVertex(const Pose& pose, int onlyPart, Visit&& visit) const;

    Animal animal_ = Animal::Bunny;
    Rig rig_;
    const AnimalPoseSet* poses_ = nullptr;
    std::array<Handle<Transform>, kPartCount> parts_{};
    Measures measures_;
    Handle<Animator> animator_;
    bool subscribed_ = false;
    // The own cross-fade: the pose last shown, frozen when the state changes.
    const AnimatorController::State* shownState_ = nullptr;
    float shownTime_ = 0.0f;
    Pose last_;
    Pose fadeFrom_;
    bool fading_ = false;
    bool hasLast_ = false;
};

}  // namespace lanehop
