#include "content/ui/RunEndContent.h"

#include <initializer_list>
#include <string_view>

#include "content/ui/ContinuePage.h"
#include "content/ui/GameEndPage.h"
#include "menus/PanelAnim.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

namespace {
// The page leaves the named panels as they are when it shows.
void Ignores(const PageTables::Built& pages, std::string_view page,
             std::initializer_list<std::string_view> kept) {
    GameObject* panel = pages.Panel(page);
    PanelAnim* anim = panel ? panel->GetComponent<PanelAnim>() : nullptr;
    if (!anim) return;
    for (std::string_view name : kept) {
        GameObject* other = pages.Panel(name);
        if (PanelAnim* o = other ? other->GetComponent<PanelAnim>() : nullptr)
            anim->page.ignoring_panels.emplace_back(o);
    }
}
}  // namespace

// The HUD stays up under the offer, since its clock and the clock's test run there; the
// not-enough-coins page leaves the offer and its clock running under it.
void RunEndContent::Build(const PageTables::Built& pages, GameObject& /*hud*/, Vex_IngameUiControl& ui) {
    if (GameObject* offer = pages.Panel("ContinueScreen")) ContinuePage::Build(*offer, ui);
    if (GameObject* noCoins = pages.Panel("unSufficentCoinsGameOver")) ContinuePage::BuildNoCoins(*noCoins);
    if (GameObject* end = pages.Panel("GameEndMenu")) GameEndPage::Build(*end, ui);
    Ignores(pages, "ContinueScreen", {"hud"});
    Ignores(pages, "unSufficentCoinsGameOver", {"hud", "ContinueScreen"});
}

}  // namespace lanehop
