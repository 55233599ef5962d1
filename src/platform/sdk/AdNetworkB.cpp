/*
 * Supplies the fallback provider, the error names and the liveness token of listeners. A failing
 * load or show posts to AdDispatcher with the listener's weak token and raw pointer; when the call
 * runs, the token decides whether the pointer may still be used.
 */
#include "platform/sdk/AdNetworkB.h"

#include <string>

#include "platform/sdk/AdDispatcher.h"

namespace lanehop {

namespace {
constexpr std::string_view kNoNetwork = "no advertising network on this platform";

// No network on this platform: start-up never completes, loads and shows fail.
class AbsentNetwork final : public AdNetworkB {
public:
    void SetMetaData(std::string_view, std::string_view, std::string_view) override {}
    void Initialize(std::string_view, bool, InitListener&) override {}
    void Load(std::string_view placementId, LoadListener& listener) override {
        // The identifier is copied into a string because the caller's view may be gone by the
        // later frame. The listener is held by plain pointer, so the expired() test must come
        // before it is touched.
        AdDispatcher::Post([id = std::string(placementId), alive = listener.lifetime(), l = &listener] {
            if (!alive.expired()) l->OnAdFailedToLoad(id, LoadError::NotInitialized, kNoNetwork);
        });
    }
    void Show(std::string_view placementId, ShowListener& listener) override {
        AdDispatcher::Post([id = std::string(placementId), alive = listener.lifetime(), l = &listener] {
            if (!alive.expired()) l->OnShowFailure(id, ShowError::NotInitialized, kNoNetwork);
        });
    }
};
}  // namespace

// The listener holds the only lasting owner of this token, so destroying the listener expires each
// weak copy. The value 0 is never read; only the ownership matters.
AdNetworkB::Listener::Listener() : alive_(std::make_shared<const int>(0)) {}
AdNetworkB::Listener::~Listener() = default;
AdNetworkB::~AdNetworkB() = default;

std::string_view AdNetworkB::NameOf(InitError error) {
    switch (error) {
        case InitError::Internal:
            return "Internal";
        case InitError::InvalidArgument:
            return "InvalidArgument";
    }
    // Reached only by a value outside the enumerators, since each of them returns above. An
    // enumerator added without a case would be named Unknown as well.
    return "Unknown";
}

std::string_view AdNetworkB::NameOf(LoadError error) {
    switch (error) {
        case LoadError::NotInitialized:
            return "NotInitialized";
        case LoadError::Internal:
            return "Internal";
        case LoadError::NoFill:
            return "NoFill";
        case LoadError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

std::string_view AdNetworkB::NameOf(ShowError error) {
    switch (error) {
        case ShowError::NotInitialized:
            return "NotInitialized";
        case ShowError::NotReady:
            return "NotReady";
        case ShowError::AlreadyShowing:
            return "AlreadyShowing";
        case ShowError::Internal:
            return "Internal";
    }
    return "Unknown";
}

AdNetworkB& AdNetworkB::Provider() {
    static AbsentNetwork absent;
    // The fallback is a static local, so references to it stay valid when another provider is
    // installed later.
    return installed_ ? *installed_ : absent;
}

void AdNetworkB::Install(AdNetworkB* provider) {
    installed_ = provider;
}

}  // namespace lanehop
