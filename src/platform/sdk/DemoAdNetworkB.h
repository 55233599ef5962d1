// DemoAdNetworkB: a stand-in for network B that needs no network. Start-up completes on the next
// frame; a placement loads after a short delay of real time; showing a loaded placement puts up a
// DemoAdOverlay and reports the video completed when it is closed after its countdown; showing one
// that is not loaded fails. Its one rule: a placement shows once per load.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/sdk/AdNetworkB.h"
#include "platform/sdk/DemoAdOverlay.h"

namespace lanehop {

class DemoAdNetworkB final : public AdNetworkB {
public:
    static constexpr float kLoadDelay = 1.5f;
    float loadDelay = kLoadDelay;  // real seconds from a load to its result
    float countdown = DemoAdOverlay::kCountdownSeconds;

    // The value given for category.key, "" when none.
    std::string MetaData(std::string_view category, std::string_view key) const;
    bool IsLoaded(std::string_view placementId) const;
    // Back to a fresh start: the default timings, nothing loaded, no metadata.
    void Reset();

    void SetMetaData(std::string_view category, std::string_view key, std::string_view value) override;
    void Initialize(std::string_view gameId, bool testMode, InitListener& listener) override;
    void Load(std::string_view placementId, LoadListener& listener) override;
    void Show(std::string_view placementId, ShowListener& listener) override;

private:
    std::map<std::string, std::string, std::less<>> metaData_;
    std::set<std::string, std::less<>> loaded_;
};

}  // namespace lanehop
