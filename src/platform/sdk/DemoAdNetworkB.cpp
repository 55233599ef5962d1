#include "platform/sdk/DemoAdNetworkB.h"

#include <memory>
#include <utility>

#include "platform/sdk/AdDispatcher.h"

namespace lanehop {

namespace {
// Calls the listener only if it still exists.
template <class L, class F>
std::function<void()> ToListener(L& listener, F f) {
    return [alive = listener.lifetime(), l = &listener, f = std::move(f)] {
        if (!alive.expired()) f(*l);
    };
}

std::string Key(std::string_view category, std::string_view key) {
    return std::string(category).append(".").append(key);
}
}  // namespace

std::string DemoAdNetworkB::MetaData(std::string_view category, std::string_view key) const {
    const auto found = metaData_.find(Key(category, key));
    return found == metaData_.end() ? std::string() : found->second;
}

bool DemoAdNetworkB::IsLoaded(std::string_view placementId) const {
    return loaded_.find(placementId) != loaded_.end();
}

void DemoAdNetworkB::Reset() {
    loadDelay = kLoadDelay;
    countdown = DemoAdOverlay::kCountdownSeconds;
    metaData_.clear();
    loaded_.clear();
}

void DemoAdNetworkB::SetMetaData(std::string_view category, std::string_view key, std::string_view value) {
    metaData_[Key(category, key)] = std::string(value);
}

void DemoAdNetworkB::Initialize(std::string_view, bool, InitListener& listener) {
    AdDispatcher::Post(ToListener(listener, [](InitListener& l) { l.OnInitializationComplete(); }));
}

// The placement loads whether or not anybody is still listening.
void DemoAdNetworkB::Load(std::string_view placementId, LoadListener& listener) {
    std::string id(placementId);
    auto tell = ToListener(listener, [id](LoadListener& l) { l.OnAdLoaded(id); });
    AdDispatcher::Post(
        [this, id, tell = std::move(tell)] {
            loaded_.insert(id);
            tell();
        },
        loadDelay);
}

void DemoAdNetworkB::Show(std::string_view placementId, ShowListener& listener) {
    std::string id(placementId);
    if (!IsLoaded(id)) {
        AdDispatcher::Post(ToListener(listener, [id](ShowListener& l) {
            l.OnShowFailure(id, ShowError::NotReady, "the placement is not loaded");
        }));
        return;
    }
    loaded_.erase(id);
    AdDispatcher::Post(ToListener(listener, [id](ShowListener& l) { l.OnShowStart(id); }));
    // Closing is only offered once the countdown is over, so every show ends watched to the end.
    DemoAdOverlay::Open(
        "Video: " + id,
        {{},
         ToListener(listener, [id](ShowListener& l) { l.OnShowComplete(id, ShowCompletion::Completed); })},
        countdown);
}

}  // namespace lanehop
