/*
 * Builds the offer to continue a crashed run and the note for a runner without enough coins. Build
 * fills one card and hands its changing parts to ContinueScreen and Vex_IngameUiControl by
 * address; the countdown itself is not run here, only the clock's beat, which follows the
 * Animator's state and time. The note routes its presses by name to MainMenuScreens::main and
 * starts with its OK button in focus.
 */
#include "content/ui/ContinuePage.h"

#include <cmath>
#include <string>

#include "content/ui/HudIcons.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/RunEndIcons.h"
#include "content/ui/RunEndWidgets.h"
#include "core/GameData.h"
#include "hud/ContinueScreen.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "menus/MenuFocus.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace lanehop {

namespace {
using W = RunEndWidgets;
using Anchor = UIRect::Anchor;

constexpr Vector2 kCardSize{900.0f, 1300.0f};
constexpr float kClockSide = 440.0f;
constexpr Vector2 kButton{720.0f, 170.0f};
const Color kClockFace = Colors::FromHex(0x0B0D14, 0.9f);
const Color kClockFill = Colors::FromHex(0xFFB300);
const Color kCaption = Colors::FromHex(0xB8C2E0);

// "Idle" until "ClockAnim", then a beat a second while the offer is up; a new offer restarts it.
const AnimatorController& ClockController() {
    // Made on the first call and shared from then on. It has to be static because the Animator
    // keeps only its address.
    static const AnimatorController c = [] {
        AnimatorController a{"ContinueClock"};
        const int l = a.AddLayer("Base Layer");
        // Both states last one second and loop, so normalizedTime grows by one each second.
        a.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true});
        a.AddState(l, {.name = "Ticking", .length = 1.0f, .loop = true});
        a.SetDefaultState(l, "Idle");
        // canTransitionToSelf lets the trigger fire again while Ticking is already playing. No
        // transition leads back to Idle.
        a.AddTransition(l, {.to = "Ticking", .trigger = "ClockAnim", .canTransitionToSelf = true});
        return a;
    }();
    return c;
}

// Scales the clock's rect after each pose update, so the face, the ring and the number inside it
// swell together.
Animator& AttachBeat(UIRect& clock) {
    auto& anim = clock.gameObject().AddComponent<Animator>();
    anim.controller = &ClockController();
    const Handle<UIRect> rect(&clock);
    anim.onPoseUpdate = [rect](Animator& a) {
        UIRect* r = rect.get();
        if (!r) return;
        const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
        if (!info.IsName("Ticking")) {
            // Puts the size back, or a clock stopped in mid-beat would stay enlarged.
            r->scale = 1.0f;
            return;
        }
        // floor drops the finished loops, so fade runs from 1 down to 0 in every second. At a
        // normalizedTime of 3.25 it is 0.75, and its square 0.5625 gives a scale of 1 + 0.5625 *
        // kPulse: a sudden swell that eases out.
        const float fade = 1.0f - (info.normalizedTime - std::floor(info.normalizedTime));
        r->scale = 1.0f + ContinuePage::kPulse * fade * fade;
    };
    return anim;
}

UIRect& Clock(GameObject& card, Vex_IngameUiControl& ui, ContinueScreen& screen) {
    UIRect& clock = W::Node(card, "ContinueClock", Anchor::Top, {0, -200}, {kClockSide, kClockSide});
    W::Icon(clock.gameObject(), "ClockFace", RunEndIcons::kClockFace, Anchor::Center, {}, kClockSide).color =
        kClockFace;
    UISprite& fill =
        W::Icon(clock.gameObject(), "ClockFill", RunEndIcons::kClockRing, Anchor::Center, {}, kClockSide);
    fill.color = kClockFill;
    fill.fillMethod = FillMethod::Radial360;
    // The ring starts empty; its fill is left to the holders of the pointer.
    fill.setFillAmount(0.0f);
    UIRect& seconds = W::Node(clock.gameObject(), "ClockSeconds", Anchor::Center, {0, 8}, {260, 220});
    screen.secondsText = &W::Text(seconds, "5", 170, TextAlign::Center, 7);
    // The screen and the in-game control both get this same sprite, so a fill set by either shows
    // on the one ring.
    screen.clock = &fill;
    ui.ClockFillBar = &fill;
    ui.InGameAnimator = &AttachBeat(clock);
    return clock;
}

void CoinsButton(GameObject& card, ContinueScreen& screen) {
    // The button's caption doubles as the price label: it starts with the value Coin_relive has at
    // build time, and ContinueScreen keeps the pointer to rewrite it.
    UILabel& price = W::Button(card, "CoinsContinues", {0, -130}, kButton, W::kGreen, HudIcons::kCoin,
                               std::to_string(GameData::Coin_relive))
                         .caption;
    price.color = W::kGold;
    price.fontSize = 96;
    screen.priceText = &price;
}

