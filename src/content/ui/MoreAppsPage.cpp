/*
 * Builds the two panels that offer other apps and wires their buttons to the components behind
 * them. Build first creates a runner object carrying the item loader, the handler and the simple
 * panel's controller, then fills both panels, and last gives the menu's button its click. Button
 * presses reach a panel's dispatcher as names, which the lambdas compare with the names given to
 * W::Pill, so the two must stay in step. Opening and closing the page also sets
 * MainMenuScreens::currentScreen, the state shared with the rest of the menu.
 */
#include "content/ui/MoreAppsPage.h"

#include <string>

#include "content/ui/MenuWidgets.h"
#include "content/ui/MoreAppsIcons.h"
#include "menus/MainMenuScreens.h"
#include "menus/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AppItemLoader.h"
#include "platform/ui/UIAppList.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISprite.h"
#include "services/CrossPromoSettings.h"
#include "services/MoreAppsHandler.h"
#include "services/MorePanelController.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;
using MenuScreen = MainMenuScreens::MenuScreens;

constexpr Vector2 kCard{960.0f, 1640.0f};
constexpr Vector2 kList{880.0f, 1040.0f};
constexpr Vector2 kPanelCard{900.0f, 1160.0f};
const Color kPicks = Colors::FromHex(0x7B4FC9);

// Does nothing while no SoundController exists, so the handlers can call it without a check of
// their own.
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

// The viewport node carries both the scroll list and the app list, while the rows' parent is a
// separate child, so scrolling can move the content inside a viewport that stays put.
UIAppList& BuildList(GameObject& card) {
    UIRect& viewport = W::Node(card, "MoreAppsList", Anchor::Top, {0, -210}, kList);
    W::Plate(viewport, Colors::FromHex(0x0B0E18, 0.6f), 30).raycastTarget = true;
    auto& scroll = viewport.gameObject().AddComponent<UIScrollList>();
    GameObject* content = GameObject::Create("MoreAppsContent", &viewport.transform());
    // The content is 40 units narrower than the viewport (880 - 40 = 840) and starts with no
    // height, since no rows exist yet.
    content->AddComponent<UIRect>().Place(Anchor::Top, {}, {kList.x - 40.0f, 0.0f});
    scroll.content = content->GetComponent<UIRect>();
    return viewport.gameObject().AddComponent<UIAppList>();
}

// The page: Back closes it (and so does the back key), "Our picks" opens the simple panel over it and
// "All our apps" the maker's page in the store, as the older menu's "More" did.
void BuildPage(GameObject& panel, MainMenuScreens& menu, MoreAppsHandler& handler,
               MorePanelController& picks) {
    GameObject& card = W::DialogCard(panel, kCard, "More games");
    handler.list = &BuildList(card);
    W::Pill(card, "OpenMorePanel", Anchor::Bottom, {-215, 230}, {410, 140}, kPicks, nullptr, "Our picks", 60);
    W::Pill(card, "AllApps", Anchor::Bottom, {215, 230}, {410, 140}, W::kGreen, nullptr, "All our apps", 60);
    UIButton& back =
        W::Pill(card, "Back", Anchor::Bottom, {0, 60}, {520, 140}, W::kBlue, nullptr, "Back", 72);

    auto& dispatcher = panel.AddComponent<UIPanel>();
    // The lambdas below outlive this call, so they hold handles and test them before use instead
    // of keeping the references passed in.
    const Handle<MoreAppsHandler> page(&handler);
    const Handle<MorePanelController> simple(&picks);
    const Handle<MainMenuScreens> screens(&menu);
    // Shared by the Back button and the back key, so both leave the same state: page hidden and
    // currentScreen back at MainMenu. The screen is reset even if the handler is gone.
    auto close = [page] {
        Click();
        if (page) page->HideMoreApp();
        MainMenuScreens::currentScreen = MenuScreen::MainMenu;
    };
    dispatcher.onButton = [close, simple, screens](std::string_view name) {
        if (name == "Back") {
            close();
        } else if (name == "OpenMorePanel") {
            Click();
            if (simple) simple->OpenMorePanel();
        } else if (name == "AllApps" && screens) {
            // This branch plays no click itself and passes the menu its own button name, "More",
            // rather than "AllApps". A name that matches no branch is ignored.
            screens->OnButtunClick("More");
        }
    };
    dispatcher.onBack = close;
    dispatcher.firstSelected = &back;
}

