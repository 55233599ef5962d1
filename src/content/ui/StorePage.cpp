/*
 * Lays out the power-up store on a panel and connects its widgets to the StoreMenu it adds there.
 * The kRows table drives the rows: an entry gives a row's look and, through pointers to members,
 * the StoreMenu fields that receive its marks, price and full cover. Marks and full covers start
 * hidden and prices blank, and the StoreMenu holds handles to them. Buy presses go to the
 * StoreMenu, while the panel also gets a dispatcher tied to the main menu.
 */
#include "content/ui/StorePage.h"

#include <string>
#include <vector>

#include "content/ui/HudIcons.h"
#include "content/ui/MenuDialogs.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/StoreMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;

constexpr float kEdge = 40.0f;
constexpr Vector2 kRow{1000.0f, 290.0f};
constexpr float kRowsTop = 330.0f;  // from the top: under the title
// Rows are 290 high, so a step of 310 leaves a gap of 20. Row 0 starts at 330, just under the
// title that ends at 320, and row 3 ends at 330 + 930 + 290 = 1550.
constexpr float kRowStep = 310.0f;
constexpr float kMarkSide = 80.0f;
constexpr float kMarkStep = 100.0f;
constexpr Vector2 kBuy{280.0f, 150.0f};
constexpr int kMarkCount = 4;

const Color kBackdrop = Colors::FromHex(0x0B0E18, 0.86f);
const Color kSlot = Colors::FromHex(0x2A3046, 0.9f);

// One row of the store: what it sells and where the store keeps its widgets.
struct Row {
    const char* name;
    const char* caption;
    const char* icon;  // nullptr: the multiplier's "x2" badge
    const char* buy;
    Color color;
    // Pointers to members let one set of build functions fill different StoreMenu fields;
    // store.*r.marks picks the vector that belongs to the row at hand.
    std::vector<Handle<GameObject>> StoreMenu::*marks;
    Handle<UILabel> StoreMenu::*costText;
    Handle<UILabel> StoreMenu::*fullText;
    Handle<GameObject> StoreMenu::*fullObject;
};

const Row kRows[] = {
    {"Magnet", "Coin Magnet", HudIcons::kMagnet, "BuyMagnet", Colors::FromHex(0xE53935),
     &StoreMenu::MagnetIndicators, &StoreMenu::magnetCostText, &StoreMenu::MagnetFull, &StoreMenu::MagnetBtn},
    {"Multiplier", "Score Multiplier", nullptr, "BuyMultiplier", Colors::FromHex(0x8E5CF0),
     &StoreMenu::multiplierIndicators, &StoreMenu::multiplierCostText, &StoreMenu::MultiplayerFull,
     &StoreMenu::MultiplierBtn},
    {"Fly", "Jet-pack", HudIcons::kJetPack, "BuyFlyPower", Colors::FromHex(0xFB8C00),
     &StoreMenu::flyIndicators, &StoreMenu::flyCostText, &StoreMenu::flyFullText, &StoreMenu::FlyBtn},
    {"Jump", "Jump Shoes", HudIcons::kShoes, "BuyJumpPower", Colors::FromHex(0x43A047),
     &StoreMenu::jumpIndicators, &StoreMenu::jumpCostText, &StoreMenu::jumpFullText, &StoreMenu::JumpBtn},
};

// The outline follows the text size at 7 percent, so a size of 120 gets 8.4.
UILabel& Caption(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size,
                 std::string_view text, float textSize, TextAlign align) {
    return W::Text(W::Node(parent, name, anchor, offset, size), text, textSize, align, textSize * 0.07f);
}

void BuildHeader(GameObject& panel, StoreMenu& store) {
    UILabel& title = Caption(panel, "StoreTitle", Anchor::Top, {0, -170}, {1000, 150}, "Power-ups", 120,
                             TextAlign::Center);
    title.color = Colors::FromHex(0xFFD54F);
    UIRect& coins = W::Node(panel, "StoreCoins", Anchor::TopLeft, {kEdge, -kEdge}, {300, 120});
    W::Plate(coins, W::kPlate, 60);
    W::Icon(coins.gameObject(), HudIcons::kCoin, Anchor::Left, {12, 0}, 100);
    UILabel& count = Caption(coins.gameObject(), "StoreCoinsCount", Anchor::Left, {118, 0}, {170, 104}, "0",
                             68, TextAlign::Left);
    count.color = W::kGold;
    store.coinsText = &count;
}

// The power-up's picture on a plate of its colour; the multiplier's is its "x2".
void BuildIcon(GameObject& row, const Row& r) {
    UIRect& plate = W::Node(row, std::string(r.name) + "IconPlate", Anchor::Left, {30, 0}, {220, 220});
    W::Plate(plate, r.color, 50);
    if (r.icon) {
        W::Icon(plate.gameObject(), r.icon, Anchor::Center, {}, 170);
    } else {
        Caption(plate.gameObject(), "X2", Anchor::Center, {}, {210, 160}, "x2", 120, TextAlign::Center);
    }
}

