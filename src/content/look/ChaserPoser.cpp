/*
 * Computes a pose as offsets from the parts' rest transforms and writes it onto them. Awake looks
 * the parts up and records their rest, so they must already exist, then hooks onto the animator's
 * pose callback. Each callback runs Apply, which measures ground speed, picks Attack or Run for
 * the current state, blends away from the last shown pose after a state change and hands the
 * result to Place. LateUpdate keeps the hook attached and OnDestroy takes it off.
 */
#include "content/look/ChaserPoser.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
constexpr float kTau = 6.2831853f;
constexpr int kAttackPose = Animator::StringToHash("attack");

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp
// lets callers pass a time past the end.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The attack as a few held shapes: gather, crouch low, spring forward, then back to the stride's start.
struct Key {
    float time;
    ChaserPoser::Pose pose;
};

// Negative leg angles swing the feet forward, so the front feet reach ahead and the back feet
// trail while the body sinks.
ChaserPoser::Pose Crouch() {
    ChaserPoser::Pose p;
    p.body = Vector3(0.0f, -0.08f, -0.05f);
    p.bodyPitch = -6.0f;
    p.headPitch = -18.0f;
    p.legs = {-32.0f, -32.0f, 34.0f, 34.0f};
    p.tailPitch = -35.0f;
    return p;
}

ChaserPoser::Pose Lunge() {
    ChaserPoser::Pose p;
    p.body = Vector3(0.0f, 0.16f, 0.55f);
    p.bodyPitch = 8.0f;
    p.headPitch = 14.0f;
    p.legs = {-78.0f, -70.0f, 48.0f, 52.0f};
    p.tailPitch = -10.0f;
    return p;
}
}  // namespace

ChaserPoser::Pose ChaserPoser::Blend(const Pose& a, const Pose& b, float t) {
    Pose p;
    p.body = a.body + (b.body - a.body) * t;
    p.bodyPitch = Lerp(a.bodyPitch, b.bodyPitch, t);
    p.headPitch = Lerp(a.headPitch, b.headPitch, t);
    for (std::size_t i = 0; i < p.legs.size(); ++i) p.legs[i] = Lerp(a.legs[i], b.legs[i], t);
    p.tailPitch = Lerp(a.tailPitch, b.tailPitch, t);
    p.tailYaw = Lerp(a.tailYaw, b.tailYaw, t);
    return p;
}

ChaserPoser::Pose ChaserPoser::Run(float normalizedTime, float stride) {
    // Keeps only the fraction of the time, so loops repeat: 2.25 becomes a quarter turn, where
    // front is 1.
    const float phase = (normalizedTime - std::floor(normalizedTime)) * kTau;
    const float s = std::clamp(stride, 0.0f, 1.0f);
    Pose p;
    // Front and back pairs swing against each other, each foot a little after its partner: a gallop
    // that gathers (sine up) and stretches out into the leap (sine down, body highest).
    const float front = std::sin(phase), frontLate = std::sin(phase - 0.6f);
    p.legs = {40.0f * s * front, 40.0f * s * frontLate, -38.0f * s * front, -38.0f * s * frontLate};
    // The lift runs from 0 at sine 1 to 0.05 at sine -1 for a full stride, so the body never dips
    // below rest.
    p.body = Vector3(0.0f, 0.05f * s * (0.5f - 0.5f * front), 0.0f);
    p.bodyPitch = 5.0f * s * front;
    p.headPitch = -4.0f * s * front;
    // The tail wags twice a stride, and a standing dog still wags it.
    p.tailPitch = -20.0f;
    p.tailYaw = (10.0f + 12.0f * s) * std::sin(phase * 2.0f);
    return p;
}

ChaserPoser::Pose ChaserPoser::Attack(float normalizedTime) {
    const Pose rest = Run(0.0f, 1.0f);
    // Starts and ends on the full gallop's first frame. The two Lunge keys hold the leap from 0.5
    // to 0.62. Key times must keep rising, since their gaps are divisors below.
    const Key keys[] = {{0.0f, rest}, {0.3f, Crouch()}, {0.5f, Lunge()}, {0.62f, Lunge()}, {1.0f, rest}};
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    for (std::size_t i = 1; i < std::size(keys); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // At t = 0.4 this is halfway from crouch (0.3) to lunge (0.5), an even mix of both.
            return Blend(a.pose, b.pose, Smooth((t - a.time) / (b.time - a.time)));
        }
    }
    return rest;
}

