/*
 * Builds the in-run HUD and the paused page out of nested rects, plates, icons and texts, and
 * stores pointers to the live ones in the HUD control, the progress bars and the button handler.
 * Small helpers each create one kind of widget; the Build functions compose them and do the
 * wiring. Icons are registered before widgets name them, and the badge pulse is bound after the
 * throw button has created its badge. Pop-ups are handed to HudPopups, which moves their cards
 * from then on.
 */
#include "content/ui/HudContent.h"

#include <string>

#include "content/ui/HudActions.h"
#include "content/ui/HudIcons.h"
#include "content/ui/HudPopups.h"
#include "content/ui/IndicatorColumn.h"
#include "content/ui/MenuIcons.h"
#include "hud/BeatDistance.h"
#include "hud/HudButtons.h"
#include "hud/Vex_IngameUiControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "runner/ProgressBar.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

const Color kBackdrop = Colors::FromHex(0x121624, 0.55f);
const Color kTrack = Colors::FromHex(0x0B0D14, 0.7f);
const Color kMagnet = Colors::FromHex(0xE53935);
const Color kMultiplier = Colors::FromHex(0x8E5CF0);
const Color kJetPack = Colors::FromHex(0xFF9800);
const Color kShoes = Colors::FromHex(0x2F8FE8);
constexpr float kEdge = 40.0f;  // reference units kept free along the screen's edges
constexpr float kRowHeight = 96.0f;
// Row height plus a gap of 14.
constexpr float kRowStep = 110.0f;

// Creates a child of parent and places its rect. Offsets run from the anchor with y pointing up,
// so a widget at the top or right edge needs a negative offset to move inward.
UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

// Half the height as radius gives a pill (Coins: 120 high, 60), and half the side of a square
// gives a disc (Throw: 210 and 105).
UISprite& Plate(UIRect& rect, const Color& color, float radius) {
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.color = color;
    s.cornerRadius = radius;
    return s;
}

// The object takes the sprite's own name, so the lookup key also shows up in the hierarchy.
UISprite& Icon(GameObject& parent, const char* sprite, Anchor anchor, Vector2 offset, float side) {
    auto& s =
        Node(parent, std::string(sprite), anchor, offset, {side, side}).gameObject().AddComponent<UISprite>();
    s.spriteName = sprite;
    s.preserveAspect = true;
    return s;
}

// Bold and outlined: the HUD's texts sit on the moving 3D view.
UILabel& Text(UIRect& rect, std::string_view text, float size, TextAlign align, float outline) {
    auto& l = rect.gameObject().AddComponent<UILabel>();
    l.text = text;
    l.fontSize = size;
    l.font = FontStyle::Bold;
    l.align = align;
    l.outlineWidth = outline;
    // The shadow drops straight down by the outline's width: an outline of 5 gives {0, -5}, and 0
    // leaves no shadow.
    l.shadowOffset = {0.0f, -outline};
    return l;
}

void BuildTopBar(GameObject& hud, Vex_IngameUiControl& ui) {
    UIRect& coins = Node(hud, "Coins", Anchor::TopLeft, {kEdge, -kEdge}, {290, 120});
    Plate(coins, kBackdrop, 60);
    // The icon covers 12 to 112 of the plate's 290 units; the count starts at 118 and ends at 280,
    // which keeps it off the rounded end.
    Icon(coins.gameObject(), HudIcons::kCoin, Anchor::Left, {12, 0}, 100);
    UIRect& count = Node(coins.gameObject(), "CoinsCount", Anchor::Left, {118, 0}, {162, 104});
    UILabel& coinsText = Text(count, "000", 72, TextAlign::Left, 5);
    coinsText.color = Colors::FromHex(0xFFE27A);
    ui.coinsCountText = &coinsText;

    UIRect& distance = Node(hud, "Distance", Anchor::Top, {0, -30}, {400, 130});
    ui.distanceCountText = &Text(distance, "000000", 92, TextAlign::Center, 6);

    // Under the pause button, so the distance has the middle of the top row to itself.
    UIRect& multiplier = Node(hud, "Multiplier", Anchor::TopRight, {-kEdge, -kEdge - 148}, {130, 90});
    Plate(multiplier, Colors::FromHex(0x5B2DB8, 0.7f), 36);
    UIRect& multiplierLabel = Node(multiplier.gameObject(), "MultiplierCount", Anchor::Center, {}, {122, 84});
    ui.multiplierCountText = &Text(multiplierLabel, "x 1", 56, TextAlign::Center, 4);
}

