/*
 * Builds the ninja carousel page and the dialogs that belong to it: the purchase question, two
 * notes about missing coins and the loading panel. The builders create widgets, then store
 * pointers to them in the Playerselection component, which works through those pointers and
 * receives button presses by name. Build makes the carousel first, because the later dialogs take
 * its buttons or are stored in its fields. Only the carousel's panel comes from the page table;
 * the other panels are created under the same root. The 3D stage is left to a callback that runs
 * later.
 */
#include "content/ui/PlayerSelectPage.h"

#include <string>

#include "content/PlayerStage.h"
#include "content/ui/HudIcons.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "menus/ActiveLink.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/Playerselection.h"
#include "menus/UnsufficentCoinsForPlayerselection.h"
#include "menus/UnsufficentCoinsMenu.h"
#include "menus/buyPOPUP.h"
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

constexpr float kEdge = 40.0f;
constexpr Vector2 kArrow{150.0f, 200.0f};
constexpr Vector2 kAction{640.0f, 200.0f};
const Color kOrange = Colors::FromHex(0xE65100);

UILabel& Caption(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size,
                 std::string_view text, float textSize) {
    return W::Text(W::Node(parent, name, anchor, offset, size), text, textSize, TextAlign::Center,
                   textSize * 0.07f);
}

// Finds the label by name: a child called after the button with "Text" added, so "Buy" leads to
// "BuyText". Returns nullptr when there is no such child or it has no label.
UILabel* CaptionOf(UIButton& button) {
    Transform* text = button.transform().Find(button.gameObject().name + "Text");
    return text ? text->gameObject().GetComponent<UILabel>() : nullptr;
}

// A dialog of its own over everything, popping in and out, hidden until something opens it.
GameObject& Dialog(const PageTables::Built& pages, const char* name, PanelClips::Style style) {
    // Gives the panel the same parts as a table page, but adds it to neither the table nor
    // pages.panels, so pages.Panel(name) will not find it. Callers must keep the reference.
    GameObject* panel = GameObject::Create(name, &pages.root->transform());
    auto& rect = panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.sortingOrder = PageTables::kDialogLayer;
    // Attached after the rect is stretched, since the clips take the rect's present state as their
    // rest.
    PanelAnim& anim = PanelClips::Attach(*panel, style);
    anim.page.name = name;
    anim.page.panels.emplace_back(&anim);
    panel->SetActive(false);
    return *panel;
}

// The three captions start empty; their labels are handed to the carousel, which has the ninja's
// name, price and description to put in them.
void BuildHeader(GameObject& panel, Playerselection& carousel) {
    UIRect& header = W::Node(panel, "PlayerSelectHeader", Anchor::Top, {0, -kEdge}, {1000, 420});
    W::Plate(header, W::kPlate, 48);
    GameObject& h = header.gameObject();
    UILabel& name = Caption(h, "PlayerName", Anchor::Top, {0, -30}, {940, 150}, "", 110);
    name.color = Colors::FromHex(0xFFD54F);
    carousel.PlayerNameText = &name;
    UILabel& priceText = Caption(h, "PlayerPrice", Anchor::Top, {0, -185}, {940, 110}, "", 76);
    priceText.color = W::kGold;
    carousel.PlayerPriceDisplayText = &priceText;
    carousel.playerDescriptionText =
        &Caption(h, "PlayerDescription", Anchor::Top, {0, -305}, {940, 90}, "", 58);
}

// The node's name is also the button's name, so "Previous" and "Next" here must match what
// Playerselection::OnButtonClick expects. The x offset is positive at the left edge and negative
// at the right, which moves both arrows inwards by kEdge.
void Arrow(GameObject& panel, const char* name, Anchor anchor, float x, const char* glyph) {
    UIRect& rect = W::Node(panel, name, anchor, {x, -60}, kArrow);
    W::Plate(rect, W::kPlate, 40);
    rect.gameObject().AddComponent<UIButton>();
    Caption(rect.gameObject(), std::string(name) + "Text", Anchor::Center, {}, kArrow, glyph, 150);
}

