#include "services/MoreAppsHandler.h"

#include <algorithm>
#include <utility>

#include "core/PrefsKeys.h"
#include "menus/LegacyPanels.h"
#include "menus/StoreLinks.h"
#include "platform/engine/Debug.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpResult.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Texture.h"
#include "platform/sdk/CacheFolder.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/AppItemLoader.h"
#include "platform/ui/UIAppList.h"
#include "services/CalendarDate.h"
#include "services/CrossPromoSettings.h"
#include "services/IconFileName.h"

namespace lanehop {

namespace {
namespace Settings = CrossPromoSettings;

constexpr float kLoaderLifetime = 0.1f;  // seconds the built-in list's loader stays after it was read

std::string IconFile(std::string_view icon) {
    return std::string(icon).append(Settings::IconSuffix);
}

std::string OldIconFile(int index) {
    return std::string(Settings::OldIconPrefix).append(std::to_string(index)).append(Settings::IconSuffix);
}

void Warn(const std::string& line) {
    Debug::Log("More apps: " + line);
}

// Names and messages from a server are shown as they are only when plain; anything else is cut.
std::string Shown(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 120)) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u < 0x20 || u == 0x7F ? '?' : c);
    }
    return text.size() > 120 ? out + "..." : out;
}
}  // namespace

struct MoreAppsHandler::Fetch {
    bool done = false;
    HttpResult result;
};

std::string MoreAppsHandler::ImagesBeside(std::string_view descriptorUrl) {
    const std::size_t slash = descriptorUrl.rfind('/');
    const std::size_t scheme = descriptorUrl.find("://");
    if (slash == std::string_view::npos || scheme == std::string_view::npos || slash < scheme + 3) return {};
    return std::string(descriptorUrl.substr(0, slash + 1)).append("image/");
}

std::string MoreAppsHandler::ConfiguredUrl() {
    return commandLineUrl.empty() ? PrefsStore::GetString(PrefsKeys::MoreAppsUrl) : commandLineUrl;
}

std::string MoreAppsHandler::ConfiguredImages() {
    const std::string images = PrefsStore::GetString(PrefsKeys::MoreAppsImages);
    return images.empty() ? ImagesBeside(ConfiguredUrl()) : images;
}

void MoreAppsHandler::Awake() {
    Instance = this;
}

void MoreAppsHandler::OnDestroy() {
    if (HttpClient* client = HttpClient::Current()) client->CancelOwner(this);
    if (Instance == this) Instance = nullptr;
}

// --- Start-up ---

void MoreAppsHandler::Start() {
    LegacyPanels::Hide(_moreAppsBtn);
    AddBuiltInList();
    if (CacheFolder::Exists(Settings::DescriptorFile)) {
        LoadCache();
        StartRefresh(false);
    } else {
        checkForUpdates();
    }
}

void MoreAppsHandler::AddBuiltInList() {
    auto* loader = GetComponent<AppItemLoader>();
    if (!loader) return;
    if (UIAppList* widget = list.get()) {
        for (const AppItemLoader::Item& item : loader->items) {
            const std::string id = item.storeId;
            widget->AddItem({.appName = item.name,
                             .sprite = nullptr,
                             .spriteName = item.iconSprite,
                             .btnAction = [this, id] { OpenStore(id); }});
        }
    }
    ShowButtonIfItems();
    Destroy(loader, kLoaderLifetime);
}

// A cached descriptor that cannot be read is removed, so the next start fetches a fresh one instead
// of failing on the same file for good; this start shows the built-in list only.
void MoreAppsHandler::LoadCache() {
    const auto text = CacheFolder::Read(Settings::DescriptorFile, MoreAppsDescriptor::kMaxTextBytes);
    std::string error = "the file could not be read";
    if (text) {
        _currentDesc = MoreAppsDescriptor::Parse(*text, &error);
        if (_currentDesc) return;
    }
    Warn("the cached list " + std::string(Settings::DescriptorFile) + " is not usable (" + error +
         "); it is removed and fetched again at the next start");
    CacheFolder::Remove(Settings::DescriptorFile);
}

// --- Descriptor download ---

