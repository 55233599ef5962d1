/*
 * Lays out the main menu on the MainPanel that the page tables already made, then fills the
 * dialogs and pages reached from it. The helpers add widgets under the panel and tie them to
 * components, some of them on the menu's own object, such as the wallet and the leaderboards.
 * Press handlers set here hold a Handle and test it, so a press does nothing more when the handle
 * is empty. The icons are registered first, and steps that need a finished button come after the
 * one that makes it.
 */
#include "content/ui/MenuContent.h"

#include <string>
#include <vector>

#include "content/ui/HudIcons.h"
#include "content/ui/MainMenuIcons.h"
#include "content/ui/MenuDialogs.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/MissionsPage.h"
#include "content/ui/MoreAppsPage.h"
#include "content/ui/PlayerSelectIcons.h"
#include "content/ui/PlayerSelectPage.h"
#include "content/ui/StorePage.h"
#include "core/TotalCoins.h"
#include "hud/BestDistance.h"
#include "menus/HalcyLeaderBoards.h"
#include "menus/LeaderboardButton.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreens.h"
#include "menus/MenuFocus.h"
#include "menus/MenuNotice.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;

constexpr float kEdge = 40.0f;        // reference units kept free along the screen's edges
constexpr float kRoundSide = 150.0f;  // the round buttons under the title
constexpr float kRoundStep = 168.0f;
constexpr Vector2 kTile{340.0f, 150.0f};  // the progression tiles down the left side
constexpr float kTileStep = 170.0f;
constexpr float kTilesTop = 760.0f;  // from the top: under the title row, clear of the animal

// The dialogs that open over the main menu, which stays up behind their dimmers.
const char* const kDialogPages[] = {"SettingPanel", "Exit",     "RewardedCoins", "unSufficentCoinsStore",
                                    "Credits",      "MoreApps", "MorePanel"};

// Without a sound controller the press is silent, but the caller still goes on with its action.
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

void BuildCoins(GameObject& panel, MainMenuScreens& menu) {
    UIRect& coins = W::Node(panel, "MenuCoins", Anchor::TopLeft, {kEdge, -kEdge}, {300, 120});
    W::Plate(coins, W::kPlate, 60);
    W::Icon(coins.gameObject(), HudIcons::kCoin, Anchor::Left, {12, 0}, 100);
    UIRect& count = W::Node(coins.gameObject(), "MenuCoinsCount", Anchor::Left, {118, 0}, {170, 104});
    UILabel& text = W::Text(count, "0", 68, TextAlign::Left, 5);
    text.color = W::kGold;
    // The wallet sits on the menu's own object, and handing it the label is what lets it replace
    // the starting "0". With no wallet there, nothing here changes that "0".
    if (TotalCoins* wallet = menu.GetComponent<TotalCoins>()) wallet->TotalCoinstext = &text;
}

// The best distance with the bought score multiplier, read afresh each time the menu comes up.
void BuildBest(GameObject& panel) {
    // Shifted 90 to the right to sit midway between the coins and the exit button. On a 1080-wide
    // canvas the coins end 200 left of the centre and the exit button begins 380 right of it, so
    // this plate, from -130 to 310, leaves 70 on both sides.
    UIRect& best = W::Node(panel, "MenuBest", Anchor::Top, {90, -kEdge}, {440, 120});
    W::Plate(best, W::kPlate, 60);
    UIRect& caption = W::Node(best.gameObject(), "MenuBestCaption", Anchor::Left, {30, 0}, {120, 70});
    W::Text(caption, "BEST", 42, TextAlign::Left, 3);
    UIRect& value = W::Node(best.gameObject(), "MenuBestDistance", Anchor::Left, {150, 0}, {190, 104});
    UILabel& distance = W::Text(value, "0", 64, TextAlign::Left, 5);
    distance.color = W::kGold;
    UIRect& multiplier = W::Node(best.gameObject(), "MenuBestMultiplier", Anchor::Right, {-26, 0}, {80, 80});
    UILabel& times = W::Text(multiplier, "x1", 46, TextAlign::Right, 4);
    auto& label = best.gameObject().AddComponent<BestDistance>();
    label.DistanceLabel = &distance;
    label.ScoreAddition = &times;
}

void BuildTitle(GameObject& panel) {
    UIRect& title = W::Node(panel, "Title", Anchor::Top, {0, -190}, {1000, 260});
    UILabel& text = W::Text(title, "Lanehop", 210, TextAlign::Center, 12);
    text.color = Colors::FromHex(0xFFD54F);
    text.outlineColor = Colors::FromHex(0x3A1F00, 0.9f);
}

// Looks only at direct children and returns the first of that name, or null; a widget nested
// deeper is not found.
GameObject* Child(GameObject& panel, std::string_view name) {
    for (std::size_t i = 0; i < panel.transform().childCount(); ++i) {
        GameObject& child = panel.transform().GetChild(i)->gameObject();
        if (child.name == name) return &child;
    }
    return nullptr;
}

