/*
 * Puts together a full-window dialog from a fade, a backdrop, a text and two components, and hands
 * it back inactive. The loadingText component sits on the panel while the label it changes is on a
 * child, and the page record carries the panel's own name and animation.
 */
#include "content/ui/LoadingPanel.h"

#include "content/ui/MenuWidgets.h"
#include "content/ui/PageTables.h"
#include "content/ui/PanelClips.h"
#include "menus/LoadingMenu.h"
#include "menus/PanelAnim.h"
#include "menus/loadingText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;
const Color kBackdrop = Colors::FromHex(0x0B0E18);
}  // namespace

GameObject& LoadingPanel::Build(GameObject& uiRoot, const char* name) {
    GameObject* panel = GameObject::Create(name, &uiRoot.transform());
    auto& rect = panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.sortingOrder = PageTables::kDialogLayer;
    PanelAnim& anim = PanelClips::Attach(*panel, PanelClips::Style::Fade);
    anim.page.name = name;
    anim.page.panels.emplace_back(&anim);
    // Takes presses over the whole window, so the menu underneath cannot be used while the load
    // runs.
    W::Plate(rect, kBackdrop, 0).raycastTarget = true;
    // Left-aligned, so the word stays put while its dots come and go.
    UIRect& text = W::Node(*panel, "LoadingText", Anchor::Center, {70, 0}, {560, 160});
    auto& words = panel->AddComponent<loadingText>();
    words.loading = &W::Text(text, "Loading", 100, TextAlign::Left, 6);
    words.TextArray = {"Loading", "Loading.", "Loading..", "Loading..."};
    panel->AddComponent<LoadingMenu>();
    panel->SetActive(false);
    return *panel;
}

}  // namespace lanehop