void MoreAppsHandler::checkForUpdates() {
    _updatesChecked = true;
    if (configFileUrl.empty()) {
        Progress("no list address is set: only the built-in list is shown");
        return;
    }
    Progress("looking for a new list at " + Shown(configFileUrl));
    downloading_ = true;
    HttpClient* client = HttpClient::Current();
    if (!client) {
        Warn("there is no network here, the list is not fetched");
        downloading_ = false;
        return;
    }
    client->Get({configFileUrl, descriptorLimits, this}, [this](const HttpResult& result) {
        downloading_ = false;
        if (!result.ok()) {
            Warn("the list could not be fetched (" + std::string(HttpErrorName(result.error)) +
                 "): " + Shown(result.message));
            return;
        }
        HandleDescriptor(result.body);
    });
}

void MoreAppsHandler::HandleDescriptor(const std::string& text) {
    std::string error;
    std::optional<MoreAppsDescriptor> received = MoreAppsDescriptor::Parse(text, &error);
    if (!received) {
        Warn("the fetched list is not usable and is not kept: " + error);
        return;
    }
    if (!CacheFolder::Exists(Settings::DescriptorFile)) {
        ReplaceCache(text, std::move(*received));
        StartRefresh(false);
    } else if (!_currentDesc || received->Version != _currentDesc->Version) {
        RemoveSurplusIcons(*received);
        ReplaceCache(text, std::move(*received));
        StartRefresh(true);
    } else {
        Progress("the list on the server is version " + std::to_string(received->Version) +
                 ", the one kept: nothing changes");
    }
}

void MoreAppsHandler::ReplaceCache(const std::string& text, MoreAppsDescriptor descriptor) {
    Progress("keeping list version " + std::to_string(descriptor.Version) + " with " +
             std::to_string(descriptor.AppsCount) + " apps");
    if (CacheFolder::Write(Settings::DescriptorFile, text)) {
        PrefsStore::SetString(PrefsKeys::UpdateAdsMoreTime1,
                              CalendarDate::Format(std::chrono::local_seconds{CalendarDate::Today()}));
    }
    _currentDesc = std::move(descriptor);
}

// The index-named icons of the list's older naming past the new count, and the icons of apps the new
// list no longer has.
void MoreAppsHandler::RemoveSurplusIcons(const MoreAppsDescriptor& next) {
    const int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
    for (int i = next.AppsCount; i < oldCount; ++i) CacheFolder::Remove(OldIconFile(i));
    if (!_currentDesc) return;
    for (const AppItem& old : _currentDesc->Items) {
        const bool kept = std::any_of(next.Items.begin(), next.Items.end(),
                                      [&](const AppItem& app) { return app.IconUrl == old.IconUrl; });
        if (!kept && IconFileName::IsPlain(old.IconUrl)) CacheFolder::Remove(IconFile(old.IconUrl));
    }
}

// --- List refresh ---

void MoreAppsHandler::StartRefresh(bool forced) {
    if (refreshing_) StopCoroutine(refresh_);
    refreshing_ = true;
    refresh_ = StartCoroutine(RefreshList(forced));
}

Routine MoreAppsHandler::RefreshList(bool forced) {
    if (!_currentDesc) {
        Warn("there is no list to show");
        refreshing_ = false;
        co_return;
    }
    const MoreAppsDescriptor descriptor = *_currentDesc;
    bool cleared = false;
    for (const AppItem& app : descriptor.Items) {
        if (!IsListable(app)) continue;
        if (forced || !CacheFolder::Exists(IconFile(app.IconUrl))) {
            auto ok = std::make_shared<bool>(false);
            co_await DownloadIcon(app.IconUrl, ok);
            if (!*ok) continue;
        }
        AddApp(app, cleared);
    }
    ShowButtonIfItems();
    if (!forced && !_updatesChecked) CheckDate();
    refreshing_ = false;
}

// Names become file names and links: only plain ones are taken.
bool MoreAppsHandler::IsListable(const AppItem& app) const {
    if (!IconFileName::IsPlain(app.IconUrl)) {
        Warn("the app \"" + Shown(app.AppTitle) + "\" is left out: its icon name \"" + Shown(app.IconUrl) +
             "\" is not a plain file name");
        return false;
    }
    if (!StoreLinks::IsPlainIdentifier(app.Id)) {
        Warn("the app \"" + Shown(app.AppTitle) + "\" is left out: its package \"" + Shown(app.Id) +
             "\" is not a plain package name");
        return false;
    }
    return true;
}

