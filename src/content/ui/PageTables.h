// PageTables: the pages each scene's code asks for by name, and the builder of a scene's UI root:
// one page switcher and, per page, a panel (a full-window rect with its clips and its page record)
// that the scene's builders then fill. Panels start hidden; the switcher shows the default pages.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/PanelClips.h"

namespace lanehop {

class GameObject;
class UIAssistant;

class PageTables {
public:
    // Panels are top-level rects, so these orders stack them: menus and the HUD at the bottom,
    // pages over them, dialogs over everything.
    static constexpr int kBaseLayer = 0;
    static constexpr int kPageLayer = 10;
    static constexpr int kDialogLayer = 20;

    struct Entry {
        std::string_view name;
        PanelClips::Style style = PanelClips::Style::Fade;
        int layer = kPageLayer;
        bool defaultPage = false;
        bool hideAtOnce = false;                  // no hide clip: the panel goes in the frame it is hidden
        std::vector<std::string_view> ignores{};  // pages whose panels stay as they are under this one
    };

    static const std::vector<Entry>& GameScene();
    static const std::vector<Entry>& ChapterMap();
    static const std::vector<Entry>& DressingRoom();

    struct Built {
        GameObject* root = nullptr;
        UIAssistant* assistant = nullptr;
        std::map<std::string, GameObject*, std::less<>> panels;

        // The panel of a page of the table; nullptr for a name the table does not list.
        GameObject* Panel(std::string_view page) const;
    };

    // The UI root (named rootName) with its switcher and the table's panels, in table order.
    static Built Build(const std::vector<Entry>& table, std::string rootName = "UI");
};

}  // namespace lanehop
