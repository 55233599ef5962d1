/*
 * Builds the results card of a finished run on the given panel and returns the GameEnd component
 * that drives it. The builders create the widgets and store their labels, badge and button group
 * in GameEnd, which is how it reaches them later. Button presses travel the other way, by name,
 * through the panel's UIPanel to the main menu. The UIPanel must be added before the buttons,
 * because they set its first selection.
 */
#include "content/ui/GameEndPage.h"

#include "content/ui/HudIcons.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/RunEndWidgets.h"
#include "hud/GameEnd.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "menus/MenuFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace lanehop {

namespace {
using W = RunEndWidgets;
using Anchor = UIRect::Anchor;

constexpr Vector2 kCardSize{920.0f, 1400.0f};
constexpr Vector2 kButton{720.0f, 170.0f};
const Color kCaption = Colors::FromHex(0xB8C2E0);
const Color kRow = Colors::FromHex(0x2A3150, 0.85f);

void Distance(GameObject& card, GameEnd& end) {
    UIRect& caption = W::Node(card, "DistanceCaption", Anchor::Top, {0, -190}, {600, 70});
    W::Text(caption, "Distance", 54, TextAlign::Center, 3).color = kCaption;
    UIRect& value = W::Node(card, "FinalDistance", Anchor::Top, {0, -260}, {820, 180});
    // The "0" is only a starting text; GameEnd keeps the label's address so the real figure can be
    // written later.
    end.finalScore = &W::Text(value, "0", 160, TextAlign::Center, 8);
}

void NewBestBadge(GameObject& card, GameEnd& end) {
    UIRect& badge = W::Node(card, "NewBest", Anchor::Top, {0, -450}, {480, 96});
    W::Plate(badge, W::kGold, 48);
    UIRect& text = W::Node(badge.gameObject(), "NewBestText", Anchor::Center, {}, {440, 80});
    UILabel& label = W::Text(text, "NEW BEST!", 60, TextAlign::Center, 0);
    label.color = Colors::FromHex(0x1B1B24);
    end.newBestScore_Image = &badge.gameObject();
    // Hidden by default, so a run without a record needs no further step.
    badge.gameObject().SetActive(false);
}

// One result row: an icon, a caption and the value on the right.
UILabel& ResultRow(GameObject& card, const char* name, float top, const char* icon, const char* caption) {
    // Child names are made from the row's name, so the two rows' parts stay distinct. Rows are 120
    // high and placed at -580 and -720, which leaves 20 between them.
    UIRect& row = W::Node(card, name, Anchor::Top, {0, top}, {760, 120});
    W::Plate(row, kRow, 36);
    W::Icon(row.gameObject(), std::string(name) + "Icon", icon, Anchor::Left, {20, 0}, 96);
    UIRect& captionRect =
        W::Node(row.gameObject(), std::string(name) + "Caption", Anchor::Left, {140, 0}, {260, 90});
    W::Text(captionRect, caption, 56, TextAlign::Left, 3).color = kCaption;
    UIRect& value =
        W::Node(row.gameObject(), std::string(name) + "Value", Anchor::Right, {-30, 0}, {330, 100});
    return W::Text(value, "0", 80, TextAlign::Right, 5);
}

// Play Again holds the focus once the buttons show, so Space, Return or pad A plays again at once.
GameObject& Buttons(GameObject& panel, GameObject& card) {
    UIRect& group = W::Node(card, "ButtonGroup", Anchor::Top, {0, -880}, {kButton.x, 420});
    GameObject& g = group.gameObject();
    UIButton& again =
        W::Button(g, "PlayAgain", {0, 110}, kButton, W::kGreen, HudIcons::kPlay, "Play Again").button;
    W::Button(g, "Home", {0, -110}, kButton, W::kBlue, MenuIcons::kHome, "Home");
    // Dereferenced without a test: Build adds the UIPanel before it calls this.
    panel.GetComponent<UIPanel>()->firstSelected = &again;
    panel.AddComponent<MenuFocus>().target = &again;
    return g;
}

void Forward(std::string_view name) {
    // With no main menu present the press is dropped.
    if (MainMenuScreens* menu = MainMenuScreens::main) menu->OnButtunClick(name);
}
}  // namespace

GameEnd& GameEndPage::Build(GameObject& panel, Vex_IngameUiControl& ui) {
    HudIcons::Register();
    MenuIcons::Register();
    W::Dim(panel);
    auto& dispatcher = panel.AddComponent<UIPanel>();
    dispatcher.onButton = Forward;
    // The back key leaves as Home does, once the buttons are there to say so.
    const Handle<GameObject> panelHandle(&panel);
    dispatcher.onBack = [panelHandle] {
        // GameEnd is looked up at the key press, since it is added to the panel only after this
        // closure is made. In any state but none, or with the panel gone, the key does nothing.
        GameEnd* end = panelHandle ? panelHandle->GetComponent<GameEnd>() : nullptr;
        if (end && end->currentState == GameEnd::endMenuStates::none) Forward("Home");
    };
    auto& end = panel.AddComponent<GameEnd>();
    UIRect& cardRect = W::Node(panel, "GameEndCard", Anchor::Center, {}, kCardSize);
    W::Plate(cardRect, W::kCard, 48);
    GameObject& card = cardRect.gameObject();
    UIRect& title = W::Node(card, "GameEndTitle", Anchor::Top, {0, -50}, {760, 130});
    W::Text(title, "Game Over", 100, TextAlign::Center, 6);
    Distance(card, end);
    NewBestBadge(card, end);
    end.finalCoins = &ResultRow(card, "CoinsRow", -580, HudIcons::kCoin, "Coins");
    end.finalCoins->color = W::kGold;
    end.bestScore = &ResultRow(card, "BestRow", -720, MenuIcons::kMedal, "Best");
    end.buttonGroup = &Buttons(panel, card);
    // Tells the HUD which object is the results page.
    ui.GameEndMenuParent = &panel;
    return end;
}

}  // namespace lanehop