// Run for an owned ninja, Buy for a locked one: one of the two is up at a time, in the same place.
UIButton& BuildActions(GameObject& panel, Playerselection& carousel) {
    UIButton& play = W::Pill(panel, "Select", Anchor::Bottom, {0, 290}, kAction, W::kGreen, HudIcons::kPlay,
                             Playerselection::kRun, 110);
    UIButton& buy =
        W::Pill(panel, "Buy", Anchor::Bottom, {0, 290}, kAction, kOrange, HudIcons::kCoin, "BUY", 110);
    // The carousel gets the two button objects, not the UIButtons, so it can switch between them
    // by activating one and deactivating the other.
    carousel.playButton = &play.gameObject();
    carousel.buyButton = &buy.gameObject();
    carousel.playOrBuy = CaptionOf(buy);
    // Run is the one visible at the start, which also makes it a valid first selection for the
    // dispatcher.
    buy.gameObject().SetActive(false);
    return play;
}

// The back key goes through the menu's table; once that has the menu on top, the page goes too.
UIPanel& Dispatcher(GameObject& panel, Playerselection& carousel, MainMenuScreens& menu) {
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<Playerselection> handle(&carousel);
    const Handle<MainMenuScreens> controller(&menu);
    const Handle<GameObject> page(&panel);
    dispatcher.onButton = [handle](std::string_view name) {
        if (handle) handle->OnButtonClick(name);
    };
    dispatcher.onBack = [controller, page] {
        // The order matters: OnBackKey may change currentScreen, and the next line reads the
        // result. The page hides only if the menu is now on top; otherwise it stays.
        if (controller) controller->OnBackKey();
        if (MainMenuScreens::currentScreen == MenuScreen::MainMenu) PanelAnim::Show(page.get(), false);
    };
    return dispatcher;
}

// The stage is made when the carousel first opens (about a megabyte of models few players look at).
void LinkStage(GameObject& panel, Playerselection& carousel) {
    const Handle<Playerselection> handle(&carousel);
    // Runs after this function has returned, so it captures a handle to the carousel rather than
    // the reference.
    panel.AddComponent<ActiveLink>().make = [handle]() -> GameObject* {
        const PlayerStage::Built stage = PlayerStage::Build();
        // The stage is built and its root returned even if the carousel is gone; only the wiring
        // is skipped. Until this has run, the carousel has no camera, camera positions or ninja
        // meshes from here.
        if (Playerselection* c = handle.get()) {
            c->playerCamera = stage.camera;
            c->targetPlayerCamPositions = stage.cameraPositions;
            for (GameObject* ninja : stage.ninjas) c->PlayerMeshObjs.emplace_back(ninja);
        }
        return stage.root;
    };
}

Playerselection& BuildCarousel(GameObject& panel, MainMenuScreens& menu) {
    auto& carousel = panel.AddComponent<Playerselection>();
    LinkStage(panel, carousel);
    carousel.PlayerSelectionMenu = &panel;
    // Copied now, so the menu's MainMenuParent must be set before this page is built; a later
    // change there will not reach the carousel.
    carousel.MainMenuParent = menu.MainMenuParent;
    carousel.playerCamSpeed = PlayerStage::kCameraSpeed;
    BuildHeader(panel, carousel);
    Arrow(panel, "Previous", Anchor::Left, kEdge, "<");
    Arrow(panel, "Next", Anchor::Right, -kEdge, ">");
    // The returned Run button becomes the dispatcher's first selection below, so the actions are
    // built before the dispatcher.
    UIButton& play = BuildActions(panel, carousel);
    W::Pill(panel, "Back", Anchor::Bottom, {0, 90}, {520, 150}, W::kBlue, MenuIcons::kHome, "Back", 72);
    Dispatcher(panel, carousel, menu).firstSelected = &play;
    return carousel;
}

// The question answers the back key itself (as NO), so the panel stops the key there.
void BuildBuyPopUp(GameObject& panel, GameObject& carouselPanel, Playerselection& carousel) {
    GameObject& card = W::DialogCard(panel, {900, 760}, "Buy this ninja?");
    W::Icon(card, HudIcons::kCoin, Anchor::Top, {-170, -230}, 150);
    // The price is left blank here and its label passed to the pop-up, since the cost depends on
    // the ninja being asked about.
    UILabel& cost =
        W::Text(W::Node(card, "BuyCost", Anchor::Top, {90, -235}, {360, 140}), "", 100, TextAlign::Left, 6);
    cost.color = W::kGold;
    UIButton& yes =
        W::Pill(card, "YES", Anchor::Bottom, {-200, 60}, {360, 150}, W::kGreen, nullptr, "YES", 72);
    W::Pill(card, "NO", Anchor::Bottom, {200, 60}, {360, 150}, W::kRed, nullptr, "NO", 72);
    auto& popUp = panel.AddComponent<buyPOPUP>();
    popUp.PlayerSelectionMenuParent = &carouselPanel;
    popUp.buyPopUpMenuParent = &panel;
    // Both buttons come from the carousel's fields, so BuildCarousel must have run first; before
    // that there would be nothing to pass on.
    popUp.SelectBtn = carousel.playButton;
    popUp.BuyBtn = carousel.buyButton;
    popUp.costText = &cost;
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<buyPOPUP> handle(&popUp);
    dispatcher.onButton = [handle](std::string_view name) {
        if (handle) handle->OnButtonClick(name);
    };
    dispatcher.onBack = [] {};
    dispatcher.firstSelected = &yes;
}