GameObject& PauseButton(GameObject& hud) {
    // 130 high and starting 40 below the top, it ends at 170. The multiplier plate starts at 188,
    // so moving or enlarging this button eats into a gap of 18.
    UIRect& rect = Node(hud, "Pause", Anchor::TopRight, {-kEdge, -kEdge}, {130, 130});
    Plate(rect, kBackdrop, 30);
    rect.gameObject().AddComponent<UIButton>().focusable = false;
    Icon(rect.gameObject(), HudIcons::kPause, Anchor::Center, {}, 100);
    return rect.gameObject();
}

UIButton& ThrowButton(GameObject& hud, Vex_IngameUiControl& ui) {
    UIRect& rect = Node(hud, "Throw", Anchor::BottomRight, {-kEdge - 10, 70}, {210, 210});
    Plate(rect, kBackdrop, 105);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    button.focusable = false;
    Icon(rect.gameObject(), HudIcons::kShuriken, Anchor::Center, {}, 160);
    // The name has to equal HudActions::kProjectileBadge, or the pulse finds no badge to bind. The
    // offset lets the disc stick out 16 units beyond the button's top left corner.
    UIRect& badge = Node(rect.gameObject(), "ProjectileBadge", Anchor::TopLeft, {-16, 16}, {96, 96});
    Plate(badge, Colors::FromHex(0xFFC933), 48);
    UIRect& count = Node(badge.gameObject(), "ProjectileCount", Anchor::Center, {}, {84, 80});
    UILabel& countText = Text(count, "0", 54, TextAlign::Center, 0);
    // Dark digits on a bright disc read without help, so this text goes without the outline and
    // shadow the others have.
    countText.color = Colors::FromHex(0x1B1B24);
    countText.shadowOffset = {};
    ui.ProjectileCountText = &countText;
    return button;
}

// One running power-up: its icon and the bar that is its timer. Shown by the runner while it runs.
GameObject& PowerRow(GameObject& column, const std::string& kind, const Color& color, UISprite*& bar) {
    // Rows are all created at the same spot of the column; the IndicatorColumn on the parent is
    // given the step between them.
    UIRect& row = Node(column, kind + "Indicator", Anchor::BottomLeft, {}, {360, kRowHeight});
    Plate(row, kBackdrop, kRowHeight * 0.5f);
    UIRect& track = Node(row.gameObject(), kind + "Track", Anchor::Left, {108, 0}, {228, 34});
    Plate(track, kTrack, 17);
    UIRect& fill = Node(track.gameObject(), kind + "Bar", Anchor::Left, {}, {});
    // The size comes from the track, less 5 on each side: 228 by 34 leaves a bar of 218 by 24,
    // whose half height is the radius of 12 used below.
    fill.Stretch(5, 5, 5, 5);
    // Hands the fill sprite out through the reference parameter, overwriting what the caller held
    // there, so the caller has to store it before building another row.
    bar = &Plate(fill, color, 12);
    bar->fillMethod = FillMethod::Horizontal;
    // Switched off last, once its children exist; a row that stayed on would show a power-up
    // nobody has picked up.
    row.gameObject().SetActive(false);
    return row.gameObject();
}

// The multiplier's icon is a badge of widgets: "x2" reads sharper as text than as a picture.
void MultiplierBadge(GameObject& row) {
    // Ends at 94, and the picture icons of the other rows at 96, both short of the track at 108.
    UIRect& badge = Node(row, "MultiplierIcon", Anchor::Left, {6, 0}, {88, 88});
    Plate(badge, kMultiplier, 26);
    UIRect& label = Node(badge.gameObject(), "X2", Anchor::Center, {}, {84, 80});
    Text(label, "x2", 54, TextAlign::Center, 3);
}

