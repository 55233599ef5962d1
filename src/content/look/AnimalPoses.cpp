#include "content/look/AnimalPoses.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/anim/AnimatorStateInfo.h"

namespace lanehop {

namespace {

using P = AnimalPoser;
using Pose = AnimalPoser::Pose;
using Rig = AnimalPoser::Rig;

constexpr float kTau = 2.0f * Mathf::PI;
constexpr float kRollHeight = 0.95f;  // the rolling ball stays under a unit tall for the low capsule

enum class Move {
    Idle,
    Run,
    Jump,
    DoubleJump,
    Roll,
    Fall,
    StumbleLeft,
    StumbleRight,
    HitLeft,
    HitRight,
    CrashBack,
    KnockedDown,
    KnockedFlying,
    JetTakeoff,
    JetFly,
    JetLand,
    Victory,
    Hop
};

constexpr int H(std::string_view s) {
    return AnimatorStateInfo::Hash(s);
}

// Pose names first (the controller's data), then state names for states that carry none.
bool FromName(int hash, Move& out) {
    switch (hash) {
        case H("idle"):
        case H("Idle"):
            out = Move::Idle;
            return true;
        case H("run"):
        case H("Run"):
            out = Move::Run;
            return true;
        case H("jump"):
        case H("Jump"):
        case H("IdleJump"):
            out = Move::Jump;
            return true;
        case H("double_jump"):
        case H("Double_Jump"):
            out = Move::DoubleJump;
            return true;
        case H("roll"):
        case H("Roll"):
        case H("Slide"):
            out = Move::Roll;
            return true;
        case H("fall"):
        case H("Down"):
            out = Move::Fall;
            return true;
        case H("stumble_left"):
        case H("LeftSideHit"):
            out = Move::StumbleLeft;
            return true;
        case H("stumble_right"):
        case H("RightSideHit"):
            out = Move::StumbleRight;
            return true;
        case H("hit_left"):
        case H("HitLeft"):
            out = Move::HitLeft;
            return true;
        case H("hit_right"):
        case H("HitRight"):
            out = Move::HitRight;
            return true;
        case H("crash_back"):
        case H("CrashBack"):
            out = Move::CrashBack;
            return true;
        case H("knocked_down"):
        case H("zhuangdao"):
            out = Move::KnockedDown;
            return true;
        case H("knocked_flying"):
        case H("zhuangfei"):
            out = Move::KnockedFlying;
            return true;
        case H("jetpack_takeoff"):
        case H("JetPackJump"):
            out = Move::JetTakeoff;
            return true;
        case H("jetpack_fly"):
        case H("JetPackFly"):
            out = Move::JetFly;
            return true;
        case H("jetpack_land"):
        case H("JetPackLand"):
            out = Move::JetLand;
            return true;
        case H("victory"):
        case H("Victory"):
            out = Move::Victory;
            return true;
        default:
            return false;
    }
}

Move MoveOf(const AnimatorController::State& state) {
    // The dressing-room hop shares the jump's pose, but no physics lifts it there.
    if (state.shortNameHash == H("IdleJump")) return Move::Hop;
    Move m = Move::Idle;
    if (!state.pose.empty() && FromName(state.poseHash, m)) return m;
    if (FromName(state.shortNameHash, m)) return m;
    return state.loop ? Move::Run : Move::Idle;
}

// How strongly each animal's loose parts follow the motion.
struct Style {
    float ears = 1.0f;
    float tail = 1.0f;
    float arms = 1.0f;
    float legs = 1.0f;
    float bob = 1.0f;
};

Style StyleOf(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return {0.35f, 1.0f, 0.9f, 1.0f, 0.85f};
        case Animal::Bear:
            return {0.15f, 0.4f, 0.8f, 0.85f, 1.15f};
        case Animal::Bunny:
        default:
            return {1.0f, 0.5f, 1.0f, 1.0f, 1.0f};
    }
}

struct Ctx {
    const Rig& rig;
    Style style;
    float t = 0.0f;        // progress 0..1, or the phase of a loop
    float seconds = 0.0f;  // since the state began
    const P::Measures* fit = nullptr;
};

// 0 before a, easing to 1 at b.
float Span(float t, float a, float b) {
    return P::Smooth((t - a) / (b - a));
}
// A smooth hump from 0 at a up to 1 and back to 0 at b.
float Bump(float t, float a, float b) {
    if (t <= a || t >= b) return 0.0f;
    const float s = std::sin(Mathf::PI * (t - a) / (b - a));
    return s * s;
}
float Sin(float cycles) {
    return std::sin(kTau * cycles);
}
float Cos(float cycles) {
    return std::cos(kTau * cycles);
}
Quaternion Q(float x, float y, float z) {
    return Quat::Euler(x, y, z);
}
float SideOf(int joint) {
    return joint == P::kEarL || joint == P::kArmL || joint == P::kLegL ? -1.0f : 1.0f;
}
// Arms and legs: swing > 0 takes the hand or foot back, out > 0 away from the body.
void Hang(Pose& p, int joint, float swing, float out, float twist = 0.0f) {
    const float side = SideOf(joint);
    p.turn[joint] = Q(swing, twist * side, out * side);
}
// Ears: tilt > 0 leans the tip forward, out > 0 away from the head.
void Upright(Pose& p, int joint, float tilt, float out) {
    p.turn[joint] = Q(tilt, 0.0f, -out * SideOf(joint));
}
void Ears(Pose& p, float tilt, float out, float twitchL = 0.0f, float twitchR = 0.0f) {
    Upright(p, P::kEarL, tilt, out + twitchL);
    Upright(p, P::kEarR, tilt, out + twitchR);
}
// An extra turn on top of what the joint already has.
void Add(Pose& p, int joint, const Quaternion& q) {
    p.turn[joint] = q * p.turn[joint];
}

// Moves the figure up or down so the lower foot stands on the ground.
void Plant(const Ctx& c, Pose& p) {
    if (!c.fit || !c.fit->done) return;
    P::Chain chain;
    P::ChainUp(c.rig, p, chain);
    float lowest = 1e9f;
    for (int leg : {P::kLegL, P::kLegR}) {
        const Vector3 down = chain.rot[leg] * Vec3::down;
        const float pitch = std::atan2(-down.z, -down.y);
        lowest = std::min(lowest, chain.pos[leg].y - c.fit->LegReach(pitch));
    }
    p.root.y -= lowest;
}

float LyingLift(const Ctx& c, P::Measures::Lie lie) {
    return c.fit ? c.fit->lying[static_cast<std::size_t>(lie)] : 0.0f;
}

Vector3 BodyCentre(const Ctx& c, const Pose& p) {
    const Vector3 pivot = c.rig.joints[P::kBody].offset + p.root;
    return pivot + p.turn[P::kBody] * Vector3(0.0f, c.rig.bodyCentre, 0.0f);
}
// Turns the whole figure about a model-space point (flips, rolls, tumbles).
void SpinAbout(const Ctx& c, Pose& p, const Vector3& centre, const Quaternion& spin) {
    const Vector3 pivot = c.rig.joints[P::kBody].offset + p.root;
    p.root = centre + spin * (pivot - centre) - c.rig.joints[P::kBody].offset;
    p.turn[P::kBody] = spin * p.turn[P::kBody];
}
// Where the hips go for the body to lie flat on its back (or belly) on the ground.
float LyingDrop(const Ctx& c) {
    return c.rig.bodyDepth - c.rig.joints[P::kBody].offset.y;
}

void Idle(const Ctx& c, Pose& p) {
    const float u = c.t, breath = Sin(u * 2.0f);
    p.stretch = 1.0f + 0.022f * breath;
    p.turn[P::kBody] = Q(1.5f * breath, 0.0f, 1.2f * Sin(u));
    p.turn[P::kHead] = Q(-2.0f + 2.5f * Sin(u + 0.2f), 5.0f * Sin(u), 4.0f * Sin(u + 0.35f));
    Hang(p, P::kArmL, -2.0f + 3.0f * breath, 3.0f + 2.0f * breath);
    Hang(p, P::kArmR, -2.0f + 3.0f * breath, 3.0f + 2.0f * breath);
    // A quick twitch of one ear, then the other, twice a loop.
    const float e = c.style.ears;
    Ears(p, -2.0f * e + 3.0f * Sin(u * 2.0f + 0.3f), 2.0f, 14.0f * Bump(u, 0.12f, 0.2f),
         22.0f * Bump(u, 0.56f, 0.63f) + 14.0f * Bump(u, 0.66f, 0.72f));
    p.turn[P::kTail] = Q(6.0f * Sin(u * 2.0f), 22.0f * c.style.tail * Sin(u * 2.0f + 0.25f), 0.0f);
    Plant(c, p);
}

// One stride: at u = 0.25 the left foot is forward and the right back, at 0.75 the other way round;
// in between the swinging knee comes up as it passes. The foot on the ground stays on the ground.
void Run(const Ctx& c, Pose& p) {
    const float u = c.t, s = Sin(u), contact = -Cos(u * 2.0f);
    const Style& st = c.style;
    const float leg = 42.0f * st.legs * s;
    const float kneeL = 40.0f * st.legs * std::max(0.0f, Cos(u)),
                kneeR = 40.0f * st.legs * std::max(0.0f, -Cos(u));
    p.stretch = 1.0f - 0.05f * st.bob * contact;
    p.turn[P::kBody] = Q(13.0f + 3.0f * contact, -9.0f * s, 2.5f * s);
    p.turn[P::kHead] = Q(-8.0f - 3.0f * contact, 6.0f * s, -2.0f * s);
    Hang(p, P::kLegL, -leg - kneeL, 3.0f);
    Hang(p, P::kLegR, leg - kneeR, 3.0f);
    const float arm = 60.0f * st.arms * s;
    Hang(p, P::kArmL, arm, 22.0f + 8.0f * s);
    Hang(p, P::kArmR, -arm, 22.0f - 8.0f * s);
    // Ears lag the bob by a little and swap sides with the stride.
    const float flop = -Cos(u * 2.0f - 0.2f);
    Ears(p, -14.0f * st.ears - 4.0f - 16.0f * st.ears * flop, 6.0f, 10.0f * st.ears * Cos(u),
         -10.0f * st.ears * Cos(u));
    p.turn[P::kTail] = Q(-12.0f * st.tail * flop, 22.0f * st.tail * Cos(u), 0.0f);
    Plant(c, p);
}

void Jump(const Ctx& c, Pose& p) {
    const float t = c.t, e = c.style.ears;
    const float push = Bump(t, 0.0f, 0.32f);
    const float tuck = Span(t, 0.12f, 0.4f) * (1.0f - Span(t, 0.62f, 0.92f));
    const float land = Span(t, 0.62f, 1.0f);
    p.stretch = 1.0f + 0.14f * push - 0.06f * tuck;
    p.root.y = 0.08f * tuck;
    p.turn[P::kBody] = Q(-6.0f * push + 14.0f * tuck + 4.0f * land, 0.0f, 0.0f);
    p.turn[P::kHead] = Q(-12.0f * push + 6.0f * tuck + 8.0f * land, 0.0f, 0.0f);
    Hang(p, P::kLegL, 25.0f * push - 70.0f * tuck - 18.0f * land, 6.0f);
    Hang(p, P::kLegR, 30.0f * push - 50.0f * tuck - 10.0f * land, 6.0f);
    const float up = Span(t, 0.0f, 0.2f);
    Hang(p, P::kArmL, -150.0f * up * (1.0f - 0.55f * land) + 40.0f * tuck, 20.0f + 30.0f * tuck);
    Hang(p, P::kArmR, -150.0f * up * (1.0f - 0.55f * land) + 40.0f * tuck, 20.0f + 30.0f * tuck);
    Ears(p, -40.0f * e * push - 8.0f * e * tuck + 12.0f * e * land, 6.0f + 16.0f * e * tuck);
    p.turn[P::kTail] = Q(30.0f * c.style.tail * tuck - 15.0f * push, 0.0f, 0.0f);
}

// A hop on the spot, lifting itself: crouch, up with the jump's tuck, and a squash on landing.
void Hop(const Ctx& c, Pose& p) {
    Jump(c, p);
    const float t = c.t;
    const float air = Mathf::Clamp01((t - 0.2f) / 0.6f);
    const float crouch = Bump(t, 0.0f, 0.26f), land = Bump(t, 0.74f, 1.0f);
    p.root.y = 0.5f * std::sin(Mathf::PI * air) - 0.1f * crouch - 0.08f * land;
    p.stretch = 1.0f - 0.12f * crouch - 0.1f * land + 0.1f * Bump(t, 0.2f, 0.45f);
}

void Tucked(const Ctx& c, Pose& p, float k) {
    p.turn[P::kHead] = Q(30.0f * k, 0.0f, 0.0f);
    Hang(p, P::kLegL, -100.0f * k, 8.0f * k);
    Hang(p, P::kLegR, -100.0f * k, 8.0f * k);
    Hang(p, P::kArmL, -70.0f * k, -10.0f * k);
    Hang(p, P::kArmR, -70.0f * k, -10.0f * k);
    Ears(p, -80.0f * k, 8.0f * k);
    p.turn[P::kTail] = Q(25.0f * c.style.tail * k, 0.0f, 0.0f);
}

// A front flip in the middle of the jump, tucked while it turns.
void DoubleJump(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float tuck = Span(t, 0.02f, 0.16f) * (1.0f - Span(t, 0.62f, 0.82f));
    const float open = Span(t, 0.7f, 1.0f);
    Tucked(c, p, tuck);
    p.stretch = 1.0f - 0.1f * tuck;
    Hang(p, P::kArmL, -70.0f * tuck - 40.0f * open, -10.0f * tuck + 40.0f * open);
    Hang(p, P::kArmR, -70.0f * tuck - 40.0f * open, -10.0f * tuck + 40.0f * open);
    const float flip = 360.0f * Span(t, 0.08f, 0.7f);
    SpinAbout(c, p, BodyCentre(c, p), Q(flip, 0.0f, 0.0f));
}

// Curled up for the roll, standing where it stood; the poser fits a ball round this.
void Curled(const Ctx& c, Pose& p) {
    Tucked(c, p, 1.0f);
    p.turn[P::kBody] = Q(40.0f, 0.0f, 0.0f);
    p.turn[P::kHead] = Q(50.0f, 0.0f, 0.0f);
    Ears(p, -115.0f, 4.0f);
    p.stretch = 0.8f;
}

// Rolls forward once over the state on its own outline: the spin point rides as high as the lowest
// point hangs below it at that angle, so the ball neither sinks nor floats.
void Roll(const Ctx& c, Pose& p) {
    Curled(c, p);
    const float angle = 360.0f * c.t;
    if (!c.fit || !c.fit->done) {
        SpinAbout(c, p, BodyCentre(c, p), Q(angle, 0.0f, 0.0f));
        return;
    }
    const P::Measures& fit = *c.fit;
    const float below = fit.RollBelow(angle * Mathf::Deg2Rad);
    p.scale = std::min(1.0f, kRollHeight / fit.rollSize);
    p.root += Vector3(-fit.rollCentre.x, below - fit.rollCentre.y, -fit.rollCentre.z);
    SpinAbout(c, p, Vector3(0.0f, below, 0.0f), Q(angle, 0.0f, 0.0f));
}

void Fall(const Ctx& c, Pose& p) {
    const float u = c.t, a = c.style.arms;
    p.turn[P::kBody] = Q(-8.0f, 0.0f, 4.0f * Sin(u));
    p.turn[P::kHead] = Q(14.0f + 4.0f * Sin(u * 2.0f), 6.0f * Sin(u), 0.0f);
    Hang(p, P::kArmL, -150.0f * a + 28.0f * Sin(u), 35.0f + 22.0f * Cos(u));
    Hang(p, P::kArmR, -150.0f * a - 28.0f * Sin(u), 35.0f - 22.0f * Cos(u));
    Hang(p, P::kLegL, -22.0f + 26.0f * Sin(u), 8.0f);
    Hang(p, P::kLegR, -22.0f - 26.0f * Sin(u), 8.0f);
    const float e = c.style.ears;
    Ears(p, 12.0f * e + 10.0f * e * Sin(u * 2.0f), 18.0f * e);
    p.turn[P::kTail] = Q(35.0f * c.style.tail, 20.0f * c.style.tail * Sin(u), 0.0f);
}

// Bumped on the side it tried to move to; side +1 is pushed towards +x. Runs on under the stumble.
void Stumble(const Ctx& c, Pose& p, float side) {
    Ctx stride = c;
    stride.t = c.seconds / 0.6f;
    stride.t -= std::floor(stride.t);
    Run(stride, p);
    const float k = Span(c.t, 0.0f, 0.2f) * (1.0f - Span(c.t, 0.3f, 1.0f));
    p.root.x += 0.12f * side * k;
    Add(p, P::kBody, Q(-6.0f * k, 12.0f * side * k, -24.0f * side * k));
    Add(p, P::kHead, Q(0.0f, 0.0f, 16.0f * side * Bump(c.t, 0.1f, 0.7f)));
    const int hitArm = side > 0.0f ? P::kArmL : P::kArmR, otherArm = side > 0.0f ? P::kArmR : P::kArmL;
    Hang(p, hitArm, -30.0f * k, 70.0f * k);
    Hang(p, otherArm, -50.0f * k, 30.0f * k);
    const int hitEar = side > 0.0f ? P::kEarL : P::kEarR;
    Add(p, hitEar, Q(0.0f, 0.0f, 30.0f * side * c.style.ears * k));
    Plant(c, p);
    p.root.y -= 0.03f * k;
}

// Knocked back by a barrel or pot, twisting to one side; side -1 leans left.
void Hit(const Ctx& c, Pose& p, float side) {
    Ctx stride = c;
    stride.t = c.seconds / 0.6f;
    stride.t -= std::floor(stride.t);
    Run(stride, p);
    const float k = Span(c.t, 0.0f, 0.14f) * (1.0f - Span(c.t, 0.4f, 1.0f));
    const float wobble = Sin(c.t * 2.5f) * k;
    p.root.z -= 0.12f * k;
    Add(p, P::kBody, Q(-22.0f * k, 18.0f * side * k, -14.0f * side * k));
    Add(p, P::kHead, Q(-12.0f * k, 0.0f, 10.0f * wobble));
    Hang(p, P::kArmL, -70.0f * k, 50.0f * k + 12.0f * wobble);
    Hang(p, P::kArmR, -70.0f * k, 50.0f * k - 12.0f * wobble);
    Ears(p, 20.0f * c.style.ears * k - 10.0f, 20.0f * c.style.ears * k);
    Plant(c, p);
}

// Limbs spread on the ground after a crash; the feet paddle a little while it lies there.
void Sprawl(const Ctx& c, Pose& p, float k, bool onBack) {
    const float daze = Sin(c.seconds * 0.7f) * k;
    if (onBack) {
        p.turn[P::kHead] = Q(18.0f * k, 10.0f * daze, 0.0f);
        Hang(p, P::kLegL, -55.0f * k + 8.0f * daze, 18.0f * k);
        Hang(p, P::kLegR, -45.0f * k - 8.0f * daze, 18.0f * k);
        Hang(p, P::kArmL, -30.0f * k, 75.0f * k);
        Hang(p, P::kArmR, -30.0f * k, 75.0f * k);
        Ears(p, 10.0f * k, 35.0f * k);
    } else {
        p.turn[P::kHead] = Q(-28.0f * k, 12.0f * daze, 0.0f);
        Hang(p, P::kLegL, 18.0f * k + 6.0f * daze, 10.0f * k);
        Hang(p, P::kLegR, 24.0f * k - 6.0f * daze, 10.0f * k);
        Hang(p, P::kArmL, -150.0f * k, 25.0f * k);
        Hang(p, P::kArmR, -150.0f * k, 25.0f * k);
        Ears(p, 20.0f * k, 30.0f * k);
    }
    // On its back the tail would dig into the ground; it is laid out sideways along it instead.
    p.turn[P::kTail] = onBack ? Q(0.0f, 95.0f * k, 0.0f) : Q(20.0f * k, 25.0f * c.style.tail * daze, 0.0f);
}

// Thrown backwards: up in a short arc, onto its back, and stays down.
void CrashBack(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float fall = Span(t, 0.0f, 0.55f);
    p.root.z = -0.55f * P::Smooth(t / 0.7f);
    p.root.y = (LyingDrop(c) + LyingLift(c, P::Measures::kOnBack)) * fall +
               0.35f * std::sin(Mathf::PI * Mathf::Clamp01(t / 0.55f)) + 0.07f * Bump(t, 0.55f, 0.75f);
    p.turn[P::kBody] = Q(-90.0f * fall, 0.0f, 0.0f);
    Sprawl(c, p, Span(t, 0.1f, 0.6f), true);
    p.stretch = 1.0f - 0.08f * Bump(t, 0.5f, 0.7f);
}

// Trips and falls flat on its face.
void KnockedDown(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float x = Mathf::Clamp01((t - 0.05f) / 0.45f);
    const float fall = x * x;
    p.root.z = 0.3f * fall;
    p.root.y = (LyingDrop(c) + LyingLift(c, P::Measures::kFaceDown)) * fall + 0.05f * Bump(t, 0.5f, 0.68f);
    p.turn[P::kBody] = Q(90.0f * fall, 0.0f, 0.0f);
    Sprawl(c, p, Span(t, 0.1f, 0.5f), false);
    p.stretch = 1.0f - 0.08f * Bump(t, 0.48f, 0.66f);
}

// Hit by a train: spins through the air, tumbling backwards, and lands on its back.
void KnockedFlying(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float air = Mathf::Clamp01(t / 0.72f);
    const float landed = Span(t, 0.6f, 0.8f);
    const float tumble = P::Smooth(air);
    const float spin = 720.0f * (1.0f - (1.0f - air) * (1.0f - air));
    p.turn[P::kBody] = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    const float flail = Sin(c.seconds * 3.0f) * (1.0f - landed);
    Hang(p, P::kArmL, -120.0f + 30.0f * flail, 70.0f);
    Hang(p, P::kArmR, -120.0f - 30.0f * flail, 70.0f);
    Hang(p, P::kLegL, -30.0f + 25.0f * flail, 25.0f);
    Hang(p, P::kLegR, -30.0f - 25.0f * flail, 25.0f);
    Ears(p, -30.0f * c.style.ears, 30.0f * c.style.ears);
    const Vector3 centre = BodyCentre(c, p);
    SpinAbout(c, p, centre, Q(0.0f, spin, 0.0f) * Q(-90.0f * tumble, 0.0f, 0.0f));
    p.root.y += (c.rig.bodyDepth - centre.y) * tumble + 0.9f * std::sin(Mathf::PI * air) +
                0.06f * Bump(t, 0.72f, 0.88f);
    p.root.z -= 0.9f * tumble;
    if (landed > 0.0f) {
        Pose lying = p;
        Sprawl(c, lying, 1.0f, true);
        for (int j = P::kHead; j < P::kJointCount; ++j)
            p.turn[j] = Quat::Slerp(p.turn[j], lying.turn[j], landed);
    }
    p.root.y += LyingLift(c, P::Measures::kFlung) * landed;
}

// Crouches, then springs up leaning into the flight.
void JetTakeoff(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float crouch = Span(t, 0.0f, 0.3f) * (1.0f - Span(t, 0.3f, 0.55f));
    const float launch = Span(t, 0.3f, 0.75f);
    p.root.y = -0.14f * crouch;
    p.stretch = 1.0f - 0.14f * crouch + 0.12f * Bump(t, 0.35f, 0.85f);
    p.turn[P::kBody] = Q(18.0f * crouch + 30.0f * launch, 0.0f, 0.0f);
    p.turn[P::kHead] = Q(-10.0f * crouch - 22.0f * launch, 0.0f, 0.0f);
    Hang(p, P::kLegL, -28.0f * crouch + 40.0f * launch, 12.0f * crouch + 4.0f);
    Hang(p, P::kLegR, -28.0f * crouch + 48.0f * launch, 12.0f * crouch + 4.0f);
    Hang(p, P::kArmL, 45.0f * crouch + 12.0f * launch, 10.0f + 55.0f * launch);
    Hang(p, P::kArmR, 45.0f * crouch + 12.0f * launch, 10.0f + 55.0f * launch);
    Ears(p, -10.0f * crouch - 55.0f * c.style.ears * launch, 8.0f);
    p.turn[P::kTail] = Q(-25.0f * launch, 0.0f, 0.0f);
}

// Leaning into the flight with arms out like wings and legs trailing; a slow bob and bank.
void JetFly(const Ctx& c, Pose& p) {
    const float u = c.t;
    p.root.y = 0.05f * Sin(u);
    p.turn[P::kBody] = Q(38.0f + 3.0f * Sin(u + 0.25f), 0.0f, 5.0f * Sin(u));
    p.turn[P::kHead] = Q(-24.0f + 2.0f * Sin(u), 0.0f, -3.0f * Sin(u));
    Hang(p, P::kLegL, 46.0f + 9.0f * Sin(u * 2.0f), 5.0f);
    Hang(p, P::kLegR, 46.0f - 9.0f * Sin(u * 2.0f), 5.0f);
    Hang(p, P::kArmL, 14.0f, 64.0f + 8.0f * Sin(u));
    Hang(p, P::kArmR, 14.0f, 64.0f - 8.0f * Sin(u));
    const float e = c.style.ears;
    // Swept back in a V, not flat, so they still read from the camera behind.
    Ears(p, -12.0f - 38.0f * e - 8.0f * e * Sin(u * 3.0f), 10.0f + 16.0f * e);
    p.turn[P::kTail] = Q(-30.0f * c.style.tail, 12.0f * c.style.tail * Sin(u), 0.0f);
}

// Dropping from flight height: upright, arms out for balance, feet ready.
void JetLand(const Ctx& c, Pose& p) {
    const float upright = Span(c.t, 0.0f, 0.2f);
    const float wave = Sin(c.seconds * 1.6f);
    p.turn[P::kBody] = Q(24.0f * (1.0f - upright) - 4.0f * upright, 0.0f, 4.0f * wave);
    p.turn[P::kHead] = Q(10.0f * upright, 0.0f, -3.0f * wave);
    Hang(p, P::kLegL, -14.0f + 6.0f * wave, 8.0f);
    Hang(p, P::kLegR, -8.0f - 6.0f * wave, 8.0f);
    Hang(p, P::kArmL, -40.0f, 70.0f + 12.0f * wave);
    Hang(p, P::kArmR, -40.0f, 70.0f - 12.0f * wave);
    Ears(p, 14.0f * c.style.ears, 16.0f * c.style.ears);
    p.turn[P::kTail] = Q(30.0f * c.style.tail, 0.0f, 0.0f);
}

// Two hops with both arms thrown up, waving; settles back to standing at the end.
void Victory(const Ctx& c, Pose& p) {
    const float t = c.t;
    const float up = Span(t, 0.0f, 0.12f) * (1.0f - Span(t, 0.86f, 1.0f));
    const float hop = std::fabs(std::sin(2.0f * Mathf::PI * Mathf::Clamp01((t - 0.08f) / 0.74f)));
    const float hopping = t > 0.08f && t < 0.82f ? hop : 0.0f;
    const float wave = Sin(t * 5.0f) * up;
    p.root.y = 0.2f * hopping;
    p.stretch = 1.0f + 0.07f * hopping - 0.06f * up * (1.0f - hopping);
    p.turn[P::kBody] = Q(-8.0f * up, 8.0f * wave, 0.0f);
    p.turn[P::kHead] = Q(-14.0f * up, 0.0f, 6.0f * wave);
    Hang(p, P::kArmL, -160.0f * up, 40.0f * up + 12.0f * wave);
    Hang(p, P::kArmR, -160.0f * up, 40.0f * up - 12.0f * wave);
    Hang(p, P::kLegL, -25.0f * hopping, 6.0f);
    Hang(p, P::kLegR, -15.0f * hopping, 6.0f);
    Ears(p, 6.0f * c.style.ears * up, 4.0f, 12.0f * c.style.ears * wave, -12.0f * c.style.ears * wave);
    p.turn[P::kTail] = Q(20.0f * up, 30.0f * c.style.tail * Sin(t * 6.0f), 0.0f);
}

void EvaluateMove(Move move, const Ctx& c, Pose& p) {
    switch (move) {
        case Move::Idle:
            Idle(c, p);
            break;
        case Move::Run:
            Run(c, p);
            break;
        case Move::Jump:
            Jump(c, p);
            break;
        case Move::DoubleJump:
            DoubleJump(c, p);
            break;
        case Move::Roll:
            Roll(c, p);
            break;
        case Move::Fall:
            Fall(c, p);
            break;
        case Move::StumbleLeft:
            Stumble(c, p, 1.0f);
            break;
        case Move::StumbleRight:
            Stumble(c, p, -1.0f);
            break;
        case Move::HitLeft:
            Hit(c, p, -1.0f);
            break;
        case Move::HitRight:
            Hit(c, p, 1.0f);
            break;
        case Move::CrashBack:
            CrashBack(c, p);
            break;
        case Move::KnockedDown:
            KnockedDown(c, p);
            break;
        case Move::KnockedFlying:
            KnockedFlying(c, p);
            break;
        case Move::JetTakeoff:
            JetTakeoff(c, p);
            break;
        case Move::JetFly:
            JetFly(c, p);
            break;
        case Move::JetLand:
            JetLand(c, p);
            break;
        case Move::Victory:
            Victory(c, p);
            break;
        case Move::Hop:
            Hop(c, p);
            break;
    }
}

Ctx ContextOf(const AnimalPoseSet::Moment& m, Animal animal) {
    return Ctx{m.rig, StyleOf(animal), m.t, m.seconds, m.fit};
}

}  // namespace

const AnimalPoses& AnimalPoses::Of(Animal animal) {
    static const AnimalPoses bunny(Animal::Bunny), cat(Animal::Cat), bear(Animal::Bear);
    switch (animal) {
        case Animal::Cat:
            return cat;
        case Animal::Bear:
            return bear;
        case Animal::Bunny:
        default:
            return bunny;
    }
}

void AnimalPoses::Evaluate(const AnimatorController::State& state, const Moment& moment, Pose& out) const {
    EvaluateMove(MoveOf(state), ContextOf(moment, animal_), out);
}

void AnimalPoses::Curl(const Moment& moment, Pose& out) const {
    Curled(ContextOf(moment, animal_), out);
}

// The crashes end where the poser's measures list them: on the back, face down, flung.
void AnimalPoses::Lying(int lie, const Moment& moment, Pose& out) const {
    constexpr Move kEnds[P::Measures::kLieCount] = {Move::CrashBack, Move::KnockedDown, Move::KnockedFlying};
    EvaluateMove(kEnds[lie], ContextOf(moment, animal_), out);
}

}  // namespace lanehop
