// MoreAppsHandler: the cross-promotion page. It fills the kit's list widget from the built-in list,
// then from the descriptor cached in the data folder ("adsMore.json", with one icon file per app), and
// looks once a process (not on the day the cache was last written) for a new descriptor on the
// configured server; a new "Version" replaces the cache and every icon.
//
// Whatever a server sends, the page stays as it was unless a whole, well-formed descriptor came:
// bad text, wrong types, deep nesting, a too large body, icon names that are not plain file names,
// icons that are not PNG or JPEG or too large, and servers that hang, trickle or loop each end with
// one log line, within the download limits. Store links are built only from plain package names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpRequest.h"
#include "services/MoreAppsDescriptor.h"

namespace lanehop {

class Texture;
class UIAppList;
struct HttpResult;

class MoreAppsHandler : public Component {
public:
    static inline MoreAppsHandler* Instance = nullptr;
    static inline bool _updatesChecked = false;  // a descriptor download was started in this process

    bool logOn = false;  // progress lines in the log (failures are always logged)
    Handle<GameObject> _moreAppsBtn;
    Handle<GameObject> _moreAppsPanel;
    Handle<GameObject> _moreAppsPanel1;  // optional
    Handle<UIAppList> list;              // the kit's list widget
    std::string configFileUrl;           // the descriptor's address; empty: built-in list only
    std::string imageServerUrl;          // icons are fetched from here + the icon name
    std::optional<MoreAppsDescriptor> _currentDesc;
    std::string link;  // the last store link opened
    HttpLimits descriptorLimits = HttpLimits::Descriptor();
    HttpLimits iconLimits = HttpLimits::Icon();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowMoreApp();
    void HideMoreApp();
    void checkForUpdates();

    // A list refresh or a descriptor download is under way (tests wait for it to settle).
    bool busy() const { return refreshing_ || downloading_; }
    // "image/" beside the descriptor: http://host/games/list.json gives http://host/games/image/.
    static std::string ImagesBeside(std::string_view descriptorUrl);

    // The addresses the page is placed with: the command line's list address wins over the saved
    // setting; the image server is the saved setting, else "image/" beside the list.
    static inline std::string commandLineUrl;
    static std::string ConfiguredUrl();
    static std::string ConfiguredImages();

private:
    struct Fetch;

    void AddBuiltInList();
    void LoadCache();
    void HandleDescriptor(const std::string& text);
    void ReplaceCache(const std::string& text, MoreAppsDescriptor descriptor);
    void RemoveSurplusIcons(const MoreAppsDescriptor& next);
    void StartRefresh(bool forced);
    Routine RefreshList(bool forced);
    Routine DownloadIcon(std::string iconName, std::shared_ptr<bool> ok);
    bool IsListable(const AppItem& app) const;
    bool AddApp(const AppItem& app, bool& cleared);
    void ShowButtonIfItems();
    void CheckDate();
    void OpenStore(std::string_view packageId);
    std::shared_ptr<Fetch> Get(const std::string& url, const HttpLimits& limits);
    void Progress(const std::string& line) const;

    bool refreshing_ = false;
    bool downloading_ = false;
    RoutineId refresh_ = 0;
};

}  // namespace lanehop
