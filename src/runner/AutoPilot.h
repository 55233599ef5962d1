// AutoPilot: a built-in player for demos and soak runs. It presses the menus' buttons as a person
// does, a pointer down and up on the button after a moment's look: Play on the main menu, a continue
// on the continue offer (coins when the wallet holds the price, else a video when one is ready, else
// no; and no once the run has had its share of continues), and at a run's end Play again (now and then Home,
// then Play). In a run it watches the lanes ahead (TrackSense's rays), acts on what it saw a reaction time
// ago, and presses the same keys a player presses, held for a moment. It dodges full blockers, trains and
// cars, jumps low hurdles, rolls under high bars, throws at barrels and pots, and picks up coins and
// power-ups in a safe neighbouring lane. Its timing is slightly off, so at top speed it sometimes dies.
// Without the widget kit (some tests) it delivers a button's name to the menu instead of pressing it.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "runner/AutoShopper.h"
#include "runner/TrackSense.h"

namespace lanehop {

class InputSystem;
class PlayerController;
class UIButton;

class AutoPilot : public Component {
public:
    // The input stage the pilot presses keys on; set by the host.
    static inline InputSystem* input = nullptr;

    bool steer = true;           // false: only start the first run, at once, and leave the rest to the player
    float startDelay = 0.5f;     // real seconds it looks at the main menu before pressing Play
    float continueDelay = 0.8f;  // real seconds it looks at the continue offer before choosing
    float playAgainDelay = 1.0f;  // real seconds it looks at a run's end before playing again
    int homeEvery = 3;            // every this many run ends it goes Home, then plays; 0: never
    int continuesPerRun = 2;      // it gives up once a run has had this many continues; < 0: never
    bool shop = true;             // between runs it spends coins and looks at its missions
    int errandsPerVisit = 3;      // at most this many errands before it plays again

    // Human limits, in real seconds: it acts on what it saw reactionDelay ago (give or take
    // reactionJitter, drawn anew after every press), and misjudges jumps and rolls by up to timingError.
    float reactionDelay = 0.2f;
    float reactionJitter = 0.05f;
    float timingError = 0.05f;
    float keyHold = 0.08f;       // how long a key stays down
    float pressGap = 0.12f;      // the quickest one press follows another
    float dodgeTime = 0.8f;      // how long before a blocker it starts to leave the lane
    float rollTime = 0.3f;       // how long before a bar it rolls
    float laneSettle = 0.4f;     // the least time between lane changes made only for pickups
    float speedBaseline = 0.1f;  // real seconds between the two looks a mover's speed is judged from
    float lowJump = 0.4f;        // units: a jump clearing a hurdle by less than this is worth a lane change
    float throwRange = 24.0f;    // units: barrels and pots nearer than this get a projectile
    float pickupRange = 16.0f;   // units: pickups nearer than this are worth a lane change
    float powerUpRange = 40.0f;  // units: a power-up is worth more than the coins on the way to it

    void Start() override;
    void Update() override;

    // What the pilot acted on in its last decision (for tests and the debugger).
    const TrackSense::View& recalled() const { return recalled_; }
    int presses() const { return presses_; }  // in runs: keys and throws
    int buttonPresses() const { return buttonPresses_; }
    // The last button it pressed and where the pointer went down (window pixels, y up).
    const std::string& lastButton() const { return lastButton_; }
    AutoShopper& shopper() { return shopper_; }
    Vector2 lastPointer() const { return pointerAt_; }

    // The shown, pressable button of that name on a page's panel, or nullptr.
    static UIButton* ButtonOnPage(std::string_view page, std::string_view button);
    // Whether a panel of one of the pages is up at all: without one, no button of them is there.
    static bool AnyPageShown(std::initializer_list<std::string_view> pages);

private:
    static constexpr int kHistory = 128;  // over a second of looks at any frame rate we run
    static constexpr int kMaxHeld = 4;

    struct HeldKey {
        int code = 0;
        float releaseAt = 0.0f;
    };

    // What the pilot knows of its own runner when it decides.
    struct Self {
        const PlayerController* pc = nullptr;
        float z = 0.0f;
        int lane = 1;
        float speed = 20.0f;  // units per real second
        bool grounded = false;
        bool running = false;  // on the ground in the run pose: a jump would go now
        bool centred = false;  // near the middle of its lane
        int projectiles = 0;
        float jumpHeight = 0.0f;  // how high a jump would lift its feet
    };

    void PressPlay();
    bool PlayFromMenu();
    bool AnswerContinueOffer();
    bool CloseAdvertisement();
    const char* ContinueChoice() const;
    bool AnswerTutorial();
    bool PlayAgainWhenOver();
    bool PressButton(std::string_view page, std::string_view button);
    void PressOn(const UIButton& button, std::string_view name);
    bool ReleasePointer();
    void ForgetRun();
    void Steer(const PlayerController& pc);
    void Look(const PlayerController& pc);
    bool Recall();
    const TrackSense::View* LookBefore(float time) const;
    void JudgeMovers(const Self& me);
    Self Observe(const PlayerController& pc) const;
    void Decide(const Self& me);

    bool TryDodge(const Self& me);
    bool AvoidLowJump(const Self& me);
    bool TryJump(const Self& me);
    bool TryRoll(const Self& me);
    bool TryThrow(const Self& me);
    bool TryPickup(const Self& me);
    int PickupLane(const Self& me, float TrackSense::Lane::*nearest, float range) const;

    float BlockedAhead(const TrackSense::Lane& lane, const Self& me) const;
    bool Beside(const TrackSense::Lane& lane, const Self& me) const;
    bool CanEnter(int target, float needed, const Self& me) const;
    int BestLaneAround(float needed, bool adjacentOnly, const Self& me) const;
    bool ChangeLaneToward(int target, const Self& me);

    bool Press(int keyCode);
    void ReleaseKeys();
    void AfterPress();
    float Jitter(float range) const;
    static bool Same(float a, float b) { return a - b < 0.5f && b - a < 0.5f; }

    bool Shop();

    AutoShopper shopper_;
    int errandsThisVisit_ = 0;
    TrackSense sense_;
    std::array<TrackSense::View, kHistory> history_{};
    int newest_ = -1;
    int stored_ = 0;
    TrackSense::View recalled_{};
    std::array<HeldKey, kMaxHeld> held_{};

    float feetY_ = 0.0f;  // height of the ground the runner last stood on
    float delay_ = 0.2f;
    float timing_ = 0.0f;  // this decision's misjudgement, in real seconds
    float nextPress_ = 0.0f;
    float lastLaneChange_ = -1.0e9f;
    float jumpedAt_ = TrackSense::kNone;  // world z of the obstacle last jumped, rolled or shot at
    float rolledAt_ = TrackSense::kNone;
    float shotAt_ = TrackSense::kNone;
    float playAt_ = 0.0f;
    bool played_ = false;
    float endSeenAt_ = -1.0f;    // real time the run's end was first seen, -1 while a run goes on
    float menuSeenAt_ = -1.0f;   // the same for the main menu
    float offerSeenAt_ = -1.0f;  // the same for the continue offer
    float adSeenAt_ = -1.0f;     // when it first saw the close button of an advertisement
    int runEnds_ = 0;            // run ends answered, for going Home now and then
    bool pointerDown_ = false;   // a button press is under way
    float pointerUpAt_ = 0.0f;
    Vector2 pointerAt_{0.0f, 0.0f};
    std::string lastButton_;
    int presses_ = 0;
    int buttonPresses_ = 0;
    bool tutorialOver_ = false;  // this scene's tutorial has ended or was not shown
};

}  // namespace lanehop
