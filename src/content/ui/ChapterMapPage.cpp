/*
 * Builds the map's main page and its three dialogs on panels that the page tables have already
 * made, then leaves the rest to callbacks. Widgets that change later are handed over by address:
 * arrows, lock cards and hideable objects to SelectScene, the balance label to TotalCoins, the
 * page and its loading panel to MainMenu. Presses reach the game either through a button's own
 * onClick or, by the button's name, through a panel's dispatcher. Callbacks capture Handles by
 * value and test them, so a press after the component is gone does nothing with it.
 */
#include "content/ui/ChapterMapPage.h"

#include <string>

#include "content/ui/HudIcons.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/MainMenuIcons.h"
#include "content/ui/MenuDialogs.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "core/GameData.h"
#include "core/TotalCoins.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/SelectScene.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;
using MenuScreen = MainMenuScreens::MenuScreens;

// Margin to the screen's edge. Offsets count right and up, so a top-left node uses {kEdge, -kEdge}
// and one on the right uses -kEdge.
constexpr float kEdge = 40.0f;
// Must equal the number of entries in kNames, which is indexed by chapter - 1.
constexpr int kChapters = 4;
constexpr Vector2 kArrow{150.0f, 200.0f};
constexpr Vector2 kLockCard{900.0f, 420.0f};
const char* const kNames[] = {"City street", "Desert road", "Forest road", "Bike road at dusk"};
// Each name must be a built page that carries a PanelAnim: KeepMapBehind dereferences both
// lookups.
const char* const kDialogPages[] = {"VideoPanel", "RewardedCoins", "unSufficentCoinsStore"};

// The label starts at "0" and is handed to the TotalCoins on the menu's object; if there is none,
// nothing here ever changes that text.
void BuildCoins(GameObject& panel, MainMenuScreens& menu) {
    UIRect& coins = W::Node(panel, "MapCoins", Anchor::TopLeft, {kEdge, -kEdge}, {300, 120});
    W::Plate(coins, W::kPlate, 60);
    W::Icon(coins.gameObject(), HudIcons::kCoin, Anchor::Left, {12, 0}, 100);
    UIRect& count = W::Node(coins.gameObject(), "MapCoinsCount", Anchor::Left, {118, 0}, {170, 104});
    UILabel& text = W::Text(count, "0", 68, TextAlign::Left, 5);
    text.color = W::kGold;
    if (TotalCoins* wallet = menu.GetComponent<TotalCoins>()) wallet->TotalCoinstext = &text;
}

void BuildTitle(GameObject& panel) {
    UIRect& title = W::Node(panel, "MapTitle", Anchor::Top, {0, -200}, {900, 150});
    W::Text(title, "Chapters", 120, TextAlign::Center, 8).color = Colors::FromHex(0xFFD54F);
}

// Sets no onClick: the name given here is what BuildDispatcher compares, so both must use the same
// constant. The caption sits on a child node of the arrow's full size.
GameObject& Arrow(GameObject& panel, const char* name, Anchor anchor, float x, const char* caption) {
    UIRect& rect = W::Node(panel, name, anchor, {x, 0}, kArrow);
    W::Plate(rect, W::kBlue, 60);
    rect.gameObject().AddComponent<UIButton>();
    W::Text(W::Node(rect.gameObject(), std::string(name) + "Text", Anchor::Center, {}, kArrow), caption, 150,
            TextAlign::Center, 6);
    return rect.gameObject();
}

void BuildArrows(GameObject& panel, SelectScene& map) {
    GameObject& left = Arrow(panel, ChapterMapPage::kLeftButton, Anchor::Left, kEdge, "<");
    GameObject& right = Arrow(panel, ChapterMapPage::kRightButton, Anchor::Right, -kEdge, ">");
    // The map keeps both arrows so it can switch them as the chapter changes.
    map.LeftBtn = &left;
    map.RightBtn = &right;
    left.SetActive(false);  // the map opens on the first chapter
}

