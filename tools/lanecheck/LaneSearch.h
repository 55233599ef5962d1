// LaneSearch: a breadth-first search over (frame, lane) for a way through a stretch of track, with
// the runner's own physics step replayed move by move: forward motion, lane easing, jumps under
// gravity, pads, and the roll's low capsule while the state machine says so. Moves start only when
// the last one has ended (on the ground, back in "Run", settled in its lane), once per rendered frame.
#pragma once

#include <cstdint>
#include <vector>

#include "RunnerTuning.h"
#include "platform/engine/Object.h"

namespace lanehop {

class Animator;
class GameObject;
class TrackOccupancy;

class LaneSearch {
public:
    struct Profile {
        float timeScale = 1.0f;
        float gravity = 20.0f;
    };
    struct Result {
        bool passed = false;
        float farthest = 0.0f;  // the farthest z any safe move reached
    };
    enum class Move { Wait, Left, Right, Jump, Roll };

    LaneSearch(const RunnerTuning& tuning, Profile profile);
    ~LaneSearch();
    LaneSearch(const LaneSearch&) = delete;
    LaneSearch& operator=(const LaneSearch&) = delete;

    // Whether the runner, idle in startLane at the stretch's start, can reach its end.
    Result Run(const TrackOccupancy& track, int startLane);

private:
    struct Runner {
        float x = 0.0f;
        float target = 0.0f;
        int lane = 1;
        float h = 0.0f;  // feet above the road
        float vy = 0.0f;
        bool grounded = true;
        bool padPending = false;
        bool inputJump = false;
        bool low = false;  // the capsule shape the next move uses
        std::uint64_t usedPads = 0;
    };
    enum class StepOutcome { Ok, Hit, Through };

    // The runner idle in a lane after a frame, with the pads it has already set off.
    struct Node {
        int frame = 0;
        int lane = 1;
        std::uint64_t usedPads = 0;
        auto operator<=>(const Node&) const = default;
    };
    enum class MoveOutcome { Fails, Idle, Through };

    // From idle at `from`, makes the move and runs frames until idle again (at `to`).
    MoveOutcome Simulate(const TrackOccupancy& track, const Node& from, Move move, Node& to);
    StepOutcome Step(const TrackOccupancy& track, Runner& r, int step);
    bool Input(const TrackOccupancy& track, Runner& r, int step, Move move);
    bool Idle(const Runner& r) const;
    int StateHash() const;
    void EnsureFrames(std::size_t frames);
    float StepZ(int step) const;

    RunnerTuning tuning_;
    Profile profile_;
    float frameDt_;
    float forward_;
    float zStart_ = 0.0f;
    float farthest_ = 0.0f;
    double accumulator_ = 0.0;
    std::vector<int> frameEnd_{0};  // steps done by the end of each frame; frame 0 is the start
    Handle<GameObject> scratch_;
    Handle<Animator> anim_;
};

}  // namespace lanehop