void BuildPowerUps(GameObject& hud, Vex_IngameUiControl& ui, ProgressBar& bars) {
    UIRect& columnRect = Node(hud, "PowerUps", Anchor::BottomLeft, {kEdge, 70}, {360, kRowHeight});
    GameObject& column = columnRect.gameObject();
    column.AddComponent<IndicatorColumn>().step = kRowStep;
    // Reused by all four rows. Each block has to copy it into its own field of bars before the
    // next PowerRow call replaces it, or two power-ups would share one bar.
    UISprite* bar = nullptr;
    GameObject& magnet = PowerRow(column, "Magnet", kMagnet, bar);
    Icon(magnet, HudIcons::kMagnet, Anchor::Left, {4, 0}, 92);
    bars.magnetProgressBar = bar;
    ui.magnetIndicator = &magnet;
    GameObject& multiplier = PowerRow(column, "Multiplier", kMultiplier, bar);
    MultiplierBadge(multiplier);
    bars.multiplierProgressBar = bar;
    ui.multiplierIndicator = &multiplier;
    GameObject& fly = PowerRow(column, "Fly", kJetPack, bar);
    Icon(fly, HudIcons::kJetPack, Anchor::Left, {4, 0}, 92);
    bars.flyModeProgressBar = bar;
    ui.playerInFlyIndicator = &fly;
    GameObject& jump = PowerRow(column, "Jump", kShoes, bar);
    Icon(jump, HudIcons::kShoes, Anchor::Left, {4, 0}, 92);
    bars.jumpModeProgressbar = bar;
    ui.playerInJumpIndicator = &jump;
}

// A pop-up: a holder that keeps the state machine running and the card it shows.
struct Popup {
    GameObject& holder;
    UIRect& card;
};

// Holder and card are two objects because the card is switched off while hidden, and a state
// machine on the same object would go off with it.
Popup Card(GameObject& hud, const char* name, Anchor anchor, Vector2 offset, Vector2 size,
           const Color& color) {
    UIRect& holder = Node(hud, name, anchor, offset, size);
    // Centred with no offset: this is the resting place HudPopups::Attach records, so a different
    // one has to be set before Attach is called.
    UIRect& card = Node(holder.gameObject(), "Card", Anchor::Center, {}, size);
    Plate(card, color, size.y * 0.3f);
    return {holder.gameObject(), card};
}

void BuildPopups(GameObject& hud, Vex_IngameUiControl& ui) {
    const Popup notice =
        Card(hud, "MissionNotice", Anchor::Top, {0, -300}, {960, 110}, Colors::FromHex(0x2E7D32, 0.92f));
    UIRect& noticeText = Node(notice.card.gameObject(), "MissionText", Anchor::Center, {}, {920, 96});
    ui.missionCompletedText = &Text(noticeText, "", 52, TextAlign::Center, 3);
    // Slides in from 1100 units to the right, more than the card's own width of 960, at full size
    // throughout.
    ui.moveIndicatorAnim = &HudPopups::Attach(notice.holder, notice.card,
                                              HudPopups::MissionNoticeController(), {1100, 0}, false);

    // At rest this card spans 325 to 475 above the centre and the best-distance card 150 to 290,
    // so both can be up at once without touching.
    const Popup banner =
        Card(hud, "PowerUpBanner", Anchor::Center, {0, 400}, {860, 150}, Colors::FromHex(0xFF8F00, 0.92f));
    UIRect& bannerText = Node(banner.card.gameObject(), "PowerUpText", Anchor::Center, {}, {820, 130});
    ui.powerUpIndicatorText = &Text(bannerText, "", 72, TextAlign::Center, 4);
    ui.powerIndicatorAnim =
        &HudPopups::Attach(banner.holder, banner.card, HudPopups::PowerUpController(), {0, 60}, true);

    const Popup best =
        Card(hud, "HighestScore", Anchor::Center, {0, 220}, {620, 140}, Colors::FromHex(0x00897B, 0.92f));
    UIRect& caption = Node(best.card.gameObject(), "BestCaption", Anchor::Left, {30, 0}, {220, 110});
    Text(caption, "BEST", 60, TextAlign::Left, 3);
    // The caption ends at 30 + 220 = 250 and this text starts at 620 - 30 - 340 = 250, so widening
    // either makes them overlap.
    UIRect& bestText = Node(best.card.gameObject(), "BestDistance", Anchor::Right, {-30, 0}, {340, 120});
    ui.highestScoreText = &Text(bestText, "", 80, TextAlign::Right, 4);
    ui.highestScoreAnim =
        &HudPopups::Attach(best.holder, best.card, HudPopups::HighestScoreController(), {0, 60}, true);
}

