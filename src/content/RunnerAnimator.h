// RunnerAnimator: the animal runner's and the chaser's state machines, built once on first use.
// Every runner transition switches at once (no cross-fade), so the state the physics step tests is
// exactly the one whose pose is shown. The lengths below are sized for a normal jump of 8 units/s
// under gravity 20 (peak 1.6 units after 0.4 s, back on the ground after 0.8 s).
#pragma once

#include "platform/anim/AnimatorController.h"

namespace lanehop {

namespace runner_anim {
inline constexpr float kIdle = 2.0f;         // breathing loop while standing before the run
inline constexpr float kRun = 0.6f;          // one stride cycle, looped
inline constexpr float kJump = 0.65f;        // past the 0.4 s peak; back in Run just before landing
inline constexpr float kDoubleJump = 0.9f;   // shoe or pad jump at 11 units/s (0.73-1.1 s airtime)
inline constexpr float kRoll = 0.7f;         // low capsule for 0.7 s on the ground
inline constexpr float kSlide = 0.7f;        // the same tuck when a roll is asked for in the air
inline constexpr float kDown = 0.5f;         // flailing fall cycle, looped until the landing sets "Run"
inline constexpr float kSideHit = 0.4f;      // stumble against a side obstacle, lane kept
inline constexpr float kHit = 0.5f;          // stagger after a barrel or pot
inline constexpr float kCrashBack = 1.0f;    // thrown back; holds its last pose until "Run"
inline constexpr float kKnockedDown = 1.0f;  // "zhuangdao": falls over; holds until "Run"
inline constexpr float kKnockedFly = 1.2f;   // "zhuangfei": knocked flying; holds until "Run"
inline constexpr float kJetPackJump = 0.5f;  // take-off, then JetPackFly
inline constexpr float kJetPackFly = 1.0f;   // hover cycle, looped for the whole flight
inline constexpr float kJetPackLand = 1.4f;  // the drop from flight height at gravity 10; "Run" ends it early
inline constexpr float kVictory = 1.5f;      // dressing-room cheer, then Idle
inline constexpr float kIdleJump = 0.65f;    // dressing-room hop from Idle, then Idle
inline constexpr float kChaserRun = 0.6f;    // the chaser's stride cycle, looped
inline constexpr float kChaserAttack = 1.0f;  // one swipe, then Run
}  // namespace runner_anim

// Layer "Base Layer", default state "Idle". Crash triggers win from any state; every state either
// handles or soaks up each trigger in the same update, so no stale trigger replays a move later. The
// one trigger left waiting is "JetPackFly" during the take-off, which the flight state then takes.
const AnimatorController& RunnerAnimatorController();

// Layer "Base Layer": "Run" (default, loop) and "attack" (one swipe, back to "Run").
const AnimatorController& ChaserAnimatorController();

}  // namespace lanehop