void BuildRoundRow(GameObject& panel, MainMenuScreens& menu) {
    struct Round {
        const char* name;
        const char* icon;
        const char* caption;
    };
    const Round row[] = {
        {"Setting", MainMenuIcons::kSettings, "Settings"},
        {"Leaderboard", MenuIcons::kMedal, "Scores"},
        {"Pets", PlayerSelectIcons::kPets, "Pets"},
        {"Share", MainMenuIcons::kShare, "Share"},
        {"Rate", MainMenuIcons::kRate, "Rate"},
        {"More", MainMenuIcons::kMore, "More"},
    };
    // Half of the five steps between six buttons, which centres the row: the first button is at
    // -420 and the last at 420. With half a button, 75, the row ends at 495, inside the 540 of
    // half a 1080-wide canvas.
    const float first = -kRoundStep * 2.5f;
    for (int i = 0; i < 6; ++i) {
        W::Round(panel, row[i].name, Anchor::Top, {first + kRoundStep * static_cast<float>(i), -480},
                 kRoundSide, row[i].icon, row[i].caption);
    }
    // The board signs the player in on its first press; the press opens it once that is done.
    auto& boards = menu.gameObject().AddComponent<HalcyLeaderBoards>();
    // The name must stay the same as in the table above: the button is found by it, and the lines
    // below count on finding it.
    GameObject* board = Child(panel, "Leaderboard");
    auto& press = board->AddComponent<LeaderboardButton>();
    press.boards = &boards;
    const Handle<LeaderboardButton> handle(&press);
    board->GetComponent<UIButton>()->onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->Press();
    };
}

void BuildExitButton(GameObject& panel, MainMenuScreens& menu) {
    UIButton& exit =
        W::Round(panel, "ExitButton", Anchor::TopRight, {-kEdge, -kEdge}, 120, MainMenuIcons::kExit, "Exit");
    const Handle<MainMenuScreens> handle(&menu);
    exit.onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->ShowExitPanel();
    };
}

// The handler is looked up once, while the menu is being built, so MainMenu has to be on the
// menu's object by then; otherwise the tile's press does nothing.
void OpenMapThroughHandler(UIButton& tile, MainMenuScreens& menu) {
    const Handle<MainMenu> handler(menu.GetComponent<MainMenu>());
    tile.onClick = [handler](std::string_view) {
        if (handler) handler->OnButtunClick(MainMenu::kMapScene);
    };
}

void OpenDressingRoom(UIButton& tile, MainMenuScreens& menu) {
    const Handle<MainMenuScreens> handle(&menu);
    tile.onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->DressUp();
    };
}

// The map's trip goes through the older main-menu handler, which asks for an ad on some trips.
void BuildProgression(GameObject& panel, MainMenuScreens& menu) {
    struct Tile {
        const char* name;
        const char* icon;
        const char* caption;
        bool open;  // false: shown locked, its screen still to come
    };
    const Tile tiles[] = {
        {"Mission", MainMenuIcons::kMissions, "Missions", true},
        {"Store", MainMenuIcons::kStore, "Store", true},
        {"DressUp", MainMenuIcons::kDressingRoom, "Dressing room", true},
        {"Map", MainMenuIcons::kMap, "Map", true},
    };
    for (int i = 0; i < 4; ++i) {
        const Tile& t = tiles[i];
        UIRect& rect = W::Node(panel, t.name, Anchor::TopLeft,
                               {kEdge, -kTilesTop - kTileStep * static_cast<float>(i)}, kTile);
        W::Plate(rect, W::kPlate, 40);
        auto& button = rect.gameObject().AddComponent<UIButton>();
        button.interactable = t.open;
        if (!t.open) rect.alpha = 0.8f;
        W::Icon(rect.gameObject(), t.icon, Anchor::Left, {20, 0}, 100);
        UIRect& text =
            W::Node(rect.gameObject(), std::string(t.name) + "Text", Anchor::Left, {130, 0}, {190, 130});
        UILabel& label = W::Text(text, t.caption, 46, TextAlign::Left, 3);
        label.wrap = true;
        if (!t.open) W::Icon(rect.gameObject(), MenuIcons::kLock, Anchor::TopRight, {14, 14}, 60);
        // Only the map and the dressing room get a handler of their own here. Comparing through
        // string_view compares the characters, where comparing two char pointers would compare
        // addresses.
        if (std::string_view(t.name) == "Map") OpenMapThroughHandler(button, menu);
        if (std::string_view(t.name) == "DressUp") OpenDressingRoom(button, menu);
    }
}