// One builder for both kinds of note. Note can be any component with an OnButtonClick that takes
// the button's name, and it must already be on the panel or elsewhere alive, as only a handle to
// it is kept.
template <class Note>
void BuildNote(GameObject& panel, MainMenuScreens& menu, const char* button, Note& note) {
    GameObject& card = W::DialogCard(panel, {900, 760}, "Not enough coins");
    W::Icon(card, HudIcons::kCoin, Anchor::Top, {0, -230}, 150);
    // The text node is named after the panel, which keeps the two notes' nodes apart.
    W::Text(W::Node(card, std::string(panel.name) + "Text", Anchor::Top, {0, -400}, {800, 140}),
            "Collect more coins on your runs.", 56, TextAlign::Center, 4)
        .wrap = true;
    UIButton& ok = W::Pill(card, button, Anchor::Bottom, {0, 60}, {520, 150}, W::kBlue, nullptr, "OK", 72);
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<Note> handle(&note);
    const Handle<MainMenuScreens> controller(&menu);
    dispatcher.onButton = [handle](std::string_view name) {
        if (handle) handle->OnButtonClick(name);
    };
    // Unlike the OK button, the back key bypasses the note and goes to the menu, which therefore
    // has to know these panels; BuildNotes stores them in it.
    dispatcher.onBack = [controller] {
        if (controller) controller->OnBackKey();
    };
    dispatcher.firstSelected = &ok;
}

void BuildNotes(const PageTables::Built& pages, MainMenuScreens& menu, Playerselection& carousel) {
    GameObject& forPlayer = Dialog(pages, PlayerSelectPage::kNotEnoughForPlayer, PanelClips::Style::Pop);
    auto& playerNote = forPlayer.AddComponent<UnsufficentCoinsForPlayerselection>();
    playerNote.UnsufficentCoinsForPlayerselectionMenu = &forPlayer;
    playerNote.MainPanel = menu.MainMenuParent;
    // The button's name is "ok" here and "Ok" for the other note. Each goes to a different class's
    // OnButtonClick, so keep the case as it is.
    BuildNote(forPlayer, menu, "ok", playerNote);
    // The same panel is stored twice: in the carousel, which can open it, and in the menu, which
    // handles its back key.
    carousel.UnsufficentCoinsForPlayerselection = &forPlayer;
    menu.UnSufficentCoinsForPlayerSelect = &forPlayer;

    GameObject& generic = Dialog(pages, PlayerSelectPage::kNotEnough, PanelClips::Style::Pop);
    auto& note = generic.AddComponent<UnsufficentCoinsMenu>();
    note.MainPanel = menu.MainMenuParent;
    note.UnsufficentMenu = &generic;
    BuildNote(generic, menu, "Ok", note);
    menu.UnSufficentCoinsMenuParent = &generic;
}

// Run's way back into the game: the loading words turn while the game scene loads afresh.
void BuildLoading(const PageTables::Built& pages, Playerselection& carousel) {
    carousel.loadingParent = &LoadingPanel::Build(*pages.root, PlayerSelectPage::kLoading);
}
}  // namespace

void PlayerSelectPage::Build(const PageTables::Built& pages, MainMenuScreens& menu) {
    // The icons are registered before any widget is built, because the pills and cards below refer
    // to them by name.
    HudIcons::Register();
    MenuIcons::Register();
    // The table must list kPage: Panel returns nullptr for an unknown name, and the result is
    // dereferenced without a check.
    GameObject& panel = *pages.Panel(kPage);
    Playerselection& carousel = BuildCarousel(panel, menu);
    GameObject& buyPopUp = Dialog(pages, kBuyPopUp, PanelClips::Style::Pop);
    BuildBuyPopUp(buyPopUp, panel, carousel);
    // Set after BuildBuyPopUp, so the carousel only ever receives a finished dialog.
    carousel.buyPopUp = &buyPopUp;
    BuildNotes(pages, menu, carousel);
    BuildLoading(pages, carousel);
}

}  // namespace lanehop
