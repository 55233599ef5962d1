/*
 * Fills the menu's dialog panels with a card, its texts and its buttons, and connects them to the
 * menu's controllers. The builders that are given a panel put a DialogCard in it first, hang the
 * widgets on that card and end with a UIPanel on the panel itself, which passes button presses on
 * by name and handles the back key. The settings switches and the Credits button act through their
 * own onClick instead. The callbacks keep Handles to the controllers and test them before use, so
 * a press that comes after a controller is gone does nothing to it.
 */
#include "content/ui/MenuDialogs.h"

#include "content/ui/HudIcons.h"
#include "content/ui/LeaderboardPage.h"
#include "content/ui/MainMenuIcons.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "menus/CreditsMenu.h"
#include "menus/LegacyPanels.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreens.h"
#include "menus/SettingManager.h"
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
using MenuScreen = MainMenuScreens::MenuScreens;

const Color kCreditsColor = Colors::FromHex(0x7B4FC9);

// Without a sound controller the press is just silent, and the switch behind it still works.
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

// Offsets count from the middle of the card's top edge, with negative y going down. Wrapping is
// turned on because the credits sentences are longer than one line of the given width.
UILabel& Line(GameObject& card, const char* name, Vector2 offset, Vector2 size, std::string_view text,
              float textSize) {
    UILabel& label =
        W::Text(W::Node(card, name, Anchor::Top, offset, size), text, textSize, TextAlign::Center, 4);
    label.wrap = true;
    return label;
}

// One switch of the settings: its round button with the state's icon, and what it switches.
UIButton& Switch(GameObject& card, const char* name, float y, const char* caption, UISprite*& icon) {
    // The row and the caption get suffixed names, so that the plain name belongs to the button
    // alone.
    UIRect& row = W::Node(card, std::string(name) + "Row", Anchor::Top, {0, y}, {720, 200});
    W::Text(W::Node(row.gameObject(), std::string(name) + "Caption", Anchor::Left, {0, 0}, {400, 140}),
            caption, 80, TextAlign::Left, 5);
    UIRect& plate = W::Node(row.gameObject(), name, Anchor::Right, {0, 0}, {200, 200});
    // A radius of 100 on a 200 by 200 plate makes it a circle.
    W::Plate(plate, W::kBlue, 100);
    auto& button = plate.gameObject().AddComponent<UIButton>();
    // Both switches are built with the sound glyph, the music one included. The sprite goes back
    // through icon so that BuildSettings can hand it to the SettingManager.
    icon = &W::Icon(plate.gameObject(), MenuIcons::kSoundOn, Anchor::Center, {}, 140);
    return button;
}
// Credits: the settings close, the older main-menu handler takes the menu away and the card comes up.
void BuildCreditsButton(GameObject& card, MainMenuScreens& menu, GameObject& creditsPanel) {
    UIButton& credits = W::Pill(card, "CreditsButton", Anchor::Bottom, {-210, 60}, {380, 150}, kCreditsColor,
                                nullptr, "Credits", 72);
    const Handle<MainMenuScreens> handle(&menu);
    const Handle<GameObject> panel(&creditsPanel);
    // With the menu gone nothing happens, not even the card. The MainMenu component is looked up
    // at each press and may be missing; the card is shown either way.
    credits.onClick = [handle, panel](std::string_view) {
        MainMenuScreens* m = handle.get();
        if (!m) return;
        m->OnButtunClick("CloseSetting");
        if (MainMenu* older = m->GetComponent<MainMenu>()) older->OnButtunClick("Credits");
        LegacyPanels::Show(panel);
    };
}
}  // namespace

// Each call adds another UIPanel, so call it once per panel. The result is returned so that the
// builder can set firstSelected on it.
UIPanel& MenuDialogs::Dispatcher(GameObject& panel, MainMenuScreens& menu) {
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<MainMenuScreens> handle(&menu);
    dispatcher.onButton = [handle](std::string_view name) {
        if (handle) handle->OnButtunClick(name);
    };
    dispatcher.onBack = [handle] {
        if (handle) handle->OnBackKey();
    };
    return dispatcher;
}

void MenuDialogs::BuildSettings(GameObject& panel, MainMenuScreens& menu, GameObject* credits) {
    GameObject& card = W::DialogCard(panel, {900, 1000}, "Settings");
    UISprite* soundIcon = nullptr;
    UISprite* musicIcon = nullptr;
    UIButton& sound = Switch(card, "SoundButton", -250, "Sound", soundIcon);
    UIButton& music = Switch(card, "MusicButton", -490, "Music", musicIcon);
    auto& settings = panel.AddComponent<SettingManager>();
    // These two fields take the icon sprites inside the buttons, not the buttons themselves, which
    // is why the switches are built before this point.
    settings.SoundBtn = soundIcon;
    settings.MusicBtn = musicIcon;
    settings.SoundOn = MenuIcons::kSoundOn;
    settings.SoundOff = MenuIcons::kSoundOff;
    settings.MusicOn = MenuIcons::kMusicOn;
    settings.MusicOff = MenuIcons::kMusicOff;
    const Handle<SettingManager> handle(&settings);
    sound.onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->SoundButton();
    };
    music.onClick = [handle](std::string_view) {
        Click();
        if (handle) handle->MusicButton();
    };
    if (credits) BuildCreditsButton(card, menu, *credits);
    // With credits, two pills 380 wide sit at -210 and 210, covering -400 to -20 and 20 to 400,
    // which leaves a gap of 40. Without credits, one pill 520 wide sits in the middle.
    W::Pill(card, "CloseSetting", Anchor::Bottom, {credits ? 210.0f : 0.0f, 60},
            {credits ? 380.0f : 520.0f, 150}, W::kBlue, nullptr, "Back", 72);
    Dispatcher(panel, menu).firstSelected = &sound;
}

