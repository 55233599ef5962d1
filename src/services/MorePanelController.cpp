#include "services/MorePanelController.h"

#include <charconv>

#include "menus/LegacyPanels.h"
#include "menus/StoreLinks.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/UrlOpener.h"
#include "services/CrossPromoSettings.h"

namespace lanehop {

void MorePanelController::OpenMorePanel() {
    LegacyPanels::Show(MorePanel);
}

void MorePanelController::closeMorePanel() {
    LegacyPanels::Hide(MorePanel);
}

// The whole text must be the number: "3" opens the third app, "3x", " 3", "" and "9" nothing.
void MorePanelController::clickPanelContent(std::string_view name) {
    int number = 0;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), number);
    if (read.ec != std::errc() || read.ptr != name.data() + name.size()) {
        Debug::Log("More apps: the panel's button \"" + std::string(name.substr(0, 40)) +
                   "\" is not a number");
        return;
    }
    const auto& apps = CrossPromoSettings::PanelApps;
    if (number < 1 || number > static_cast<int>(apps.size())) return;
    openMarket(apps[static_cast<std::size_t>(number - 1)]);
}

// A desktop has no store app: the store page opens in the browser, from a plain package name only.
void MorePanelController::openMarket(std::string_view package) {
    link = StoreLinks::DetailsLink(package);
    if (link.empty()) {
        Debug::Log("More apps: no store page for a package that is not a plain name");
        return;
    }
    UrlOpener::Open(link);
}

}  // namespace lanehop