void ChaserPoser::PoseHook::operator()(Animator& animator) const {
    if (poser->isActiveAndEnabled()) poser->Apply(animator);
}

void ChaserPoser::Awake() {
    for (int i = 0; i < kPartCount; ++i) {
        Transform* part = transform().Find(kPartNames[i]);
        parts_[i] = part;
        // A missing part stays null and Place skips it.
        if (!part) continue;
        restPosition_[i] = part->localPosition();
        restRotation_[i] = part->localRotation();
    }
    Subscribe();
}

void ChaserPoser::Start() {
    Subscribe();
}

void ChaserPoser::LateUpdate() {
    // The animator may be added after the model is built.
    if (!subscribed_ || !animator_) {
        // Subscribe returns at once while the flag is set, so it must be cleared before a lost
        // animator can be replaced.
        subscribed_ = false;
        Subscribe();
    }
}

void ChaserPoser::OnDestroy() {
    Animator* a = animator_.get();
    const PoseHook* hook = a ? a->onPoseUpdate.target<PoseHook>() : nullptr;
    // The hook holds a raw pointer to this poser, so it must not outlive it. A callback that
    // someone else has installed since is left alone.
    if (hook && hook->poser == this) a->onPoseUpdate = nullptr;
    subscribed_ = false;
}

void ChaserPoser::Subscribe() {
    if (subscribed_) return;
    Animator* a = GetComponent<Animator>();
    if (!a) return;
    animator_ = a;
    a->onPoseUpdate = PoseHook{this};
    subscribed_ = true;
}

void ChaserPoser::TrackStride() {
    const Vector3 now = transform().position();
    const float dt = Time::deltaTime;
    // The first call has no earlier position and a zero time step cannot give a speed, so both
    // only record where the figure is.
    if (hasLastPosition_ && dt > 0.0f) {
        const Vector3 moved = now - lastPosition_;
        // Height is left out, so moving straight up or down does not count as running.
        const float speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        // Eased, so a single jolt (a lane change, the run's start) does not kick the legs.
        stride_ += (std::min(speed / kFullStrideSpeed, 1.0f) - stride_) * std::min(dt * 8.0f, 1.0f);
    }
    lastPosition_ = now;
    hasLastPosition_ = true;
}

// Stride is tracked even when there is no current state, so the stored position stays up to date.
void ChaserPoser::Apply(const Animator& animator) {
    TrackStride();
    const Animator::LayerPose layer = animator.GetLayerPose(0);
    if (!layer.current) return;
    const Pose target = layer.current->poseHash == kAttackPose ? Attack(layer.currentNormalizedTime)
                                                               : Run(layer.currentNormalizedTime, stride_);
    if (layer.current != shownState_) {
        // The first state has nothing to fade from and shows at once. Later ones start from the
        // pose on screen, even one caught mid-fade, so nothing jumps.
        if (shownState_) {
            fadeFrom_ = last_;
            fadeElapsed_ = 0.0f;
        }
        shownState_ = layer.current;
    }
    Pose shown = target;
    if (fadeElapsed_ < kCrossFadeSeconds) {
        fadeElapsed_ += Time::deltaTime;
        shown = Blend(fadeFrom_, target, Smooth(fadeElapsed_ / kCrossFadeSeconds));
    }
    Place(shown);
    last_ = shown;
}

// Offsets are applied to the recorded rest, not to the current transform, so they do not pile up
// from frame to frame. Only the body is moved; the other parts hang on it and follow.
void ChaserPoser::Place(const Pose& pose) {
    if (Transform* body = parts_[kBody].get()) {
        body->SetLocalPosition(restPosition_[kBody] + pose.body);
        body->SetLocalRotation(restRotation_[kBody] * Quat::Euler(pose.bodyPitch, 0.0f, 0.0f));
    }
    if (Transform* head = parts_[kHead].get()) {
        head->SetLocalRotation(restRotation_[kHead] * Quat::Euler(pose.headPitch, 0.0f, 0.0f));
    }
    for (int i = 0; i < 4; ++i) {
        if (Transform* leg = parts_[kLegFL + i].get()) {
            leg->SetLocalRotation(restRotation_[kLegFL + i] *
                                  Quat::Euler(pose.legs[static_cast<std::size_t>(i)], 0.0f, 0.0f));
        }
    }
    if (Transform* tail = parts_[kTail].get()) {
        tail->SetLocalRotation(restRotation_[kTail] * Quat::Euler(pose.tailPitch, pose.tailYaw, 0.0f));
    }
}

}  // namespace lanehop