// Four slots, each with its mark hidden until that level is bought.
void BuildMarks(GameObject& row, const Row& r, StoreMenu& store) {
    std::vector<Handle<GameObject>>& marks = store.*r.marks;
    for (int i = 0; i < kMarkCount; ++i) {
        const std::string n = std::string(r.name) + std::to_string(i + 1);
        // Slots start at 280, 380, 480 and 580 and the last ends at 660, leaving 30 before the buy
        // button, whose left edge is at 1000 - 30 - 280 = 690.
        UIRect& slot = W::Node(row, n + "Slot", Anchor::BottomLeft,
                               {280 + kMarkStep * static_cast<float>(i), 45}, {kMarkSide, kMarkSide});
        W::Plate(slot, kSlot, 18);
        UIRect& mark = W::Node(slot.gameObject(), n + "Mark", Anchor::Center, {}, {64, 64});
        W::Plate(mark, r.color, 14);
        mark.gameObject().SetActive(false);
        // The order matters: starting from an empty vector, index i is the mark in slot i + 1 from
        // the left.
        marks.emplace_back(&mark.gameObject());
    }
}

// The buy button with the next price; once full, a cover saying so lies over it.
UIButton& BuildBuy(GameObject& row, const Row& r, StoreMenu& store) {
    UIRect& rect = W::Node(row, r.buy, Anchor::Right, {-30, 0}, kBuy);
    W::Plate(rect, W::kGreen, kBuy.y * 0.5f);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    W::Icon(rect.gameObject(), HudIcons::kCoin, Anchor::Left, {24, 0}, 90);
    store.*r.costText = &Caption(rect.gameObject(), std::string(r.buy) + "Price", Anchor::Left, {120, 0},
                                 {140, 120}, "", 60, TextAlign::Center);
    // The cover is a child of the button and has its size, so it moves with it and hides the coin
    // and price when switched on.
    UIRect& cover = W::Node(rect.gameObject(), std::string(r.name) + "FullCover", Anchor::Center, {}, kBuy);
    W::Plate(cover, Colors::FromHex(0x5C6378), kBuy.y * 0.5f);
    store.*r.fullText = &Caption(cover.gameObject(), std::string(r.name) + "FullText", Anchor::Center, {},
                                 {240, 120}, "", 66, TextAlign::Center);
    cover.gameObject().SetActive(false);
    store.*r.fullObject = &cover.gameObject();
    const Handle<StoreMenu> handle(&store);
    // OnButtonClick gets a name and no other hint of which row was pressed. The lambda tests its
    // handle first, so a press after the StoreMenu is gone does nothing.
    button.onClick = [handle](std::string_view name) {
        if (handle) handle->OnButtonClick(name);
    };
    return button;
}

UIButton& BuildRow(GameObject& panel, const Row& r, int index, StoreMenu& store) {
    UIRect& row = W::Node(panel, std::string(r.name) + "Row", Anchor::Top,
                          {0, -kRowsTop - kRowStep * static_cast<float>(index)}, kRow);
    W::Plate(row, W::kCard, 44);
    BuildIcon(row.gameObject(), r);
    Caption(row.gameObject(), std::string(r.name) + "Name", Anchor::TopLeft, {280, -40}, {390, 100},
            r.caption, 62, TextAlign::Left);
    BuildMarks(row.gameObject(), r, store);
    return BuildBuy(row.gameObject(), r, store);
}

// The not-enough-coins note opens over the store, which stays in view behind its dimmer.
void KeepStoreBehindNote(GameObject& panel) {
    // The note is looked for by name among the panel's siblings, so it must already be under the
    // same parent, with its PanelAnim, when the store is built. If the parent or either PanelAnim
    // is absent, nothing is linked.
    Transform* root = panel.transform().parent();
    PanelAnim* store = panel.GetComponent<PanelAnim>();
    if (!root || !store) return;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        GameObject& page = root->GetChild(i)->gameObject();
        if (page.name != StoreMenu::kNotEnoughCoinsPage) continue;
        if (PanelAnim* note = page.GetComponent<PanelAnim>()) note->page.ignoring_panels.emplace_back(store);
    }
}
}  // namespace

void StorePage::Build(GameObject& panel, MainMenuScreens& menu) {
    HudIcons::Register();
    MenuIcons::Register();
    UIRect* page = panel.GetComponent<UIRect>();
    if (!page) page = &panel.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    W::Plate(*page, kBackdrop, 0).raycastTarget = true;
    // The StoreMenu has to exist before the header and rows are built, because they write their
    // handles into it.
    auto& store = panel.AddComponent<StoreMenu>();
    BuildHeader(panel, store);
    UIButton* first = nullptr;
    // The bound equals the number of entries in kRows, and the index also sets a row's place from
    // the top.
    for (int i = 0; i < 4; ++i) {
        UIButton& buy = BuildRow(panel, kRows[i], i, store);
        if (!first) first = &buy;
    }
    // Clear of the banner the store shows along the bottom edge.
    W::Pill(panel, "CloseStore", Anchor::Bottom, {0, 195}, {520, 150}, W::kBlue, MenuIcons::kHome, "Back",
            72);
    // The top row's buy button, the magnet's, becomes the initial selection.
    MenuDialogs::Dispatcher(panel, menu).firstSelected = first;
    KeepStoreBehindNote(panel);
}

}  // namespace lanehop