// Shown only while a rewarded video is ready: watching one pays the video coins.
void BuildFreeCoins(GameObject& panel, MainMenuScreens& menu) {
    // The fifth place in the tile column: 760 + 4 * 170 = 1440, just below the last tile, which
    // ends at 1270 + 150 = 1420.
    const float top = kTilesTop + kTileStep * 4.0f;
    UIButton& gift = W::Pill(panel, "FreeCoins", Anchor::TopLeft, {kEdge, -top}, {kTile.x, 130},
                             Colors::FromHex(0xE65100), MenuIcons::kVideo,
                             std::string(1, '+').append(std::to_string(MainMenuScreens::kVideoCoins)), 64);
    const Handle<MainMenuScreens> handle(&menu);
    gift.onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->PlayVideo();
    };
    // Starts hidden, and nothing here shows it again, so the menu gets it through VideoGift to
    // switch it on.
    gift.gameObject().SetActive(false);
    menu.VideoGift.emplace_back(&gift.gameObject());
}

UIButton& BuildPlay(GameObject& panel) {
    return W::Pill(panel, "PlayButton", Anchor::Bottom, {0, 90}, {640, 200}, W::kGreen, HudIcons::kPlay,
                   "PLAY", 110);
}

void BuildNotice(GameObject& panel, MainMenuScreens& menu) {
    UIRect& holder = W::Node(panel, "LinkCopied", Anchor::Bottom, {0, 340}, {620, 110});
    UIRect& card = W::Node(holder.gameObject(), "LinkCopiedCard", Anchor::Center, {}, {620, 110});
    W::Plate(card, W::kCard, 55);
    UIRect& text = W::Node(card.gameObject(), "LinkCopiedText", Anchor::Center, {}, {580, 96});
    // The notice component sits on the holder, which stays active, while the card inside it starts
    // hidden. On the card itself, the component would be switched off together with it.
    auto& notice = holder.gameObject().AddComponent<MenuNotice>();
    notice.card = &card.gameObject();
    notice.label = &W::Text(text, MainMenuScreens::kLinkCopied, 60, TextAlign::Center, 4);
    card.gameObject().SetActive(false);
    menu.notice = &notice;
}

// Lists the menu's panel among those each dialog ignores, which keeps the menu up behind it. A
// page the tables lack is skipped, but MainPanel itself is required, and so is a PanelAnim on each
// dialog found. The call appends, so running it twice would list the menu twice.
void KeepMenuBehind(const PageTables::Built& pages) {
    PanelAnim* menuPanel = pages.Panel("MainPanel")->GetComponent<PanelAnim>();
    for (const char* page : kDialogPages) {
        if (GameObject* panel = pages.Panel(page)) {
            panel->GetComponent<PanelAnim>()->page.ignoring_panels.emplace_back(menuPanel);
        }
    }
}
}  // namespace

void MenuContent::Build(const PageTables::Built& pages, MainMenuScreens& menu) {
    HudIcons::Register();
    MenuIcons::Register();
    MainMenuIcons::Register();
    PlayerSelectIcons::Register();
    GameObject& panel = *pages.Panel("MainPanel");
    BuildCoins(panel, menu);
    BuildBest(panel);
    BuildTitle(panel);
    BuildRoundRow(panel, menu);
    BuildExitButton(panel, menu);
    BuildProgression(panel, menu);
    BuildFreeCoins(panel, menu);
    UIButton& play = BuildPlay(panel);
    BuildNotice(panel, menu);
    // The play button has to be made before this, as the dispatcher takes it as the first
    // selection.
    MenuDialogs::Dispatcher(panel, menu).firstSelected = &play;

    // Settings gets the Credits panel as a pointer, so that panel only has to exist by now; its
    // contents are built in the next step.
    MenuDialogs::BuildSettings(*pages.Panel("SettingPanel"), menu, pages.Panel("Credits"));
    MenuDialogs::BuildCredits(*pages.Panel("Credits"), menu);
    // Needs the More button, so it runs after BuildRoundRow; without that button the page is left
    // out.
    if (GameObject* more = Child(panel, "More")) MoreAppsPage::Build(pages, menu, *more);
    MenuDialogs::BuildExit(*pages.Panel("Exit"), menu);
    MenuDialogs::BuildRewardedCoins(*pages.Panel("RewardedCoins"), menu);
    MenuDialogs::BuildNotEnoughCoins(*pages.Panel("unSufficentCoinsStore"), menu);
    MissionsPage::Build(*pages.Panel("Mission"), menu);
    StorePage::Build(*pages.Panel("StorePanel"), menu);
    PlayerSelectPage::Build(pages, menu);
    GameObject& board = MenuDialogs::BuildLeaderboard(*pages.root);
    KeepMenuBehind(pages);

    auto& focus = panel.AddComponent<MenuFocus>();
    focus.target = &play;
    // The leaderboard is built under the root and is not one of kDialogPages, so it has to be
    // added by itself. A page added to kDialogPages reaches both this list and KeepMenuBehind.
    focus.dialogs.emplace_back(&board);
    for (const char* page : kDialogPages) focus.dialogs.emplace_back(pages.Panel(page));
}

}  // namespace lanehop
