// UIAssistant: the page switcher of a scene. At start it gathers every PanelAnim below it, hidden ones
// too, learns the pages from their records and shows the default pages; after that the scene's code
// switches pages by name. A name that matches no page changes nothing.
#pragma once

#include <string_view>
#include <vector>

#include "menus/Page.h"
#include "platform/engine/Component.h"

namespace lanehop {

class PanelAnim;

class UIAssistant : public Component {
public:
    static inline UIAssistant* main = nullptr;

    // Scene data; start-up appends what it finds.
    std::vector<Handle<PanelAnim>> panels;
    std::vector<Page> pages;

    void ShowPage(std::string_view pageName);
    void ShowPage(std::string_view pageName, bool immediate);
    void ShowPage(const Page& page, bool immediate);
    void HidePage(std::string_view pageName);
    std::vector<Page> GetDefaultPage() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const Page* Find(std::string_view pageName) const;
};

}  // namespace lanehop