// One chapter's lock details: its name, its price and the button that buys it.
GameObject& BuildLockInfo(GameObject& card, MainMenuScreens& menu, int chapter) {
    // All the cards lie at the same centre with the same size, so no more than one may be active
    // at a time.
    UIRect& info = W::Node(card, "LockInfo" + std::to_string(chapter), Anchor::Center, {}, kLockCard);
    W::Text(W::Node(info.gameObject(), "LockName", Anchor::Top, {0, -40}, {820, 100}), kNames[chapter - 1],
            70, TextAlign::Center, 5);
    W::Icon(info.gameObject(), HudIcons::kCoin, Anchor::Top, {-120, -150}, 90);
    UIRect& price = W::Node(info.gameObject(), "LockPrice", Anchor::Top, {60, -150}, {260, 100});
    // The price rises by one step a chapter: chapter 2 shows one step, chapter 3 two and chapter 4
    // three.
    W::Text(price, std::to_string((chapter - 1) * MainMenuScreens::kChapterPriceStep), 76, TextAlign::Left, 5)
        .color = W::kGold;
    UIButton& unlock = W::Pill(info.gameObject(), "Unlock", Anchor::Bottom, {0, 30}, {520, 140}, W::kGreen,
                               MenuIcons::kLock, "Unlock", 70);
    // The lambda outlives this call, so it copies the handle and the chapter number instead of
    // referring to the parameters.
    const Handle<MainMenuScreens> handle(&menu);
    unlock.onClick = [handle, chapter](std::string_view) {
        if (handle) handle->UnlockChapter(chapter);
    };
    // Built hidden, like the panel around it; both have to be activated before the card can be
    // seen.
    info.gameObject().SetActive(false);
    return info.gameObject();
}

// Cards are appended in chapter order from 2 on, as the first chapter would cost nothing. In a
// list that starts empty, chapter 2 is at index 0 and chapter 4 at index 2, so the index is
// chapter - 2.
void BuildLockPanel(GameObject& panel, MainMenuScreens& menu, SelectScene& map) {
    UIRect& lock = W::Node(panel, "LockPanel", Anchor::Bottom, {0, 120}, kLockCard);
    W::Plate(lock, W::kCard, 50);
    W::Icon(lock.gameObject(), MenuIcons::kLock, Anchor::TopRight, {20, 20}, 100);
    for (int chapter = 2; chapter <= kChapters; ++chapter) {
        map.LockInfo.emplace_back(&BuildLockInfo(lock.gameObject(), menu, chapter));
    }
    lock.gameObject().SetActive(false);
    map.LockPanel = &lock.gameObject();
}

// On an open chapter: Play goes straight into a run there, through the older main-menu handler's
// loading panel; the run starts as a replay does, without the main menu.
void BuildPlay(GameObject& panel, GameObject& uiRoot, SelectScene& map) {
    auto& older = panel.AddComponent<MainMenu>();
    older.MainMenuParent = &panel;
    // Built under the UI root rather than under this panel, which is the handler's MainMenuParent:
    // as a child it would vanish whenever the panel is hidden.
    older.loadingParent = &LoadingPanel::Build(uiRoot, ChapterMapPage::kLoading);
    UIButton& play = W::Pill(panel, ChapterMapPage::kPlayButton, Anchor::Bottom, {0, 110}, {640, 190},
                             W::kGreen, HudIcons::kPlay, "PLAY", 100);
    const Handle<MainMenu> handle(&older);
    play.onClick = [handle](std::string_view) {
        if (!handle) return;
        // Raised before the click is passed on, so the flag is already set for whatever the click
        // starts.
        GameData::PlayAgain = true;
        // "Play" is the name the older handler is called with; the button itself is named
        // kPlayButton, "MapPlay".
        handle->OnButtunClick("Play");
    };
    // Play and the open note share the bottom of the page with the lock panel, so the map gets
    // them in one list to hide together.
    map.HideObj.emplace_back(&play.gameObject());
}

void BuildOpenNote(GameObject& panel, SelectScene& map) {
    UIRect& note = W::Node(panel, "ChapterOpen", Anchor::Bottom, {0, 330}, {760, 130});
    W::Plate(note, W::kPlate, 65);
    W::Text(W::Node(note.gameObject(), "ChapterOpenText", Anchor::Center, {}, {720, 110}),
            "Your next run starts here", 56, TextAlign::Center, 4);
    map.HideObj.emplace_back(&note.gameObject());
}

void BuildBack(GameObject& panel) {
    W::Round(panel, ChapterMapPage::kBackButton, Anchor::TopRight, {-kEdge, -kEdge}, 120, MenuIcons::kHome,
             "Back");
}

