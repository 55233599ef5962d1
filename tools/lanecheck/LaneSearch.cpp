/*
 * Searches breadth-first for a series of moves that brings the runner to the end of the track. Run
 * takes idle nodes from a queue and hands each move to Simulate, which replays whole frames: the
 * physics steps through Step, then the input once, then the animator, until the runner is idle
 * again, hits something or gets through. The animator, zStart_ and farthest_ are shared by all
 * simulations of one object, so runs cannot overlap. The table of steps per frame depends on the
 * profile alone and is reused from track to track.
 */
#include "LaneSearch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "TrackOccupancy.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace lanehop {

namespace {
const int kRun = Animator::StringToHash("Base Layer.Run");
const int kRoll = Animator::StringToHash("Base Layer.Roll");
const int kSlide = Animator::StringToHash("Base Layer.Slide");
const int kDoubleJump = Animator::StringToHash("Base Layer.Double_Jump");
// A lane change has ended once the runner is this close to its lane.
constexpr float kSettle = 0.05f;
// A move that has not ended after this many frames (4 s) is a dead end.
constexpr int kMaxMoveFrames = 120;
// The frame loop never runs more fixed steps than this in one frame.
constexpr int kMaxStepsPerFrame = 8;
// Tolerates rounding, so an accumulator that falls a hair short of a full step still runs it.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

LaneSearch::LaneSearch(const RunnerTuning& tuning, Profile profile)
    : tuning_(tuning),
      profile_(profile),
      frameDt_(profile.timeScale / RunnerTuning::kFrameRate),
      forward_(tuning.StepForward()) {
    GameObject* go = GameObject::Create("LaneSearchRunner");
    auto& anim = go->AddComponent<Animator>();
    anim.controller = tuning.animator;
    scratch_ = go;
    anim_ = &anim;
}

LaneSearch::~LaneSearch() {
    // The handle may already be empty if the World was cleared first.
    if (GameObject* go = scratch_.get()) Object::Destroy(go);
}

// Afterwards frameEnd_[frames] exists. At time scale 1 with 0.02 s steps, frames of 0.0333 s run
// 1, 2 and 2 steps, so the table begins 0, 1, 3, 5; the time left over carries into the next
// frame.
void LaneSearch::EnsureFrames(std::size_t frames) {
    // The frame loop's accumulator, at the real frame rate scaled to game time.
    while (frameEnd_.size() <= frames) {
        accumulator_ += frameDt_;
        int n = 0;
        while (accumulator_ + kStepEpsilon >= tuning_.fixedStep && n < kMaxStepsPerFrame) {
            accumulator_ -= tuning_.fixedStep;
            ++n;
        }
        frameEnd_.push_back(frameEnd_.back() + n);
    }
}

float LaneSearch::StepZ(int step) const {
    // Computed from the step number, not summed up, so a node needs only its frame to know where
    // the runner is.
    return zStart_ + forward_ * static_cast<float>(step);
}

int LaneSearch::StateHash() const {
    return anim_->GetCurrentAnimatorStateInfo(0).fullPathHash;
}

bool LaneSearch::Idle(const Runner& r) const {
    return r.grounded && !r.padPending && !r.inputJump && std::abs(r.x - r.target) < kSettle &&
           StateHash() == kRun;
}

// Advances the runner by one fixed step. The animator moves only once a frame, so the state read
// here is the same for all steps of that frame.
LaneSearch::StepOutcome LaneSearch::Step(const TrackOccupancy& track, Runner& r, int step) {
    const float dt = tuning_.fixedStep;
    const float z0 = StepZ(step), z1 = StepZ(step + 1);
    const int state = StateHash();
    // Ground probe: a pad under the runner fires at once.
    const Vector3 position{r.x, r.h + tuning_.FeetBelowPosition(), z0};
    if (const int pad = track.PadBelow(position, tuning_.groundProbeLength, r.usedPads); pad >= 0) {
        // One bit per pad keeps it from firing twice. TrackOccupancy returns indices below 64
        // only, so the shift stays in range.
        r.usedPads |= std::uint64_t{1} << pad;
        r.padPending = r.inputJump = true;
    }
    const float xBefore = r.x;
    // Closes a fixed share of the remaining distance. With 0.25 a step, a change over 2.5 units
    // takes 14 steps to come within kSettle.
    r.x += (r.target - r.x) * tuning_.laneShiftSpeed;
    if (r.grounded) {
        r.vy = 0.0f;
        // The pad goes first and also clears inputJump, which it set itself; left set, that flag
        // would start an ordinary jump later. A pad launches from any state, a plain jump only
        // from Run.
        if (r.padPending) {
            r.padPending = r.inputJump = false;
            if (state != kDoubleJump) anim_->SetTrigger("JumpPower");
            r.vy = tuning_.jumpSpeed + tuning_.powerJumpSpeed;
        } else if (r.inputJump && state == kRun) {
            r.inputJump = false;
            anim_->SetTrigger("Jump");
            r.vy = tuning_.jumpSpeed;
        }
    }
    // Speed changes before height: a jump at 8 under gravity 20 has speed 7.6 after one 0.02 s
    // step and height 0.152. On the ground the same line pulls h just below 0, which keeps the
    // runner grounded.
    r.vy -= profile_.gravity * dt;
    float h = r.h + r.vy * dt;
    const bool grounded = h <= 0.0f;
    if (grounded) h = 0.0f;
    // The move sweeps from the old place to the new; the eased x is set after it.
    const float feet = tuning_.FeetBelowPosition();
    // Capsule top above the feet; with the default sizes 2 standing and 1 rolling.
    const float top = r.low ? feet + tuning_.downCentreY + tuning_.downHeight * 0.5f
                            : feet + tuning_.standingCentreY + tuning_.standingHeight * 0.5f;
    const float rad = tuning_.radius;
    // The box covers the whole path of the step, so a thin obstacle cannot be skipped between two
    // positions.
    const Aabb swept{Vector3(std::min(xBefore, r.x) - rad, std::min(r.h, h), z0 - rad),
                     Vector3(std::max(xBefore, r.x) + rad, std::max(r.h, h) + top, z1 + rad)};
    // Returning before farthest_ is raised keeps the step that hit out of the reported distance.
    if (track.Hits(swept)) return StepOutcome::Hit;
    if (const int pad = track.PadTouched(swept, r.usedPads); pad >= 0) {
        r.usedPads |= std::uint64_t{1} << pad;
        r.padPending = r.inputJump = true;
    }
    // Set after the sweep, so a new state changes the capsule one step later.
    r.low = state == kRoll || state == kSlide;
    r.h = h;
    r.grounded = grounded;
    farthest_ = std::max(farthest_, z1);
    return z1 >= track.zEnd ? StepOutcome::Through : StepOutcome::Ok;
}

bool LaneSearch::Input(const TrackOccupancy& track, Runner& r, int step, Move move) {
    switch (move) {
        case Move::Wait:
            return true;
        case Move::Jump:
            // Only noted here; Step starts the jump at the next physics step on the ground.
            r.inputJump = true;
            return true;
        case Move::Roll:
            anim_->SetTrigger("Roll");
            return true;
        case Move::Left:
        case Move::Right:
            break;
    }
    const int dir = move == Move::Left ? -1 : 1;
    const int lane = r.lane + dir;
    if (lane < 0 || lane > 2) return false;
    // The side probes refuse a change toward an obstacle beside the runner.
    const Vector3 p{r.x, r.h + tuning_.FeetBelowPosition(), StepZ(step)};
    const float dx = static_cast<float>(dir) * tuning_.probeLength;
    // One probe ahead of the runner's centre and one behind it; either can refuse the change.
    if (track.ProbeHits(p + tuning_.probeOffset, dx) || track.ProbeHits(p - tuning_.probeOffset, dx))
        return false;
    r.lane = lane;
    r.target = tuning_.lanes[static_cast<std::size_t>(lane)];
    return true;
}

LaneSearch::MoveOutcome LaneSearch::Simulate(const TrackOccupancy& track, const Node& from, Move move,
                                             Node& to) {
    Animator& anim = *anim_;
    // The animator still holds the state and triggers of the previous simulation, so both are
    // reset before a new one starts.
    anim.Play("Run", 0, 0.0f);
    for (const char* t : {"Jump", "JumpPower", "Roll"}) anim.ResetTrigger(t);
    Runner r;
    r.lane = from.lane;
    // The runner starts exactly on its lane, though Idle accepts a small offset. Lane, frame and
    // used pads are then the whole state, and equal nodes can be merged.
    r.x = r.target = tuning_.lanes[static_cast<std::size_t>(from.lane)];
    r.usedPads = from.usedPads;
    for (int f = from.frame + 1; f <= from.frame + kMaxMoveFrames; ++f) {
        EnsureFrames(static_cast<std::size_t>(f));
        const int end = frameEnd_[static_cast<std::size_t>(f)];
        for (int s = frameEnd_[static_cast<std::size_t>(f) - 1]; s < end; ++s) {
            const StepOutcome o = Step(track, r, s);
            if (o == StepOutcome::Hit) return MoveOutcome::Fails;
            if (o == StepOutcome::Through) return MoveOutcome::Through;
        }
        // Input is read once a frame, after its physics steps; states change after that.
        if (f == from.frame + 1 && !Input(track, r, end, move)) return MoveOutcome::Fails;
        anim.Update(frameDt_);
        if (Idle(r)) {
            to = Node{f, r.lane, r.usedPads};
            return MoveOutcome::Idle;
        }
    }
    return MoveOutcome::Fails;
}

LaneSearch::Result LaneSearch::Run(const TrackOccupancy& track, int startLane) {
    zStart_ = track.zStart;
    farthest_ = track.zStart;
    const Node start{0, startLane, 0};
    std::set<Node> seen{start};
    std::deque<Node> open{start};
    const Move moves[] = {Move::Wait, Move::Left, Move::Right, Move::Jump, Move::Roll};
    while (!open.empty()) {
        const Node node = open.front();
        open.pop_front();
        for (Move m : moves) {
            Node next;
            const MoveOutcome o = Simulate(track, node, m, next);
            if (o == MoveOutcome::Through) return Result{true, farthest_};
            // Marking a node as seen when it is queued means it is expanded once. The search ends
            // because a following node has a later frame and the track has a finite length.
            if (o == MoveOutcome::Idle && seen.insert(next).second) open.push_back(next);
        }
    }
    return Result{false, farthest_};
}

}  // namespace lanehop
