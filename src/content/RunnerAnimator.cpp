/*
 * Builds the runner's and the chaser's state machines as tables of states and transitions, each on
 * a single layer. For the runner, states go in first, then the transitions asked for by triggers,
 * then those taken when a clip has run out, and last a self-transition for each trigger a state
 * would otherwise leave set. That last pass looks at what the earlier ones added, so it has to
 * stay at the end. Both machines are const and shared by their callers.
 */
#include "content/RunnerAnimator.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lanehop {

namespace {

using Names = std::initializer_list<std::string_view>;
using Group = std::span<const std::string_view>;
namespace ra = runner_anim;

// States on the ground or in a normal jump: where the running moves apply.
constexpr std::array<std::string_view, 11> kMoving = {"Run",     "Jump",     "Double_Jump", "Roll",
                                                      "Slide",   "Down",     "LeftSideHit", "RightSideHit",
                                                      "HitLeft", "HitRight", "JetPackLand"};
constexpr std::array<std::string_view, 3> kCrash = {"CrashBack", "zhuangdao", "zhuangfei"};
constexpr std::array<std::string_view, 3> kShowcase = {"Idle", "Victory", "IdleJump"};
// Stumbles replace these; a pot during a jump or roll leaves that move, its capsule and timing alone.
constexpr std::array<std::string_view, 6> kStaggerable = {"Run",     "LeftSideHit", "RightSideHit",
                                                          "HitLeft", "HitRight",    "JetPackLand"};
// SoakUpTheRest goes through this list, so a trigger that a transition uses but that is missing
// here would stay set in states with no use for it. Slide, Double_Jump and IdleJump are absent
// because other triggers lead to them.
constexpr std::array<std::string_view, 16> kTriggers = {
    "Run",         "Jump",        "JumpPower",   "Roll",         "Down",    "JetPackFly",
    "JetPackJump", "JetPackLand", "LeftSideHit", "RightSideHit", "HitLeft", "HitRight",
    "CrashBack",   "zhuangdao",   "zhuangfei",   "Victory"};

void AddStates(AnimatorController& c, int l) {
    c.AddState(l, {.name = "Idle", .length = ra::kIdle, .loop = true, .pose = "idle"});
    c.AddState(l, {.name = "Run", .length = ra::kRun, .loop = true, .pose = "run"});
    c.AddState(l, {.name = "Jump", .length = ra::kJump, .pose = "jump"});
    c.AddState(l, {.name = "Double_Jump", .length = ra::kDoubleJump, .pose = "double_jump"});
    c.AddState(l, {.name = "Roll", .length = ra::kRoll, .pose = "roll"});
    c.AddState(l, {.name = "Slide", .length = ra::kSlide, .pose = "roll"});
    c.AddState(l, {.name = "Down", .length = ra::kDown, .loop = true, .pose = "fall"});
    c.AddState(l, {.name = "LeftSideHit", .length = ra::kSideHit, .pose = "stumble_left"});
    c.AddState(l, {.name = "RightSideHit", .length = ra::kSideHit, .pose = "stumble_right"});
    c.AddState(l, {.name = "HitLeft", .length = ra::kHit, .pose = "hit_left"});
    c.AddState(l, {.name = "HitRight", .length = ra::kHit, .pose = "hit_right"});
    c.AddState(l, {.name = "CrashBack", .length = ra::kCrashBack, .pose = "crash_back"});
    c.AddState(l, {.name = "zhuangdao", .length = ra::kKnockedDown, .pose = "knocked_down"});
    c.AddState(l, {.name = "zhuangfei", .length = ra::kKnockedFly, .pose = "knocked_flying"});
    c.AddState(l, {.name = "JetPackJump", .length = ra::kJetPackJump, .pose = "jetpack_takeoff"});
    c.AddState(l, {.name = "JetPackFly", .length = ra::kJetPackFly, .loop = true, .pose = "jetpack_fly"});
    c.AddState(l, {.name = "JetPackLand", .length = ra::kJetPackLand, .pose = "jetpack_land"});
    c.AddState(l, {.name = "Victory", .length = ra::kVictory, .pose = "victory"});
    // Shares the jump's pose name; the poser tells the hop apart by this state name and lifts the
    // figure itself.
    c.AddState(l, {.name = "IdleJump", .length = ra::kIdleJump, .pose = "jump"});
    c.SetDefaultState(l, "Idle");
}

void From(AnimatorController& c, int l, Group from, std::string_view trigger, std::string_view to,
          bool restart = false) {
    for (std::string_view f : from) {
        c.AddTransition(l, {.from = f, .to = to, .trigger = trigger, .canTransitionToSelf = restart});
    }
}

// Takes braced lists. The span only views the list's temporary array, which lives until the call
// ends, so it must not be kept.
void From(AnimatorController& c, int l, Names from, std::string_view trigger, std::string_view to) {
    From(c, l, Group(from.begin(), from.size()), trigger, to);
}

void AtEnd(AnimatorController& c, int l, Names from, std::string_view to) {
    for (std::string_view f : from) c.AddTransition(l, {.from = f, .to = to, .exitTime = 1.0f});
}

// Crashes win from any state; a jet-pack lifts off from anything but a flight.
void AddCrashesAndFlight(AnimatorController& c, int l) {
    for (std::string_view crash : kCrash) c.AddTransition(l, {.to = crash, .trigger = crash});
    // These three groups hold 11 + 3 + 3 of the 19 states; only the take-off and the flight are
    // left out, so a second trigger in the air does not replay the take-off.
    From(c, l, kMoving, "JetPackJump", "JetPackJump");
    From(c, l, kCrash, "JetPackJump", "JetPackJump");
    From(c, l, kShowcase, "JetPackJump", "JetPackJump");
    From(c, l, kMoving, "JetPackFly", "JetPackFly");
    From(c, l, {"JetPackFly"}, "JetPackFly", "JetPackFly");
    From(c, l, {"JetPackJump", "JetPackFly"}, "JetPackLand", "JetPackLand");
}

// Order matters within a state: a jump taken by the physics step beats a roll asked in the same frame.
void AddRunningMoves(AnimatorController& c, int l) {
    // Run is among its own sources, but without restart, so asking again does not break the
    // stride.
    From(c, l, kMoving, "Run", "Run");
    From(c, l, kCrash, "Run", "Run");
    From(c, l, kShowcase, "Run", "Run");
    // Restarts when already in Double_Jump, so a second power jump plays its flip from the start.
    // It stands before Jump, so it wins in Run when both are set.
    From(c, l, kMoving, "JumpPower", "Double_Jump", true);
    From(c, l, {"Run"}, "Jump", "Jump");
    From(c, l, {"Idle"}, "Jump", "IdleJump");
    From(c, l, kStaggerable, "Roll", "Roll");
    // In the air the same trigger gives Slide, which has the roll's pose and length. Roll and
    // Slide themselves are not sources, so a tuck is not started over by another request.
    From(c, l, {"Jump", "Double_Jump", "Down"}, "Roll", "Slide");
    From(c, l, {"Run"}, "Down", "Down");
    From(c, l, {"Run"}, "LeftSideHit", "LeftSideHit");
    From(c, l, {"Run"}, "RightSideHit", "RightSideHit");
    // Unlike the side stumbles, a stagger can start from another stagger or begin again.
    From(c, l, kStaggerable, "HitLeft", "HitLeft", true);
    From(c, l, kStaggerable, "HitRight", "HitRight", true);
    From(c, l, kShowcase, "Victory", "Victory");
}

// Crashes have no entry here and hold until a trigger moves them on; Idle, Run, Down and
// JetPackFly loop and need no end.
void AddEnds(AnimatorController& c, int l) {
    AtEnd(c, l,
          {"Jump", "Double_Jump", "Roll", "Slide", "LeftSideHit", "RightSideHit", "HitLeft", "HitRight"},
          "Run");
    AtEnd(c, l, {"JetPackLand"}, "Run");
    AtEnd(c, l, {"JetPackJump"}, "JetPackFly");
    AtEnd(c, l, {"Victory", "IdleJump"}, "Idle");
}

// Whatever a state has no use for is consumed on the spot; only the flight waits for its take-off.
void SoakUpTheRest(AnimatorController& c, int l) {
    const AnimatorController::Layer& layer = c.layer(l);
    for (int s = 0; s < static_cast<int>(layer.states.size()); ++s) {
        const std::string name = layer.states[s].name;
        for (std::string_view trigger : kTriggers) {
            if (name == "JetPackJump" && trigger == "JetPackFly") continue;
            if (c.HandlesTrigger(l, s, trigger)) continue;
            // Example: the state Roll has no transition for the trigger "Roll", so it gets one to
            // itself that uses the trigger up. Left set, it would fire once the state returned to
            // Run after 0.7 s and roll again unasked.
            c.AddTransition(l, {.from = name, .to = name, .trigger = trigger});
        }
    }
}

AnimatorController BuildRunner() {
    AnimatorController c("Runner");
    const int l = c.AddLayer("Base Layer");
    AddStates(c, l);
    AddCrashesAndFlight(c, l);
    AddRunningMoves(c, l);
    AddEnds(c, l);
    SoakUpTheRest(c, l);
    return c;
}

AnimatorController BuildChaser() {
    AnimatorController c("Chaser");
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Run", .length = ra::kChaserRun, .loop = true, .pose = "run"});
    c.AddState(l, {.name = "attack", .length = ra::kChaserAttack, .pose = "attack"});
    // A second attack 0.5 s into the 1 s swipe starts it again from the beginning.
    c.AddTransition(l, {.to = "attack", .trigger = "attack", .canTransitionToSelf = true});
    c.AddTransition(l, {.to = "Run", .trigger = "Run"});
    c.AddTransition(l, {.from = "attack", .to = "Run", .exitTime = 1.0f});
    return c;
}

}  // namespace

const AnimatorController& RunnerAnimatorController() {
    static const AnimatorController controller = BuildRunner();
    return controller;
}

const AnimatorController& ChaserAnimatorController() {
    static const AnimatorController controller = BuildChaser();
    return controller;
}

}  // namespace lanehop