// The map's own buttons go to the map, the rest to the menu; the back key leaves the map unless a
// dialog of the menu is on top.
void BuildDispatcher(GameObject& panel, MainMenuScreens& menu, SelectScene& map) {
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<MainMenuScreens> menuHandle(&menu);
    const Handle<SelectScene> mapHandle(&map);
    dispatcher.onButton = [menuHandle, mapHandle](std::string_view name) {
        // When the map is gone, all three of its names fail their tests and fall through to the
        // menu, like any other button's name.
        SelectScene* m = mapHandle.get();
        if (m && name == ChapterMapPage::kLeftButton) {
            m->PreviousScene();
        } else if (m && name == ChapterMapPage::kRightButton) {
            m->NextScene();
        } else if (m && name == ChapterMapPage::kBackButton) {
            m->BackMainScene();
        } else if (MainMenuScreens* s = menuHandle.get()) {
            s->OnButtunClick(name);
        }
    };
    dispatcher.onBack = [menuHandle, mapHandle] {
        // The map page counts as the menu's MainMenu screen, so any other value means a dialog is
        // up and the menu handles the key.
        if (MainMenuScreens::currentScreen == MenuScreen::MainMenu) {
            if (SelectScene* m = mapHandle.get()) m->BackMainScene();
        } else if (MainMenuScreens* s = menuHandle.get()) {
            s->OnBackKey();
        }
    };
}

// Watch calls the menu directly, while Close carries no onClick and is known by its name; the back
// key sends that same name, so both ways out take one path.
void BuildVideoPanel(GameObject& panel, MainMenuScreens& menu) {
    GameObject& card = W::DialogCard(panel, {900, 820}, "Free coins");
    W::Icon(card, MenuIcons::kVideo, Anchor::Top, {0, -220}, 150);
    UIRect& text = W::Node(card, "VideoText", Anchor::Top, {0, -400}, {800, 140});
    W::Text(text, "Watch a video for +" + std::to_string(MainMenuScreens::kVideoCoins) + " coins", 56,
            TextAlign::Center, 4)
        .wrap = true;
    // Two 380-wide pills centred at -210 and +210 leave a gap of 40 between them and 50 to each
    // side of the 900-wide card.
    UIButton& watch = W::Pill(card, "PlayVideo", Anchor::Bottom, {-210, 60}, {380, 150}, W::kGreen,
                              MenuIcons::kVideo, "Watch", 64);
    W::Pill(card, "CloseVideoPanel", Anchor::Bottom, {210, 60}, {380, 150}, W::kBlue, nullptr, "Close", 64);
    const Handle<MainMenuScreens> handle(&menu);
    watch.onClick = [handle](std::string_view) {
        if (handle) handle->PlayVideo();
    };
    UIPanel& dispatcher = MenuDialogs::Dispatcher(panel, menu);
    dispatcher.firstSelected = &watch;
    // Set after Dispatcher returns, so this is the back handler that stays.
    dispatcher.onBack = [handle] {
        if (handle) handle->OnButtunClick("CloseVideoPanel");
    };
}

// Appends the map's PanelAnim to each dialog page's ignoring list. A second call would append it
// again.
void KeepMapBehind(const PageTables::Built& pages) {
    PanelAnim* mapPanel = pages.Panel("MainPanel")->GetComponent<PanelAnim>();
    for (const char* page : kDialogPages) {
        pages.Panel(page)->GetComponent<PanelAnim>()->page.ignoring_panels.emplace_back(mapPanel);
    }
}
}  // namespace

// Call once for a set of pages, since the builders add components and append to the map's lists.
// The icons are registered before any widget names one, and the pages looked up here must exist.
// The open note is built before Play, which fixes their order in HideObj.
void ChapterMapPage::Build(const PageTables::Built& pages, MainMenuScreens& menu, SelectScene& map) {
    HudIcons::Register();
    MenuIcons::Register();
    MainMenuIcons::Register();
    GameObject& panel = *pages.Panel("MainPanel");
    BuildCoins(panel, menu);
    BuildTitle(panel);
    BuildBack(panel);
    BuildArrows(panel, map);
    BuildOpenNote(panel, map);
    BuildPlay(panel, *pages.root, map);
    BuildLockPanel(panel, menu, map);
    BuildDispatcher(panel, menu, map);
    BuildVideoPanel(*pages.Panel("VideoPanel"), menu);
    MenuDialogs::BuildRewardedCoins(*pages.Panel("RewardedCoins"), menu);
    MenuDialogs::BuildNotEnoughCoins(*pages.Panel("unSufficentCoinsStore"), menu);
    KeepMapBehind(pages);
}

}  // namespace lanehop
