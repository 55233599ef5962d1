#include "runner/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/TotalCoins.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/sdk/DemoAdOverlay.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "runner/InputController.h"
#include "runner/PlayerController.h"
#include "services/MobileAdsManager.h"
#include "track/Tutorials.h"

namespace lanehop {

namespace {
constexpr float kCapsuleRadius = 0.4f;
constexpr float kJumpMargin = 0.12f;     // the top of a hurdle must stay this far under the jump's height
constexpr float kLaneCrossTime = 0.3f;   // real seconds a lane change takes, with the key's delay
constexpr float kInputFrames = 0.5f;     // frames between a key press and the runner acting on it
constexpr float kMaxMoverSpeed = 80.0f;  // units per real second: no mover comes faster than this
constexpr float kStill = 0.5f;           // units per real second: slower movers count as standing

float Now() {
    return Time::unscaledTime;
}

bool Alive(const PlayerController& pc) {
    return pc.CurrentState == PlayerStates::PlayerAlive || pc.CurrentState == PlayerStates::powerJump ||
           pc.CurrentState == PlayerStates::fly;
}

float JumpSpeed(const PlayerController& pc) {
    return pc.jumpSpeed + (PlayerController::powerJump ? pc.powerJumpSpeed : 0.0f);
}

// The runner's gravity changes after a long fall, and with it how high a jump goes.
float JumpHeight(const PlayerController& pc) {
    const float v = JumpSpeed(pc);
    return v * v / (2.0f * std::max(pc.gravity, 1.0f));
}

// Forward units per second of game time: each step moves 10 * speed^2 * dt^2.
float ForwardSpeed(const PlayerController& pc) {
    return 10.0f * pc.speed * pc.speed * Time::fixedDeltaTime;
}
}  // namespace

void AutoPilot::Start() {
    playAt_ = Now() + startDelay;
    delay_ = reactionDelay;
}

void AutoPilot::Update() {
    ReleaseKeys();
    if (ReleasePointer()) return;
    if (!steer) {
        if (!played_ && Now() >= playAt_) PressPlay();
        return;
    }
    if (CloseAdvertisement() || Shop() || PlayFromMenu() || AnswerContinueOffer() || PlayAgainWhenOver() ||
        AnswerTutorial())
        return;
    const GameController* gc = GameController::Static;
    const InputController* in = InputController::Static;
    const PlayerController* pc = in ? in->playerScript.get() : nullptr;
    if (!gc || !pc || gc->currentGameState != GameState::Playing) return;
    Steer(*pc);
}

// The next run lays the same track from z 0 again: what was jumped, rolled under or shot at in this one
// says nothing about the next.
void AutoPilot::ForgetRun() {
    stored_ = 0;
    jumpedAt_ = TrackSense::kNone;
    rolledAt_ = TrackSense::kNone;
    shotAt_ = TrackSense::kNone;
    lastLaneChange_ = -1.0e9f;
    tutorialOver_ = false;  // the next run is a new scene, maybe with the tutorial again
}

// Once a run has ended it presses the end screen's "PlayAgain", and "Home" instead every homeEvery-th
// time or when it has coins to spend. True while the end is on screen.
bool AutoPilot::PlayAgainWhenOver() {
    const Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    if (!hud || !hud->isShowGameEndMenu) {
        endSeenAt_ = -1.0f;
        return false;
    }
    if (endSeenAt_ < 0.0f) {
        endSeenAt_ = Now();
        ForgetRun();
    }
    if (Now() - endSeenAt_ < playAgainDelay) return true;
    const bool home = (homeEvery > 0 && (runEnds_ + 1) % homeEvery == 0) || (shop && shopper_.Wants());
    if (PressButton("GameEndMenu", home ? "Home" : "PlayAgain")) {
        ++runEnds_;
        endSeenAt_ = Now();
    }
    return true;
}

// On the main menu it looks a moment, then presses Play. True while the menu is up.
bool AutoPilot::PlayFromMenu() {
    const GameController* gc = GameController::Static;
    const bool onMenu = MainMenuScreens::main && gc && gc->currentGameState == GameState::SelectPlayer &&
                        MainMenuScreens::currentScreen == MainMenuScreens::MenuScreens::MainMenu &&
                        !GameData::PlayAgain;
    if (!onMenu) {
        menuSeenAt_ = -1.0f;
        return false;
    }
    if (menuSeenAt_ < 0.0f) {
        menuSeenAt_ = Now();
        if (errandsThisVisit_ == 0) shopper_.NewVisit();
    }
    if (Now() - menuSeenAt_ < startDelay) return true;
    if (shop && errandsThisVisit_ < errandsPerVisit && shopper_.Plan(Now())) {
        ++errandsThisVisit_;
        return true;
    }
    if (PressButton("MainPanel", "PlayButton")) {
        played_ = true;
        errandsThisVisit_ = 0;
        menuSeenAt_ = Now();
    }
    return true;
}

// An errand under way goes on, in whatever scene it has taken the player to.
bool AutoPilot::Shop() {
    if (!shopper_.busy()) return false;
    const bool going = shopper_.Step(
        [this](std::string_view page, std::string_view button) { return PressButton(page, button); }, Now());
    if (!shopper_.busy()) menuSeenAt_ = Now();  // back on the menu, it looks again before it plays
    return going;
}

// Coins when the wallet holds the price, else a video when one is ready, else no continue; no
// continue either once the run has had its share, as a player gives up on a run at some point.
const char* AutoPilot::ContinueChoice() const {
    const GameController* gc = GameController::Static;
    if (continuesPerRun >= 0 && gc && gc->runEnding.continues >= continuesPerRun) return "CloseContinuePanel";
    const TotalCoins* wallet = TotalCoins::Static;
    if (wallet && wallet->getCoinCount() >= GameData::Coin_relive &&
        ButtonOnPage("ContinueScreen", "CoinsContinues"))
        return "CoinsContinues";
    const MobileAdsManager* ads = MobileAdsManager::main;
    if (ads && (ads->isRewardedAdReady() || ads->IsRewardedAdReady()) &&
        ButtonOnPage("ContinueScreen", "VideoContinue"))
        return "VideoContinue";
    return "CloseContinuePanel";
}

// A full-screen advertisement covers everything until its close button comes up, which the pilot
// presses a moment later, as a player would. True while one is on screen.
bool AutoPilot::CloseAdvertisement() {
    GameObject* ad = DemoAdOverlay::OpenCount() > 0 ? GameObject::Find("DemoAd") : nullptr;
    if (!ad) {
        adSeenAt_ = -1.0f;
        return false;
    }
    Transform* closeAt = ad->transform().Find("Close");
    const UIButton* close = closeAt ? closeAt->gameObject().GetComponent<UIButton>() : nullptr;
    if (!close || !close->gameObject().activeInHierarchy() || !close->interactable || !close->rect() ||
        !close->rect()->laidOut())
        return true;
    if (adSeenAt_ < 0.0f) adSeenAt_ = Now();
    if (Now() - adSeenAt_ < continueDelay || !input) return true;
    PressOn(*close, "Close");
    adSeenAt_ = Now();
    return true;
}

// The continue offer and the not-enough-coins note of a run. True while either is up.
bool AutoPilot::AnswerContinueOffer() {
    // Asked every frame of a run, when neither page is up: one look at the panels then, not four.
    if (!AnyPageShown({"unSufficentCoinsGameOver", "ContinueScreen"})) {
        offerSeenAt_ = -1.0f;
        return false;
    }
    const bool noCoins = ButtonOnPage("unSufficentCoinsGameOver", "NoCoinsGameOver") != nullptr;
    const bool offer = ButtonOnPage("ContinueScreen", "CloseContinuePanel") ||
                       ButtonOnPage("ContinueScreen", "CoinsContinues") ||
                       ButtonOnPage("ContinueScreen", "VideoContinue");
    if (!offer && !noCoins) {
        offerSeenAt_ = -1.0f;
        return false;
    }
    if (offerSeenAt_ < 0.0f) offerSeenAt_ = Now();
    if (Now() - offerSeenAt_ < continueDelay) return true;
    const bool pressed = noCoins ? PressButton("unSufficentCoinsGameOver", "NoCoinsGameOver")
                                 : PressButton("ContinueScreen", ContinueChoice());
    if (pressed) offerSeenAt_ = Now();
    return true;
}

namespace {
// A person waits for a page to settle before pressing on it, and a page on its way out is past
// pressing; without the widget kit nothing is laid out, and an active button counts as shown.
bool Settled(const UIButton& b) {
    if (!UISystem::Current()) return true;
    const UIRect* r = b.rect();
    return r && r->laidOut() && r->takesInput() && r->groupAlpha() >= 0.99f;
}

// "Name", or "Group/Name" for a button whose parent is named Group (rows of numbered buttons).
bool NamedAs(const GameObject& go, std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return go.name == name;
    const Transform* parent = go.transform().parent();
    return go.name == name.substr(slash + 1) && parent && parent->gameObject().name == name.substr(0, slash);
}
}  // namespace

UIButton* AutoPilot::ButtonOnPage(std::string_view page, std::string_view button) {
    const UIAssistant* pages = UIAssistant::main;
    if (!pages) return nullptr;
    // Kept between calls: the pilot asks every frame, and the frame should not allocate for it.
    static std::vector<UIButton*> buttons;
    for (const Handle<PanelAnim>& h : pages->panels) {
        const PanelAnim* panel = h.get();
        if (!panel || panel->page.name != page || !panel->gameObject().activeInHierarchy()) continue;
        buttons.clear();
        panel->gameObject().GetComponentsInChildren<UIButton>(buttons);
        for (UIButton* b : buttons) {
            if (NamedAs(b->gameObject(), button) && b->interactable && Settled(*b)) return b;
        }
    }
    return nullptr;
}

bool AutoPilot::AnyPageShown(std::initializer_list<std::string_view> pages) {
    const UIAssistant* assistant = UIAssistant::main;
    if (!assistant) return false;
    for (const Handle<PanelAnim>& h : assistant->panels) {
        const PanelAnim* panel = h.get();
        if (!panel || std::find(pages.begin(), pages.end(), panel->page.name) == pages.end()) continue;
        if (panel->gameObject().activeInHierarchy()) return true;
    }
    return false;
}

// A pointer down on the button's middle now, and up there a key hold later (ReleasePointer).
bool AutoPilot::PressButton(std::string_view page, std::string_view button) {
    MainMenuScreens* menu = MainMenuScreens::main;
    if (!UISystem::Current() || !input) {
        if (!menu) return false;
        lastButton_ = button;
        menu->OnButtunClick(button);
        ++buttonPresses_;
        AfterPress();
        return true;
    }
    const UIButton* b = ButtonOnPage(page, button);
    if (!b) return false;
    PressOn(*b, button);
    return true;
}

void AutoPilot::PressOn(const UIButton& b, std::string_view button) {
    pointerAt_ = b.rect()->screenRect().center();
    input->QueuePointer(InputSystem::PointerAction::Down, pointerAt_.x, pointerAt_.y);
    pointerDown_ = true;
    pointerUpAt_ = Now() + keyHold;
    lastButton_ = button;
    ++buttonPresses_;
    AfterPress();
}

// True while a press is under way, including the frame it ends in.
bool AutoPilot::ReleasePointer() {
    if (!pointerDown_) return false;
    if (Now() < pointerUpAt_) return true;
    if (input) input->QueuePointer(InputSystem::PointerAction::Up, pointerAt_.x, pointerAt_.y);
    pointerDown_ = false;
    return true;
}

// The first runs of an installation open with the swipe tutorial, which keeps the HUD and the
// countdown back until each step is answered: the pilot answers with the keys a player would use.
// True while the tutorial waits.
bool AutoPilot::AnswerTutorial() {
    if (tutorialOver_) return false;
    const MainMenuScreens* menu = MainMenuScreens::main;
    const GameObject* panel = menu ? menu->HudMenuParent.get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return false;  // the run's panel is not up yet
    Tutorials* t = panel->GetComponentInChildren<Tutorials>();
    if (!t || !t->enabled() || !t->showTuto) {
        tutorialOver_ = !t || !t->enabled();
        return false;
    }
    if (Now() < nextPress_) return true;
    if (t->doubleTap) {
        if (InputController* in = InputController::Static) in->ThrowShuriken();
        AfterPress();
        return true;
    }
    const KeyCode key = t->swipeLeft    ? KeyCode::LeftArrow
                        : t->swipeRight ? KeyCode::RightArrow
                        : t->swipeUp    ? KeyCode::UpArrow
                                        : KeyCode::DownArrow;
    Press(ToInt(key));
    return true;
}

// With --chapter alone the first run starts at once, as the command line asks.
void AutoPilot::PressPlay() {
    played_ = true;
    if (MainMenuScreens* menu = MainMenuScreens::main) menu->OnButtunClick("PlayButton");
}

void AutoPilot::Steer(const PlayerController& pc) {
    if (!Alive(pc)) {
        stored_ = 0;  // after a crash or a revival the old looks are of another track
        return;
    }
    Look(pc);
    if (!Recall() || Now() < nextPress_) return;
    Decide(Observe(pc));
}

void AutoPilot::Look(const PlayerController& pc) {
    const Vector3 p = pc.transform().position();
    // In a jump the eyes stay on the ground it left, so a bar ahead still reads as a bar.
    const CharacterController* cc = pc.controller.get();
    if ((cc && cc->isGrounded()) || pc.CurrentState == PlayerStates::fly || stored_ == 0) {
        feetY_ = p.y + pc.StandingPosition.y - pc.StandingHeight * 0.5f;
    }
    const Vector3 feet(p.x, feetY_, p.z);
    const float clearance = JumpHeight(pc) - kJumpMargin;
    newest_ = (newest_ + 1) % kHistory;
    stored_ = std::min(stored_ + 1, kHistory);
    TrackSense::View& view = history_[newest_];
    sense_.Read(pc.LanesPositions, feet, clearance, view);
    view.time = Now();
}

// The newest look that is at least the reaction time old.
bool AutoPilot::Recall() {
    const float seen = Now() - delay_;
    for (int i = 0; i < stored_; ++i) {
        const TrackSense::View& v = history_[(newest_ - i + kHistory) % kHistory];
        if (v.time <= seen) {
            recalled_ = v;
            return true;
        }
    }
    return false;
}

AutoPilot::Self AutoPilot::Observe(const PlayerController& pc) const {
    Self me;
    me.pc = &pc;
    const Vector3 p = pc.transform().position();
    me.z = p.z;
    me.lane = std::clamp(static_cast<int>(pc.currentLane), 0, TrackSense::kLanes - 1);
    me.speed = std::max(ForwardSpeed(pc) * Time::timeScale, 1.0f);
    const CharacterController* cc = pc.controller.get();
    me.grounded = (cc && cc->isGrounded()) || pc.CurrentState == PlayerStates::fly;
    const Animator* anim = pc.anim.get();
    me.running = me.grounded && anim && anim->GetCurrentAnimatorStateInfo(0).fullPathHash == pc.runState;
    me.centred = std::abs(p.x - pc.LanesPositions[me.lane]) < 0.4f;
    if (const GameController* gc = GameController::Static) me.projectiles = gc->TotalProjectileCount;
    me.jumpHeight = JumpHeight(pc);
    return me;
}

// The newest look taken at or before time.
const TrackSense::View* AutoPilot::LookBefore(float time) const {
    for (int i = 0; i < stored_; ++i) {
        const TrackSense::View& v = history_[(newest_ - i + kHistory) % kHistory];
        if (v.time <= time) return &v;
    }
    return nullptr;
}

// A mover's speed is judged from where it stood in an older look, as a player sees it move between
// looks. It then stands where it would be by now, and nearer by its share of the closing speed, so
// the rest of the pilot can treat it as a thing standing still.
void AutoPilot::JudgeMovers(const Self& me) {
    const TrackSense::View* older = LookBefore(recalled_.time - speedBaseline);
    if (!older) return;
    const float dt = recalled_.time - older->time;
    const float since = Now() - recalled_.time;
    const float reach = kMaxMoverSpeed * dt;
    for (int l = 0; l < TrackSense::kLanes; ++l) {
        const TrackSense::Lane& before = older->lanes[l];
        TrackSense::Lane& lane = recalled_.lanes[l];
        for (int i = 0; i < lane.count; ++i) {
            TrackSense::Obstacle& o = lane.obstacles[i];
            if (!o.moves) continue;
            const TrackSense::Obstacle* match = nullptr;
            for (int j = 0; j < before.count; ++j) {
                const TrackSense::Obstacle& b = before.obstacles[j];
                const float moved = o.minZ - b.minZ;
                if (!b.moves || moved > 0.5f || moved < -reach) continue;
                if (!match || std::abs(moved) < std::abs(o.minZ - match->minZ)) match = &b;
            }
            if (!match) continue;
            o.speed = (o.minZ - match->minZ) / dt;
            if (o.speed > -kStill) continue;
            const float share = me.speed / (me.speed - o.speed);
            o.minZ = me.z + (o.minZ + o.speed * since - me.z) * share;
            o.maxZ = me.z + (o.maxZ + o.speed * since - me.z) * share;
        }
    }
}

// Staying alive first, then what earns: dodge, jump, roll, throw, collect.
void AutoPilot::Decide(const Self& me) {
    JudgeMovers(me);
    if (TryDodge(me) || AvoidLowJump(me) || TryJump(me) || TryRoll(me) || TryThrow(me)) return;
    TryPickup(me);
}

// Units of free running in the lane before something only a lane change gets round; barrels and
// pots count too when there is nothing left to throw at them.
float AutoPilot::BlockedAhead(const TrackSense::Lane& lane, const Self& me) const {
    const TrackSense::Obstacle* o = lane.First(me.z - kCapsuleRadius, TrackSense::Threat::Dodge);
    float block = o ? o->minZ : TrackSense::kNone;
    if (me.projectiles <= 0) block = std::min(block, lane.breakableMin);
    return block - me.z;
}

// Something stands right beside the runner in that lane: the side probe would refuse the change.
bool AutoPilot::Beside(const TrackSense::Lane& lane, const Self& me) const {
    const TrackSense::Obstacle* o = lane.First(me.z - 1.0f);
    return o && o->minZ < me.z + 1.0f;
}

// The lanes on the way to target are passable now, and target stays free for needed units.
bool AutoPilot::CanEnter(int target, float needed, const Self& me) const {
    const int dir = target > me.lane ? 1 : -1;
    const float crossing = me.speed * kLaneCrossTime + 1.0f;
    for (int k = me.lane + dir; k != target + dir; k += dir) {
        const TrackSense::Lane& lane = recalled_.lanes[k];
        // A lane passed through is left only by a later press, at least pressGap on.
        const float through =
            static_cast<float>(std::abs(k - me.lane)) * crossing + (k != target ? me.speed * pressGap : 0.0f);
        if (Beside(lane, me) || BlockedAhead(lane, me) <= through) return false;
        const TrackSense::Obstacle* o = lane.First(me.z - 1.0f);
        if (o && o->minZ - me.z < crossing) return false;
    }
    return BlockedAhead(recalled_.lanes[target], me) > needed;
}

bool AutoPilot::ChangeLaneToward(int target, const Self& me) {
    if (target == me.lane) return false;
    if (!Press(ToInt(target < me.lane ? KeyCode::LeftArrow : KeyCode::RightArrow))) return false;
    lastLaneChange_ = Now();
    return true;
}

bool AutoPilot::TryDodge(const Self& me) {
    const TrackSense::Lane& here = recalled_.lanes[me.lane];
    const float ahead = BlockedAhead(here, me);
    const TrackSense::Obstacle* block = here.First(me.z - kCapsuleRadius, TrackSense::Threat::Dodge);
    const bool hard = block && ahead == block->minZ - me.z;
    // A parked car may set off before the runner gets there; one seen moving is already judged.
    const bool car = hard && block->moves && block->speed == 0.0f;
    const float horizon = me.speed * (dodgeTime + timing_) * (car ? 1.5f : 1.0f);
    if (!(ahead < horizon)) return false;
    // A barrel or pot only costs a stumble: no long way round for it.
    const int best = BestLaneAround(ahead + 3.0f, !hard, me);
    return best >= 0 && ChangeLaneToward(best, me);
}

// With its gravity up after a long fall the runner barely clears a hurdle, and only when timed well:
// a free lane beside it is the safer way.
bool AutoPilot::AvoidLowJump(const Self& me) {
    const TrackSense::Obstacle* o = recalled_.lanes[me.lane].First(me.z);
    if (!o || o->kind != TrackSense::Threat::Jump || me.jumpHeight - o->top >= lowJump) return false;
    const float ahead = o->minZ - me.z;
    if (ahead > me.speed * (dodgeTime + timing_) || ahead < me.speed * kLaneCrossTime + 1.0f) return false;
    for (int target = 0; target < TrackSense::kLanes; ++target) {
        if (target == me.lane) continue;
        const TrackSense::Obstacle* there = recalled_.lanes[target].First(me.z - 1.0f);
        if (there && there->minZ < o->maxZ + 3.0f) continue;  // the same row: nothing gained
        if (CanEnter(target, o->maxZ - me.z + 3.0f, me)) return ChangeLaneToward(target, me);
    }
    return false;
}

// The lane to leave for that stays free for needed units, or -1.
int AutoPilot::BestLaneAround(float needed, bool adjacentOnly, const Self& me) const {
    int best = -1;
    float bestScore = -TrackSense::kNone;
    for (int target = 0; target < TrackSense::kLanes; ++target) {
        if (target == me.lane || (adjacentOnly && std::abs(target - me.lane) > 1)) continue;
        if (!CanEnter(target, needed, me)) continue;
        const TrackSense::Lane& lane = recalled_.lanes[target];
        const float free = std::min(BlockedAhead(lane, me), sense_.lookAhead);
        const float score = free - 2.0f * static_cast<float>(std::abs(target - me.lane)) +
                            (lane.pickupMin - me.z < pickupRange ? 1.0f : 0.0f);
        if (score > bestScore) {
            bestScore = score;
            best = target;
        }
    }
    return best;
}

// Jumps so that the top of the jump comes over the middle of the hurdle.
bool AutoPilot::TryJump(const Self& me) {
    const TrackSense::Obstacle* o = recalled_.lanes[me.lane].First(me.z);
    if (!o || o->kind != TrackSense::Threat::Jump || Same(o->minZ, jumpedAt_)) return false;
    const float rise = JumpSpeed(*me.pc) / std::max(me.pc->gravity, 1.0f) / std::max(Time::timeScale, 0.01f);
    const float lead = me.speed * (rise + kInputFrames * Time::unscaledDeltaTime + timing_);
    const float middle = (o->minZ + o->maxZ) * 0.5f - me.z;
    // Looks come a frame apart: jump on the one that brings the top nearest the middle.
    if (middle - lead > 0.5f * me.speed * Time::unscaledDeltaTime || !me.running) return false;
    if (!Press(ToInt(KeyCode::Space))) return false;
    jumpedAt_ = o->minZ;
    return true;
}

bool AutoPilot::TryRoll(const Self& me) {
    const TrackSense::Obstacle* o = recalled_.lanes[me.lane].First(me.z);
    if (!o || o->kind != TrackSense::Threat::Roll || Same(o->minZ, rolledAt_)) return false;
    if (o->minZ - me.z > me.speed * (rollTime + timing_)) return false;
    if (!Press(ToInt(KeyCode::DownArrow))) return false;
    rolledAt_ = o->minZ;
    return true;
}

// A throw is a tap on the throw control, which calls the same handler a player's tap does.
bool AutoPilot::TryThrow(const Self& me) {
    const TrackSense::Lane& here = recalled_.lanes[me.lane];
    const float ahead = here.breakableMin - me.z;
    if (me.projectiles <= 0 || !me.centred || ahead < 2.0f || ahead > throwRange ||
        Same(here.breakableMin, shotAt_)) {
        return false;
    }
    InputController* in = InputController::Static;
    if (!in) return false;
    in->ThrowShuriken();
    shotAt_ = here.breakableMin;
    ++presses_;
    AfterPress();
    return true;
}

// Moves one lane over for a pickup when the way there and beyond it is clear; a power-up in reach
// comes before any coin, and one in the runner's own lane keeps it there.
bool AutoPilot::TryPickup(const Self& me) {
    if (Now() - lastLaneChange_ < laneSettle) return false;
    if (recalled_.lanes[me.lane].powerUpMin - me.z < powerUpRange) return false;
    int best = PickupLane(me, &TrackSense::Lane::powerUpMin, powerUpRange);
    if (best < 0) best = PickupLane(me, &TrackSense::Lane::pickupMin, pickupRange);
    return best >= 0 && ChangeLaneToward(best, me);
}

// The neighbouring lane whose nearest pickup (of that kind) is nearer than the runner's own and
// within range, with a clear way to it, or -1.
int AutoPilot::PickupLane(const Self& me, float TrackSense::Lane::*nearestOf, float range) const {
    float nearest = std::min(recalled_.lanes[me.lane].*nearestOf - me.z, range);
    int best = -1;
    for (int target : {me.lane - 1, me.lane + 1}) {
        if (target < 0 || target >= TrackSense::kLanes) continue;
        const TrackSense::Lane& lane = recalled_.lanes[target];
        const float at = lane.*nearestOf - me.z;
        if (at < 2.0f || at >= nearest) continue;
        const TrackSense::Obstacle* o = lane.First(me.z - 1.0f);
        if (o && o->minZ - me.z < at + 4.0f) continue;
        if (!CanEnter(target, at + 8.0f, me)) continue;
        nearest = at;
        best = target;
    }
    return best;
}

bool AutoPilot::Press(int keyCode) {
    if (!input) return false;
    HeldKey* slot = nullptr;
    for (HeldKey& k : held_) {
        if (k.code == keyCode) return false;  // still down from the last press
        if (!slot && k.code == 0) slot = &k;
    }
    if (!slot) return false;
    input->QueueKeyDown(keyCode);
    *slot = HeldKey{keyCode, Now() + keyHold};
    ++presses_;
    AfterPress();
    return true;
}

void AutoPilot::ReleaseKeys() {
    for (HeldKey& k : held_) {
        if (k.code == 0 || Now() < k.releaseAt) continue;
        if (input) input->QueueKeyUp(k.code);
        k.code = 0;
    }
}

void AutoPilot::AfterPress() {
    nextPress_ = Now() + pressGap;
    delay_ = reactionDelay + Jitter(reactionJitter);
    timing_ = Jitter(timingError);
}

float AutoPilot::Jitter(float range) const {
    return range > 0.0f ? Random::Range(-range, range) : 0.0f;
}

}  // namespace lanehop