// The simple panel: eight numbered buttons, each sending its number, and Close.
void BuildSimplePanel(GameObject& panel, MorePanelController& picks) {
    GameObject& card = W::DialogCard(panel, kPanelCard, "Our picks");
    UIButton* first = nullptr;
    for (int i = 0; i < 8; ++i) {
        // The number is both the button's name and its label, and the name is what
        // clickPanelContent receives, so changing it changes which app is asked for.
        const std::string number = std::to_string(i + 1);
        // Two columns, filled row by row. For i = 5 the number is "6", x is 200 and y is -220 -
        // 170 * 2 = -560; the last row, i = 6 and 7, sits at -730.
        const float x = (i % 2 == 0) ? -200.0f : 200.0f;
        const float y = -220.0f - 170.0f * static_cast<float>(i / 2);
        UIButton& button = W::Pill(card, number.c_str(), Anchor::Top, {x, y}, {360, 140},
                                   Colors::FromHex(0x2A3150), nullptr, number, 72);
        if (!first) first = &button;
    }
    W::Pill(card, "closeMorePanel", Anchor::Bottom, {0, 60}, {520, 140}, W::kBlue, nullptr, "Close", 72);
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<MorePanelController> simple(&picks);
    dispatcher.onButton = [simple](std::string_view name) {
        Click();
        if (!simple) return;
        if (name == "closeMorePanel") {
            simple->closeMorePanel();
        } else {
            // Any name other than the close button's is taken for an app number, so a new button
            // on this panel needs a branch of its own above.
            simple->clickPanelContent(name);
        }
    };
    dispatcher.onBack = [simple] {
        Click();
        if (simple) simple->closeMorePanel();
    };
    dispatcher.firstSelected = first;
}

// The braces fill each item by position: icon sprite, store id, name. The views are turned into
// strings, so the items own their text.
void FillBuiltInList(AppItemLoader& loader) {
    for (const CrossPromoSettings::BuiltInApp& app : CrossPromoSettings::BuiltInApps) {
        loader.items.push_back(
            {std::string(app.iconSprite), std::string(app.storeId), std::string(app.name)});
    }
}
}  // namespace

// Needs both pages in the table; if either is absent it returns after registering the icons, with
// no runner made and the button's click untouched.
void MoreAppsPage::Build(const PageTables::Built& pages, MainMenuScreens& menu, GameObject& moreButton) {
    MoreAppsIcons::Register();
    GameObject* pagePanel = pages.Panel(kPage);
    GameObject* simplePanel = pages.Panel(kPanel);
    if (!pagePanel || !simplePanel) return;

    // The handler lives on an object of its own that is always active, so it starts with the scene.
    GameObject* runner = GameObject::Create("MoreAppsHandler", menu.transform().parent());
    // The list is filled before the handler is added to the same object, so the built-in apps are
    // already there when the handler joins it.
    FillBuiltInList(runner->AddComponent<AppItemLoader>());
    auto& handler = runner->AddComponent<MoreAppsHandler>();
    handler.configFileUrl = MoreAppsHandler::ConfiguredUrl();
    handler.imageServerUrl = MoreAppsHandler::ConfiguredImages();
    handler._moreAppsBtn = &moreButton;
    handler._moreAppsPanel = pagePanel;
    auto& picks = runner->AddComponent<MorePanelController>();
    picks.MorePanel = simplePanel;

    BuildPage(*pagePanel, menu, handler, picks);
    BuildSimplePanel(*simplePanel, picks);

    const Handle<MoreAppsHandler> page(&handler);
    // moreButton must carry a UIButton, as the pointer is used unchecked. The assignment replaces
    // any click handler set earlier.
    moreButton.GetComponent<UIButton>()->onClick = [page](std::string_view) {
        Click();
        if (!page) return;
        page->ShowMoreApp();
        MainMenuScreens::currentScreen = MenuScreen::MoreAppFullScene;
    };
}

}  // namespace lanehop
