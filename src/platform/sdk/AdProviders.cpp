#include "platform/sdk/AdProviders.h"

#include <algorithm>

#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/AdNetworkB.h"
#include "platform/sdk/DemoAdNetworkA.h"
#include "platform/sdk/DemoAdNetworkB.h"

namespace lanehop {

bool AdProviders::IsKnown(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool AdProviders::Use(std::string_view name) {
    if (!IsKnown(name)) return false;
    if (name == kDemo) {
        DemoA().Reset();
        DemoB().Reset();
        AdNetworkA::Install(&DemoA());
        AdNetworkB::Install(&DemoB());
    } else {
        AdNetworkA::Install(nullptr);
        AdNetworkB::Install(nullptr);
    }
    return true;
}

// Never destroyed: results still on their way may reach them after the choice changed.
DemoAdNetworkA& AdProviders::DemoA() {
    static DemoAdNetworkA demo;
    return demo;
}

DemoAdNetworkB& AdProviders::DemoB() {
    static DemoAdNetworkB demo;
    return demo;
}

}  // namespace lanehop
