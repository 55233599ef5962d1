/*
 * Keeps one flat list of panels and one of pages, and switches pages by walking the panels and
 * testing each against the chosen page's lists. Start fills both lists, so a lookup by name finds
 * only scene-set pages before then. The show overloads all end in the one that takes a Page.
 */
#include "menus/UIAssistant.h"

#include <algorithm>

#include "menus/PanelAnim.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

namespace {
bool Lists(const std::vector<Handle<PanelAnim>>& list, const PanelAnim& panel) {
    return std::any_of(list.begin(), list.end(), [&](const Handle<PanelAnim>& h) { return h == &panel; });
}
}  // namespace

void UIAssistant::Awake() {
    main = this;
}

void UIAssistant::OnDestroy() {
    // Another instance may have taken main over in its own Awake; that one must stay.
    if (main == this) main = nullptr;
}

void UIAssistant::Start() {
    std::vector<PanelAnim*> found;
    gameObject().GetComponentsInChildren<PanelAnim>(found, true);
    for (PanelAnim* panel : found) panels.emplace_back(panel);
    for (const Handle<PanelAnim>& h : panels) {
        if (PanelAnim* panel = h.get()) pages.push_back(panel->page);
    }
    // Each call also hides panels its page does not list, so with several defaults a later one can
    // hide an earlier one's panels.
    for (const Page& page : GetDefaultPage()) ShowPage(page, false);
}

std::vector<Page> UIAssistant::GetDefaultPage() const {
    std::vector<Page> defaults;
    for (const Page& page : pages) {
        if (page.default_page) defaults.push_back(page);
    }
    return defaults;
}

// The first page with the name wins. The pointer goes into pages, so it is good only until that
// vector changes.
const Page* UIAssistant::Find(std::string_view pageName) const {
    const auto it =
        std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == pageName; });
    return it == pages.end() ? nullptr : &*it;
}

void UIAssistant::ShowPage(std::string_view pageName) {
    ShowPage(pageName, false);
}

void UIAssistant::ShowPage(std::string_view pageName, bool immediate) {
    if (const Page* page = Find(pageName)) ShowPage(*page, immediate);
}

// A switcher going with its scene switches nothing: its panels are going too.
void UIAssistant::ShowPage(const Page& page, bool immediate) {
    if (IsDestroying()) return;
    for (const Handle<PanelAnim>& h : panels) {
        PanelAnim* panel = h.get();
        if (!panel || panel->IsDestroying()) continue;
        // Being listed wins: a panel in both lists is shown, and freez only keeps a panel from
        // being hidden here.
        if (Lists(page.panels, *panel)) {
            panel->SetVisible(true, immediate);
        } else if (!Lists(page.ignoring_panels, *panel) && !panel->freez) {
            panel->SetVisible(false, immediate);
        }
    }
}

void UIAssistant::HidePage(std::string_view pageName) {
    const Page* page = Find(pageName);
    if (!page || IsDestroying()) return;
    for (const Handle<PanelAnim>& h : panels) {
        PanelAnim* panel = h.get();
        // Neither freez nor ignoring_panels is consulted here: every live panel the page lists is
        // hidden.
        if (panel && !panel->IsDestroying() && Lists(page->panels, *panel)) panel->SetVisible(false, false);
    }
}

}  // namespace lanehop
