/*
 * Builds the best-distance page under a given panel and fills its rows from the game-services
 * provider. Build creates the whole tree once, with the rows hidden, and keeps handles to the
 * labels; Refresh later writes only texts, row visibility and the empty-board line. Opening goes
 * through Open or through activating the panel, and both end in Refresh. The provider, the button
 * and the back key reach the page through a Handle that they test first, so a callback does
 * nothing when that handle is empty.
 */
#include "content/ui/LeaderboardPage.h"

#include <ctime>
#include <string_view>

#include "content/ui/MenuIcons.h"
#include "menus/HalcyLeaderBoards.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/GameServices.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

// The card fits the 1080 x 1920 reference canvas, so it holds on upright phones and, at full
// height, on a landscape window.
constexpr Vector2 kCard{960.0f, 1640.0f};
constexpr int kRows = 10;  // a board shows its top ten
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kRowStep = 112.0f;
// With ten rows the last one starts at 280 + 9 * 112 = 1288 and ends at 1388, above the back
// button, whose top is at 1640 - 50 - 150 = 1440. An eleventh row would run into the button.
constexpr float kFirstRowTop = 280.0f;  // from the card's top edge

const Color kDimmer = Colors::FromHex(0x05060A, 0.6f);
const Color kCardColor = Colors::FromHex(0x121624, 0.9f);
const Color kRowColor = Colors::FromHex(0x2A3150, 0.85f);
const Color kCaption = Colors::FromHex(0xB8C2E0);
const Color kMedals[] = {Colors::FromHex(0xFFD54F), Colors::FromHex(0xCFD8DC), Colors::FromHex(0xE0A060)};

UIRect& Node(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(anchor, offset, size);
}

UISprite& Plate(UIRect& rect, const Color& color, float radius) {
    auto& s = rect.gameObject().AddComponent<UISprite>();
    s.color = color;
    s.cornerRadius = radius;
    return s;
}

// Outlined, so each text reads over the 3D menu wherever the plates let it show through.
UILabel& Text(UIRect& rect, std::string_view text, float size, TextAlign align, float outline) {
    auto& l = rect.gameObject().AddComponent<UILabel>();
    l.text = text;
    l.fontSize = size;
    l.font = FontStyle::Bold;
    l.align = align;
    l.outlineWidth = outline;
    l.shadowOffset = {0.0f, -outline};
    return l;
}

void Title(GameObject& card) {
    UIRect& medal = Node(card, "LeaderboardMedal", Anchor::Top, {-360, -55}, {120, 120});
    auto& icon = medal.gameObject().AddComponent<UISprite>();
    icon.spriteName = MenuIcons::kMedal;
    icon.preserveAspect = true;
    UIRect& title = Node(card, "LeaderboardTitle", Anchor::Top, {60, -40}, {680, 150});
    Text(title, "Leaderboard", 100, TextAlign::Center, 6);
}

// The anchors, offsets and widths here repeat those of the labels in MakeRow, so each caption
// stands over its column; change them in both places.
void Captions(GameObject& card) {
    UIRect& bar = Node(card, "LeaderboardCaptions", Anchor::Top, {0, -200}, {kRowWidth, 60});
    const struct {
        const char* name;
        const char* text;
        Anchor anchor;
        float x;
        float width;
        TextAlign align;
    } columns[] = {
        {"RankCaption", "#", Anchor::Left, 20, 110, TextAlign::Center},
        {"DistanceCaption", "Distance", Anchor::Left, 150, 330, TextAlign::Right},
        {"DateCaption", "Date", Anchor::Right, -24, 360, TextAlign::Right},
    };
    for (const auto& c : columns) {
        UIRect& rect = Node(bar.gameObject(), c.name, c.anchor, {c.x, 0}, {c.width, 56});
        Text(rect, c.text, 44, c.align, 3).color = kCaption;
    }
}

// Makes one hidden row. The index counts from 0 while the object names count from 1, so index 0
// gives Row1, Row1Rank and so on. The texts start empty, for Refresh to fill.
LeaderboardPage::Row MakeRow(GameObject& card, int index) {
    const std::string name = "Row" + std::to_string(index + 1);
    UIRect& plate =
        Node(card, name, Anchor::Top, {0, -kFirstRowTop - kRowStep * index}, {kRowWidth, kRowHeight});
    Plate(plate, kRowColor, kRowHeight * 0.3f);
    GameObject& row = plate.gameObject();
    LeaderboardPage::Row r;
    r.plate = &row;
    r.rank = &Text(Node(row, name + "Rank", Anchor::Left, {20, 0}, {110, 90}), "", 64, TextAlign::Center, 4);
    if (index < 3) r.rank->color = kMedals[index];
    r.distance =
        &Text(Node(row, name + "Distance", Anchor::Left, {150, 0}, {330, 90}), "", 64, TextAlign::Right, 4);
    r.date = &Text(Node(row, name + "Date", Anchor::Right, {-24, 0}, {360, 90}), "", 52, TextAlign::Right, 3);
    row.SetActive(false);
    return r;
}