UIButton& PageButton(GameObject& page, const char* name, float y, const Color& color, const char* icon,
                     std::string_view caption) {
    // The icon covers 40 to 140 of the 520 units. The caption is shifted 40 right of the centre,
    // which puts its box at 140 to 460, starting just where the icon ends.
    UIRect& rect = Node(page, name, Anchor::Center, {0, y}, {520, 160});
    Plate(rect, color, 80);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    Icon(rect.gameObject(), icon, Anchor::Left, {40, 0}, 100);
    UIRect& text = Node(rect.gameObject(), std::string(name) + "Text", Anchor::Center, {40, 0}, {320, 120});
    Text(text, caption, 72, TextAlign::Center, 4);
    return button;
}

// The paused page fills its panel and takes every press, so nothing under it reacts while the run
// waits. Its own dispatcher gives the keyboard Resume and Home.
void BuildPausePage(GameObject& panel) {
    // The panel has to come with its UIRect: it is used unchecked here, unlike the HUD root, which
    // gets one in Build.
    UIRect& page = *panel.GetComponent<UIRect>();
    Plate(page, Colors::FromHex(0x05060A, 0.6f), 0).raycastTarget = true;
    auto& dispatcher = panel.AddComponent<UIPanel>();
    UIRect& title = Node(panel, "PausedText", Anchor::Center, {0, 300}, {800, 200});
    Text(title, "Paused", 130, TextAlign::Center, 6);
    // The best so far, read afresh each time the page comes up.
    UIRect& beat = Node(panel, "BeatRow", Anchor::Center, {0, 160}, {640, 100});
    // The caption is aligned right and ends at 400, the number is aligned left from 420, so the
    // gap stays 20 however many digits there are.
    UIRect& caption = Node(beat.gameObject(), "BeatCaption", Anchor::Left, {0, 0}, {400, 90});
    Text(caption, "Distance to beat", 52, TextAlign::Right, 3);
    UIRect& value = Node(beat.gameObject(), "BeatDistance", Anchor::Left, {420, 0}, {220, 90});
    UILabel& distance = Text(value, "0", 64, TextAlign::Left, 4);
    distance.color = Colors::FromHex(0xFFE27A);
    beat.gameObject().AddComponent<BeatDistance>().DistanceLabel = &distance;
    // Resume is selected first, so confirming without moving the selection goes on with the run
    // instead of leaving it.
    dispatcher.firstSelected =
        &PageButton(panel, "NoGiveUp", 0, Colors::FromHex(0x2E9E4F), HudIcons::kPlay, "Resume");
    PageButton(panel, "Home", -200, Colors::FromHex(0x2F6FD8), MenuIcons::kHome, "Home");
}
}  // namespace

// Meant to run once per HUD: it adds components and children without looking for earlier ones.
void HudContent::Build(GameObject& hud, GameObject& pausePanel, Vex_IngameUiControl& ui, ProgressBar& bars) {
    // Both icon sets come first, since the widgets below refer to their sprites by name only.
    HudIcons::Register();
    MenuIcons::Register();
    hud.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    // Navigation on, so Escape reaches the panel's onBack; its buttons take no keyboard focus, since
    // pad A arrives as Space, the jump.
    hud.AddComponent<UIPanel>();
    ui.HUD = &hud;
    ui.progressBarScript = &bars;
    BuildTopBar(hud, ui);
    PauseButton(hud);
    BuildPowerUps(hud, ui, bars);
    BuildPopups(hud, ui);
    UIButton& throwButton = ThrowButton(hud, ui);
    auto& buttons = hud.AddComponent<HudButtons>();
    buttons.throwButton = &throwButton;
    // Has to follow ThrowButton, which creates the badge this looks up.
    HudActions::Bind(hud);
    BuildPausePage(pausePanel);
    // The handler gets the whole panel, not a single button, as the page is shown and hidden as
    // one.
    buttons.pausePage = &pausePanel;
}

}  // namespace lanehop