void Balance(GameObject& card, ContinueScreen& screen) {
    // In the 560-wide row the caption takes 0 to 300, the coin 320 to 386 and the count 400 to
    // 560. The caption is right-aligned and the count left-aligned, so both stay close to the coin
    // whatever their length.
    UIRect& row = W::Node(card, "Balance", Anchor::Center, {0, -275}, {560, 80});
    UIRect& caption = W::Node(row.gameObject(), "BalanceCaption", Anchor::Left, {0, 0}, {300, 70});
    W::Text(caption, "You have", 50, TextAlign::Right, 3).color = kCaption;
    W::Icon(row.gameObject(), "BalanceCoin", HudIcons::kCoin, Anchor::Left, {320, 0}, 66);
    UIRect& value = W::Node(row.gameObject(), "BalanceCount", Anchor::Left, {400, 0}, {160, 70});
    UILabel& count = W::Text(value, "0", 54, TextAlign::Left, 3);
    count.color = W::kGold;
    screen.balanceText = &count;
}

// No click handler is set here; the press is told apart by the node's name.
void CloseButton(GameObject& card) {
    UIRect& rect = W::Node(card, "CloseContinuePanel", Anchor::TopRight, {-26, -26}, {120, 120});
    W::Plate(rect, Colors::FromHex(0xC62828), 60);
    rect.gameObject().AddComponent<UIButton>();
    W::Icon(rect.gameObject(), "CloseIcon", RunEndIcons::kClose, Anchor::Center, {}, 96);
}
}  // namespace

// Registers the icons before any widget uses them. The ContinueScreen is added before the card
// because the builders below write their labels and sprites into it.
void ContinuePage::Build(GameObject& panel, Vex_IngameUiControl& ui) {
    HudIcons::Register();
    MenuIcons::Register();
    RunEndIcons::Register();
    W::Dim(panel);
    auto& dispatcher = panel.AddComponent<UIPanel>();
    auto& screen = panel.AddComponent<ContinueScreen>();
    UIRect& cardRect = W::Node(panel, "ContinueCard", Anchor::Center, {}, kCardSize);
    W::Plate(cardRect, W::kCard, 48);
    GameObject& card = cardRect.gameObject();
    UIRect& title = W::Node(card, "ContinueTitle", Anchor::Top, {0, -50}, {560, 130});
    W::Text(title, "Continue?", 96, TextAlign::Center, 6);
    Clock(card, ui, screen);
    CoinsButton(card, screen);
    Balance(card, screen);
    UIButton& video =
        W::Button(card, "VideoContinue", {0, -440}, kButton, W::kBlue, MenuIcons::kVideo, "Watch video")
            .button;
    screen.videoButton = &video;
    CloseButton(card);
    // No focus of its own: Space, the jump, must not spend coins for a runner who just crashed.
    dispatcher.firstSelected = &video;
    ui.continueScreen = &panel;
}

// Registers no icons itself, so the coin's must be registered by the time this note is drawn.
void ContinuePage::BuildNoCoins(GameObject& panel) {
    W::Dim(panel);
    auto& dispatcher = panel.AddComponent<UIPanel>();
    dispatcher.onButton = [](std::string_view name) {
        // The menu is looked up at each press rather than captured, so it may appear or change
        // after this page is built; with none, the press is dropped.
        if (MainMenuScreens* menu = MainMenuScreens::main) menu->OnButtunClick(name);
    };
    // An empty handler: the back key does nothing here, and the note is answered with its OK
    // button.
    dispatcher.onBack = [] {};
    // Below the offer's clock, so the seconds left stay in sight.
    UIRect& cardRect = W::Node(panel, "NoCoinsCard", Anchor::Center, {0, -350}, {860, 680});
    W::Plate(cardRect, W::kCard, 48);
    GameObject& card = cardRect.gameObject();
    W::Icon(card, "NoCoinsCoin", HudIcons::kCoin, Anchor::Top, {0, -40}, 130);
    UIRect& title = W::Node(card, "NoCoinsTitle", Anchor::Top, {0, -180}, {780, 110});
    W::Text(title, "Not enough coins", 80, TextAlign::Center, 5);
    UIRect& body = W::Node(card, "NoCoinsText", Anchor::Top, {0, -300}, {760, 90});
    // The cost is written into the text once, so a later change of Coin_relive would not show
    // here.
    W::Text(body, "A continue costs " + std::to_string(GameData::Coin_relive) + " coins.", 52,
            TextAlign::Center, 3)
        .color = kCaption;
    UIButton& ok = W::Button(card, "NoCoinsGameOver", {0, -215}, {520, 150}, W::kGreen, nullptr, "OK").button;
    dispatcher.firstSelected = &ok;
    // Unlike the offer, this note also gets a MenuFocus, aimed at OK.
    panel.AddComponent<MenuFocus>().target = &ok;
}

}  // namespace lanehop