bool MoreAppsHandler::AddApp(const AppItem& app, bool& cleared) {
    const std::string file = IconFile(app.IconUrl);
    const auto bytes = CacheFolder::Read(file, iconLimits.maxBytes);
    std::string error = "the file could not be read";
    std::shared_ptr<Texture> icon =
        bytes ? ImageFile::Decode(*bytes, &error, Settings::MaxIconSide) : nullptr;
    if (!icon) {
        Warn("the app \"" + Shown(app.AppTitle) + "\" is left out: its icon " + file + " is " + error);
        return false;
    }
    UIAppList* widget = list.get();
    if (!widget) return false;
    if (!cleared) {
        widget->Clear();
        cleared = true;
    }
    const std::string id = app.Id;
    widget->AddItem(
        {.appName = app.AppTitle, .sprite = std::move(icon), .spriteName = {}, .btnAction = [this, id] {
             OpenStore(id);
         }});
    return true;
}

void MoreAppsHandler::ShowButtonIfItems() {
    if (list && list->itemCount() > 0) LegacyPanels::Show(_moreAppsBtn);
}

// No new look on the day the cache was last written.
void MoreAppsHandler::CheckDate() {
    if (PrefsStore::HasKey(PrefsKeys::UpdateAdsMoreTime1)) {
        const auto stored = CalendarDate::Parse(PrefsStore::GetString(PrefsKeys::UpdateAdsMoreTime1));
        if (stored && *stored >= std::chrono::local_seconds{CalendarDate::Today()}) {
            _updatesChecked = true;
            return;
        }
    }
    checkForUpdates();
}

// --- Icons ---

std::shared_ptr<MoreAppsHandler::Fetch> MoreAppsHandler::Get(const std::string& url,
                                                             const HttpLimits& limits) {
    auto fetch = std::make_shared<Fetch>();
    HttpClient* client = HttpClient::Current();
    if (!client) {
        fetch->result.error = HttpError::Network;
        fetch->result.message = "there is no network here";
        fetch->done = true;
        return fetch;
    }
    client->Get({url, limits, this}, [fetch](const HttpResult& result) {
        fetch->result = result;
        fetch->done = true;
    });
    return fetch;
}

Routine MoreAppsHandler::DownloadIcon(std::string iconName, std::shared_ptr<bool> ok) {
    if (imageServerUrl.empty()) {
        Warn("no image server is set, so the icon " + iconName + " cannot be fetched");
        co_return;
    }
    const std::shared_ptr<Fetch> fetch = Get(imageServerUrl + iconName, iconLimits);
    // The wait holds a plain pointer: the frame's own shared pointer keeps the answer alive.
    const Fetch* answer = fetch.get();
    co_await WaitUntil{[answer] { return answer->done; }};
    if (!fetch->result.ok()) {
        Warn("the icon " + iconName + " could not be fetched (" +
             std::string(HttpErrorName(fetch->result.error)) + "): " + Shown(fetch->result.message));
        co_return;
    }
    std::string error;
    const std::shared_ptr<Texture> picture =
        ImageFile::Decode(fetch->result.body, &error, Settings::MaxIconSide);
    if (!picture) {
        Warn("the icon " + iconName + " is not used: " + error);
        co_return;
    }
    const std::string jpeg = ImageFile::EncodeJpeg(*picture);
    if (jpeg.empty() || !CacheFolder::Write(IconFile(iconName), jpeg)) {
        Warn("the icon " + iconName + " could not be kept");
        co_return;
    }
    Progress("icon " + iconName + " kept");
    *ok = true;
}

// --- Page and store ---

void MoreAppsHandler::ShowMoreApp() {
    LegacyPanels::Show(_moreAppsPanel);
    LegacyPanels::Show(_moreAppsPanel1);
}

void MoreAppsHandler::HideMoreApp() {
    LegacyPanels::Hide(_moreAppsPanel);
    LegacyPanels::Hide(_moreAppsPanel1);
}

void MoreAppsHandler::OpenStore(std::string_view packageId) {
    link = StoreLinks::DetailsLink(packageId);
    if (link.empty()) {
        Warn("no store page for a package that is not a plain name");
        return;
    }
    UrlOpener::Open(link);
}

void MoreAppsHandler::Progress(const std::string& line) const {
    if (logOn) Debug::Log("More apps: " + line);
}

}  // namespace lanehop