UIButton& CloseButton(GameObject& card) {
    // The object's name is what the dispatcher's onButton compares with kCloseButton, so the
    // button gets no handler of its own.
    UIRect& rect = Node(card, LeaderboardPage::kCloseButton, Anchor::Bottom, {0, 50}, {520, 150});
    Plate(rect, Colors::FromHex(0x2F6FD8), 75);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    Text(Node(rect.gameObject(), "CloseLeaderboardText", Anchor::Center, {}, {440, 120}), "Back", 72,
         TextAlign::Center, 4);
    return button;
}
}  // namespace

LeaderboardPage& LeaderboardPage::Build(GameObject& panel) {
    MenuIcons::Register();
    UIRect* page = panel.GetComponent<UIRect>();
    if (!page) page = &panel.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    // The dimmer takes every press, so nothing of the menu under the page reacts while it is up.
    Plate(*page, kDimmer, 0).raycastTarget = true;
    UIRect& cardRect = Node(panel, "LeaderboardCard", Anchor::Center, {}, kCard);
    Plate(cardRect, kCardColor, 48);
    GameObject& card = cardRect.gameObject();
    Title(card);
    Captions(card);

    auto& self = panel.AddComponent<LeaderboardPage>();
    self.leaderboard = std::string(HalcyLeaderBoards::BestDistanceLeaderboard);
    for (int i = 0; i < kRows; ++i) self.rows.push_back(MakeRow(card, i));
    UIRect& empty = Node(card, "EmptyBoard", Anchor::Top, {0, -kFirstRowTop - 120}, {820, 300});
    UILabel& emptyText = Text(empty, kEmptyText, 60, TextAlign::Center, 4);
    emptyText.wrap = true;
    self.emptyBoard = &empty.gameObject();

    auto& dispatcher = panel.AddComponent<UIPanel>();
    dispatcher.firstSelected = &CloseButton(card);
    const Handle<LeaderboardPage> handle(&self);
    dispatcher.onButton = [handle](std::string_view name) {
        if (name == kCloseButton && handle) handle->Close();
    };
    dispatcher.onBack = [handle] {
        if (handle) handle->Close();
    };
    GameServices::Provider().SetInGameDisplay([handle] {
        if (handle) handle->Open();
    });
    return self;
}

void LeaderboardPage::Open() {
    if (gameObject().activeSelf()) {
        // Activating an object that is already active would not run OnEnable again, so an open
        // page has to refresh directly.
        Refresh();
    } else {
        gameObject().SetActive(true);  // OnEnable refreshes
    }
}

void LeaderboardPage::Close() {
    if (onClose) {
        // A set onClose replaces the hiding, so it has to take the page away itself.
        onClose();
    } else {
        gameObject().SetActive(false);
    }
}

void LeaderboardPage::OnEnable() {
    Refresh();
}

// Rows are matched to entries by position, in the order the provider gives them. With 3 entries,
// rows 0 to 2 are filled and 3 to 9 hidden; entries beyond the tenth are dropped. The rank number
// comes from the entry, but MakeRow fixed the medal colour by row, so the two agree only when the
// best entry comes first.
void LeaderboardPage::Refresh() {
    const std::vector<LeaderboardEntry> entries = GameServices::Provider().TopEntries(leaderboard);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (!row.plate) continue;
        const bool shown = i < entries.size();
        row.plate->SetActive(shown);
        if (!shown) continue;
        row.rank->text = std::to_string(entries[i].rank);
        row.distance->text = std::to_string(entries[i].score);
        row.date->text = LocalDate(entries[i].date);
    }
    if (emptyBoard) emptyBoard->SetActive(entries.empty());
}

std::string LeaderboardPage::LocalDate(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of shared static storage, and returns null
    // for a time it cannot convert; the date then stays blank.
    if (!localtime_r(&t, &local)) return "";
    char text[16];
    // strftime returns 0 when the result does not fit, and the buffer's contents are then
    // unspecified. A date with a four-digit year takes 10 characters and the terminator, 11 of the
    // 16.
    return std::strftime(text, sizeof text, "%Y-%m-%d", &local) ? std::string(text) : std::string();
}

}  // namespace lanehop
