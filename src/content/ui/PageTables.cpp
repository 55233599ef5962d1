/*
 * Lists the pages of three scenes and turns such a table into a UI root with one hidden panel per
 * row. Build makes the root and its UIAssistant, then calls MakePanel for each entry, which adds
 * the rect, the clips and the page record. A second pass links the pages that ignore others, since
 * it needs all the panels to exist. The tables are function-local statics, so each is built on
 * first use and then shared by reference.
 */
#include "content/ui/PageTables.h"

#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

namespace {
using Style = PanelClips::Style;
using Entry = PageTables::Entry;
constexpr int kBase = PageTables::kBaseLayer;
constexpr int kPage = PageTables::kPageLayer;
constexpr int kDialog = PageTables::kDialogLayer;

// The rect is added before the clips because PanelClips::Attach records the rect's state as the
// resting pose. The panel is switched off last, once its record is complete.
PanelAnim& MakePanel(GameObject& root, const Entry& entry) {
    GameObject* panel = GameObject::Create(std::string(entry.name), &root.transform());
    auto& rect = panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.sortingOrder = entry.layer;
    PanelAnim& anim = PanelClips::Attach(*panel, entry.style);
    // Clearing the hide name leaves this panel without a hide clip, whatever its style; the show
    // clip still plays.
    if (entry.hideAtOnce) anim.hide.clear();
    anim.page.name = std::string(entry.name);
    // A page made here owns exactly one panel, its own; ignored panels are added later by Build.
    anim.page.panels.emplace_back(&anim);
    anim.page.default_page = entry.defaultPage;
    panel->SetActive(false);
    return anim;
}
}  // namespace

// The pause page leaves the HUD up behind its dimmer and goes at once, so the run's swipes are the
// player's again in the frame it resumes.
const std::vector<Entry>& PageTables::GameScene() {
    // A row without .layer gets kPageLayer (10), so StorePanel lies over the HUD at 0 and under
    // the dialogs at 20.
    static const std::vector<Entry> table = {
        {.name = "MainPanel", .style = Style::Fade, .layer = kBase, .defaultPage = true},
        {.name = "Mission", .style = Style::Pop, .layer = kDialog},
        {.name = "StorePanel", .style = Style::Slide},
        {.name = "SettingPanel", .style = Style::Pop, .layer = kDialog},
        {.name = "Credits", .style = Style::Pop, .layer = kDialog},
        {.name = "PauseMenu", .style = Style::Fade, .hideAtOnce = true, .ignores = {"hud"}},
        {.name = "GameEndMenu", .style = Style::Fade},
        {.name = "hud", .style = Style::Fade, .layer = kBase},
        {.name = "PlayerSelect", .style = Style::Slide},
        {.name = "RewardedCoins", .style = Style::Pop, .layer = kDialog},
        {.name = "unSufficentCoinsGameOver", .style = Style::Pop, .layer = kDialog},
        {.name = "unSufficentCoinsStore", .style = Style::Pop, .layer = kDialog},
        {.name = "ContinueScreen", .style = Style::Pop, .layer = kDialog},
        {.name = "Exit", .style = Style::Pop, .layer = kDialog},
        {.name = "MoreApps", .style = Style::Pop, .layer = kDialog},
        {.name = "MorePanel", .style = Style::Pop, .layer = kDialog},
    };
    return table;
}

const std::vector<Entry>& PageTables::ChapterMap() {
    static const std::vector<Entry> table = {
        {.name = "VideoPanel", .style = Style::Pop, .layer = kDialog},
        {.name = "MainPanel", .style = Style::Fade, .layer = kBase, .defaultPage = true},
        {.name = "RewardedCoins", .style = Style::Pop, .layer = kDialog},
        {.name = "unSufficentCoinsStore", .style = Style::Pop, .layer = kDialog},
    };
    return table;
}

const std::vector<Entry>& PageTables::DressingRoom() {
    static const std::vector<Entry> table = {
        {.name = "Panel_Main", .style = Style::Fade, .layer = kBase, .defaultPage = true},
        {.name = "Panel_BuyPlayer", .style = Style::Pop, .layer = kDialog},
        {.name = "Panel_ClothesList", .style = Style::Slide},
        {.name = "Panel_NoEnoughCoin", .style = Style::Pop, .layer = kDialog},
    };
    return table;
}

GameObject* PageTables::Built::Panel(std::string_view page) const {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string.
    const auto it = panels.find(page);
    return it == panels.end() ? nullptr : it->second;
}

// The root carries no rect of its own: each panel is a top-level rect, stacked by its layer.
PageTables::Built PageTables::Build(const std::vector<Entry>& table, std::string rootName) {
    Built built;
    built.root = GameObject::Create(std::move(rootName));
    built.assistant = &built.root->AddComponent<UIAssistant>();
    std::vector<PanelAnim*> anims;
    for (const Entry& entry : table) {
        PanelAnim& anim = MakePanel(*built.root, entry);
        // emplace keeps the first panel when a name occurs twice, so names within one table must
        // be unique for Panel to reach each of them.
        built.panels.emplace(std::string(entry.name), &anim.gameObject());
        // Kept parallel to the table: anims[i] belongs to table[i], which the second loop relies
        // on.
        anims.push_back(&anim);
    }
    // A separate pass because a page may ignore one listed after it: PauseMenu names "hud", which
    // comes two rows later. A name with no panel is skipped.
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::string_view ignored : table[i].ignores) {
            if (GameObject* other = built.Panel(ignored)) {
                anims[i]->page.ignoring_panels.emplace_back(other->GetComponent<PanelAnim>());
            }
        }
    }
    return built;
}

}  // namespace lanehop
