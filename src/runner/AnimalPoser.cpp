/*
 * Turns an animator's state and time into transforms on the model's parts. At wake-up it finds the
 * parts by name, measures their meshes into tables and hooks the animator's pose callback. Each
 * callback evaluates the current state, blends it with the layer's previous one, cross-fades from
 * the last pose shown and writes the result to the parts. The pose set decides what a state looks
 * like and can read the measured tables, so measuring has to follow the finding of the parts.
 */
#include "runner/AnimalPoser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AnimalPoseSet.h"

namespace lanehop {

namespace {

using Pose = AnimalPoser::Pose;
using Measures = AnimalPoser::Measures;

constexpr float kTau = 2.0f * Mathf::PI;

// A sampled quantity over a full turn, from -180 degrees, at an angle in radians.
float Sampled(const std::array<float, Measures::kSteps>& table, float radians) {
    // Half a turn is added so that -180 degrees falls on slot 0: +90 degrees lands three quarters
    // of the way through the table. The next line wraps angles outside one turn.
    float step = (radians / kTau + 0.5f) * Measures::kSteps;
    step -= std::floor(step / Measures::kSteps) * Measures::kSteps;
    // Rounding can leave step equal to kSteps for an angle just below -180 degrees; the modulo
    // brings that back to slot 0.
    const int i = static_cast<int>(step) % Measures::kSteps;
    const float f = step - std::floor(step);
    return table[i] * (1.0f - f) + table[(i + 1) % Measures::kSteps] * f;
}

Pose Blend(const Pose& a, const Pose& b, float w) {
    Pose out;
    out.root = a.root + (b.root - a.root) * w;
    out.stretch = a.stretch + (b.stretch - a.stretch) * w;
    out.scale = a.scale + (b.scale - a.scale) * w;
    for (int j = 0; j < AnimalPoser::kJointCount; ++j) out.turn[j] = Quat::Slerp(a.turn[j], b.turn[j], w);
    return out;
}

// Converts normalised time to seconds of play: 0.5 through a 2 s state at speed 4 is 0.25 s. The
// sign of the speed is ignored, and a speed near zero counts as 1 to avoid dividing by it.
float SecondsIn(const AnimatorController::State& state, float normalizedTime) {
    const float speed = std::fabs(state.speed) > 1e-6f ? std::fabs(state.speed) : 1.0f;
    return std::max(normalizedTime, 0.0f) * state.length / speed;
}

}  // namespace

float AnimalPoser::Measures::RollBelow(float radians) const {
    return Sampled(rollBelow, radians);
}

float AnimalPoser::Measures::LegReach(float radians) const {
    return Sampled(legReach, radians);
}

// Runs once through the parts in index order, so a parent must come before its children in the
// rig. Parts from kJointCount on have no turn of their own and just follow their parent. The
// pose's scale is not applied here; Place does that.
void AnimalPoser::ChainUp(const Rig& rig, const Pose& pose, Chain& out) {
    // Stretching by s narrows the other two axes by 1/sqrt(s), which keeps the volume: s = 4 gives
    // 0.5 x 4 x 0.5 = 1. The floor of 0.05 keeps the root and the division finite.
    const float s = std::max(pose.stretch, 0.05f);
    out.bodyScale = Vector3(1.0f / std::sqrt(s), s, 1.0f / std::sqrt(s));
    for (int i = 0; i < kPartCount; ++i) {
        const Joint& j = rig.joints[i];
        const Quaternion turn = i < kJointCount ? pose.turn[i] : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        if (j.parent < 0) {
            out.pos[i] = j.offset + pose.root;
            out.rot[i] = j.rest * turn;
            continue;
        }
        // Joints hung on the body move with its stretch so they stay attached, while their own
        // size is unaffected.
        const Vector3 offset = j.parent == kBody ? j.offset * out.bodyScale : j.offset;
        out.pos[i] = out.pos[j.parent] + out.rot[j.parent] * offset;
        out.rot[i] = out.rot[j.parent] * j.rest * turn;
    }
}

float AnimalPoser::Smooth(float x) {
    x = Mathf::Clamp01(x);
    return x * x * (3.0f - 2.0f * x);
}

// A disabled or inactive poser leaves the parts as they are, though its hook stays installed.
void AnimalPoser::PoseHook::operator()(Animator& animator) const {
    if (poser->isActiveAndEnabled()) poser->Apply(animator);
}

AnimalPoser::AnimalPoser() = default;

AnimalPoser::AnimalPoser(Animal animal, const Rig& rig, const AnimalPoseSet& poses)
    : animal_(animal), rig_(rig), poses_(&poses) {}

void AnimalPoser::Awake() {
    FindParts();
    Measure();
    // Shows the rest pose until the animator's first callback.
    Place(Pose());
    Subscribe();
}

void AnimalPoser::Start() {
    Subscribe();
}

void AnimalPoser::LateUpdate() {
    // The animator may be added after the model is built.
    if (!subscribed_ || !animator_) {
        // Subscribe returns early while this flag is set, so it must be cleared before a lost
        // animator can be replaced.
        subscribed_ = false;
        Subscribe();
    }
}

void AnimalPoser::OnDestroy() {
    Animator* a = animator_.get();
    // The target is null unless the callback is a PoseHook, so a callback installed by someone
    // else is left alone. This poser's own hook must go, or the animator would call a destroyed
    // object.
    const PoseHook* hook = a ? a->onPoseUpdate.target<PoseHook>() : nullptr;
    if (hook && hook->poser == this) a->onPoseUpdate = nullptr;
    subscribed_ = false;
}

void AnimalPoser::FindParts() {
    for (int i = 0; i < kPartCount; ++i) parts_[i] = transform().Find(kPartNames[i]);
}

void AnimalPoser::Subscribe() {
    if (subscribed_) return;
    Animator* a = GetComponent<Animator>();
    if (!a) return;
    animator_ = a;
    a->onPoseUpdate = PoseHook{this};
    subscribed_ = true;
}

AnimalPoser::Pose AnimalPoser::Evaluate(const AnimatorController::State& state, float normalizedTime) const {
    const float nt = std::max(normalizedTime, 0.0f);
    // A loop keeps only the fraction, so 2.3 becomes 0.3, while other states hold at 1. The
    // seconds come from the unwrapped time and keep growing from one loop to the next.
    const float t = state.loop ? nt - std::floor(nt) : std::min(nt, 1.0f);
    Pose p;
    if (poses_) poses_->Evaluate(state, AnimalPoseSet::Moment{rig_, t, SecondsIn(state, nt), &measures_}, p);
    return p;
}

void AnimalPoser::Apply(const Animator& animator) {
    const Animator::LayerPose layer = animator.GetLayerPose(0);
    if (!layer.current) return;
    Pose target = Evaluate(*layer.current, layer.currentNormalizedTime);
    if (layer.previous && layer.weight < 1.0f) {
        target = Blend(Evaluate(*layer.previous, layer.previousNormalizedTime), target, layer.weight);
    }
    Show(target, layer.current, layer.currentNormalizedTime);
}

void AnimalPoser::ShowState(const AnimatorController::State& state, float normalizedTime) {
    Show(Evaluate(state, normalizedTime), &state, normalizedTime);
}

void AnimalPoser::Show(const Pose& target, const AnimatorController::State* state, float normalizedTime) {
    // A new state, or the same one started again, fades from whatever was on screen.
    const bool switched = state != shownState_ || normalizedTime + 1e-4f < shownTime_;
    if (switched && hasLast_ && crossFadeSeconds > 0.0f) {
        // last_ may itself be halfway through a fade, so an interrupted fade carries on from what
        // was shown without a jump.
        fadeFrom_ = last_;
        fading_ = true;
    }
    shownState_ = state;
    shownTime_ = normalizedTime;
    float w = 1.0f;
    if (fading_) {
        // The weight follows the state's own elapsed time, not a separate timer: 0.05 s into a 0.2
        // s fade gives Smooth(0.25), about 0.16. A state first shown later than crossFadeSeconds
        // appears at once.
        w = crossFadeSeconds > 0.0f ? Smooth(SecondsIn(*state, normalizedTime) / crossFadeSeconds) : 1.0f;
        if (w >= 1.0f) fading_ = false;
    }
    last_ = fading_ ? Blend(fadeFrom_, target, w) : target;
    hasLast_ = true;
    Place(last_);
}

void AnimalPoser::Place(const Pose& pose) {
    Chain chain;
    ChainUp(rig_, pose, chain);
    for (int i = 0; i < kPartCount; ++i) {
        Transform* t = parts_[i].get();
        if (!t) continue;
        // Positions and sizes are both multiplied by the pose's scale, so the whole figure grows
        // or shrinks about the model's origin.
        t->SetLocalPosition(chain.pos[i] * pose.scale);
        t->SetLocalRotation(chain.rot[i]);
        t->SetLocalScale(i == kBody ? chain.bodyScale * pose.scale : Vector3(pose.scale));
    }
}

// Every vertex of the parts' meshes, in model space, for a pose at scale 1.
template <class Visit>
void AnimalPoser::ForEachVertex(const Pose& pose, int onlyPart, Visit&& visit) const {
    Chain chain;
    ChainUp(rig_, pose, chain);
    for (int i = 0; i < kPartCount; ++i) {
        // A negative onlyPart visits all the parts.
        if (onlyPart >= 0 && i != onlyPart) continue;
        const Transform* t = parts_[i].get();
        const MeshRenderer* r = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
        if (!r || !r->mesh) continue;
        const Vector3 scale = i == kBody ? chain.bodyScale : Vector3(1.0f);
        for (const MeshVertex& v : r->mesh->vertices)
            visit(chain.pos[i] + chain.rot[i] * (v.position * scale));
    }
}

// Once, at start-up: the sizes the roll, the planted feet and the crashes need.
void AnimalPoser::Measure() {
    measures_ = Measures{};
    if (!poses_) return;
    Pose curl;
    // No measures are passed with this moment, because the curled pose is what they are built
    // from.
    poses_->Curl(AnimalPoseSet::Moment{rig_}, curl);
    std::vector<Vector2> side;  // (y, z) of the curled figure
    ForEachVertex(curl, -1, [&](const Vector3& p) { side.emplace_back(p.y, p.z); });
    if (side.empty()) return;
    MeasureRoll(side);
    MeasureLegs();
    // Set before MeasureLying, whose poses receive these measures and may use the finished roll
    // and leg tables.
    measures_.done = true;
    MeasureLying();
}

void AnimalPoser::MeasureLegs() {
    const Vector3 hip = rig_.joints[kBody].offset + rig_.joints[kLegL].offset;
    std::vector<Vector2> leg;  // (y, z) from the hip
    ForEachVertex(Pose(), kLegL, [&](const Vector3& p) { leg.emplace_back(p.y - hip.y, p.z - hip.z); });
    for (int k = 0; k < Measures::kSteps; ++k) {
        const float a = -Mathf::PI + kTau * static_cast<float>(k) / Measures::kSteps;
        float reach = 0.0f;
        // Here p.x is the height and p.y the depth, so the bracket is the vertex's height after
        // turning by a, and its negative is how far it hangs below the hip. At a = 0 a vertex 0.4
        // below the hip gives 0.4.
        for (const Vector2& p : leg) reach = std::max(reach, -(p.x * std::cos(a) - p.y * std::sin(a)));
        measures_.legReach[k] = reach;
    }
}

// Each crash ends lying still; whatever part hangs lowest there is set on the ground.
void AnimalPoser::MeasureLying() {
    for (int i = 0; i < Measures::kLieCount; ++i) {
        Pose lying;
        poses_->Lying(i, AnimalPoseSet::Moment{rig_, 1.0f, 0.0f, &measures_}, lying);
        float lowest = 1e9f;
        ForEachVertex(lying, -1, [&](const Vector3& p) { lowest = std::min(lowest, p.y); });
        // This is the lift that brings the lowest vertex to y = 0: a lowest point of -0.3 gives
        // 0.3.
        measures_.lying[static_cast<std::size_t>(i)] = -lowest;
    }
}

// The curled figure turns about the middle of its side view; at each angle its lowest point sets how
// high that middle rides.
void AnimalPoser::MeasureRoll(const std::vector<Vector2>& side) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (const Vector2& p : side) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector2 mid = (lo + hi) * 0.5f;
    // The side view stores (y, z) as (x, y), hence the shift of components.
    measures_.rollCentre = Vector3(0.0f, mid.x, mid.y);
    for (int k = 0; k < Measures::kSteps; ++k) {
        // Turning by a about +x takes (y, z) to (y cos a - z sin a, y sin a + z cos a).
        const float a = -Mathf::PI + kTau * static_cast<float>(k) / Measures::kSteps;
        float up = -1e9f, down = 1e9f;
        for (const Vector2& p : side) {
            const Vector2 d = p - mid;
            const float y = d.x * std::cos(a) - d.y * std::sin(a);
            up = std::max(up, y);
            down = std::min(down, y);
        }
        // The table starts at -180 degrees, as Sampled expects, and holds the height of the middle
        // above the lowest point. rollSize keeps the tallest extent found at any of the angles.
        measures_.rollBelow[k] = -down;
        measures_.rollSize = std::max(measures_.rollSize, up - down);
    }
}

}  // namespace lanehop