void MenuDialogs::BuildCredits(GameObject& panel, MainMenuScreens& menu) {
    GameObject& card = W::DialogCard(panel, {900, 1240}, "Credits");
    Line(card, "CreditsTeam", {0, -200}, {800, 200},
         "Lanehop is made by the Lanehop team: game, models, music and sound.", 54);
    Line(card, "CreditsLibraries", {0, -430}, {800, 260},
         "Built with SDL2, SDL2_mixer, SDL2_ttf, libepoxy, OpenGL, SQLite, glm, nlohmann-json and CLI11.",
         48);
    Line(card, "CreditsFont", {0, -710}, {800, 120}, "Text set in DejaVu Sans.", 48);
    Line(card, "CreditsThanks", {0, -840}, {800, 120}, "Thank you for playing!", 56);
    auto& credits = panel.AddComponent<CreditsMenu>();
    credits.CreditsMenuParent = &panel;
    // The menu's parent is read once, here, so it has to be set before the credits are built.
    credits.MainMenuParent = menu.MainMenuParent;
    UIButton& back =
        W::Pill(card, "Back", Anchor::Bottom, {0, 60}, {520, 150}, W::kBlue, nullptr, "Back", 72);
    // Back (or the back key) closes the card; the menu's main screen is current again.
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<CreditsMenu> handle(&credits);
    // The shared Dispatcher does not fit here, as the names go to CreditsMenu and not to the menu.
    // The current screen is therefore set by hand after the call. It is set for whatever name
    // arrives, so a further button that leaves the card open would need a case of its own.
    dispatcher.onButton = [handle](std::string_view name) {
        if (!handle) return;
        handle->OnButtonClick(name);
        MainMenuScreens::currentScreen = MenuScreen::MainMenu;
    };
    dispatcher.onBack = [handle] {
        if (!handle) return;
        handle->OnButtonClick("Back");
        MainMenuScreens::currentScreen = MenuScreen::MainMenu;
    };
    dispatcher.firstSelected = &back;
}

void MenuDialogs::BuildExit(GameObject& panel, MainMenuScreens& menu) {
    GameObject& card = W::DialogCard(panel, {900, 700}, "Leave the game?");
    Line(card, "ExitText", {0, -220}, {800, 140}, "Your coins and progress are saved.", 56);
    W::Pill(card, "ExitGame", Anchor::Bottom, {-200, 60}, {360, 150}, W::kRed, MainMenuIcons::kExit, "Quit",
            72);
    // Stay is the first selected button, not Quit, so confirming without moving the selection
    // keeps the player in the game.
    UIButton& stay = W::Pill(card, "CloseExit", Anchor::Bottom, {200, 60}, {360, 150}, W::kGreen,
                             HudIcons::kPlay, "Stay", 72);
    Dispatcher(panel, menu).firstSelected = &stay;
}

void MenuDialogs::BuildRewardedCoins(GameObject& panel, MainMenuScreens& menu) {
    GameObject& card = W::DialogCard(panel, {900, 760}, "Thanks for watching!");
    // The coin covers -250 to -90 across the card, and the amount's box starts at -90, so the two
    // read as one group.
    W::Icon(card, HudIcons::kCoin, Anchor::Top, {-170, -230}, 160);
    UIRect& amount = W::Node(card, "RewardAmount", Anchor::Top, {90, -240}, {360, 140});
    // The text is made from the menu's constant when the dialog is built; a constant of 50 would
    // read "+50".
    const std::string reward = std::string(1, '+').append(std::to_string(MainMenuScreens::kVideoCoins));
    W::Text(amount, reward, 110, TextAlign::Left, 6).color = W::kGold;
    UIButton& ok = W::Pill(card, "CloseRewardCoinPanel", Anchor::Bottom, {0, 60}, {520, 150}, W::kGreen,
                           nullptr, "OK", 72);
    Dispatcher(panel, menu).firstSelected = &ok;
}

void MenuDialogs::BuildNotEnoughCoins(GameObject& panel, MainMenuScreens& menu) {
    GameObject& card = W::DialogCard(panel, {900, 760}, "Not enough coins");
    W::Icon(card, HudIcons::kCoin, Anchor::Top, {0, -230}, 150);
    Line(card, "NotEnoughText", {0, -400}, {800, 140}, "Collect more coins on your runs.", 56);
    // The spelling of this name is part of the wiring, as it is the text that reaches
    // OnButtunClick.
    UIButton& ok = W::Pill(card, "CloseUnSufficentCoinsPanel", Anchor::Bottom, {0, 60}, {520, 150}, W::kBlue,
                           nullptr, "OK", 72);
    Dispatcher(panel, menu).firstSelected = &ok;
}

GameObject& MenuDialogs::BuildLeaderboard(GameObject& root) {
    // Unlike the other dialogs, this one creates its own panel. It stretches over the whole root,
    // is lifted to the dialog layer, and is switched off only after the page has been built into
    // it.
    GameObject* panel = GameObject::Create(kLeaderboardPanel, &root.transform());
    auto& rect = panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.sortingOrder = PageTables::kDialogLayer;
    LeaderboardPage::Build(*panel);
    panel->SetActive(false);
    return *panel;
}

}  // namespace lanehop
