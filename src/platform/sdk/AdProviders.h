// AdProviders: the choice, made once at start-up, of what answers for both advertising networks:
// "none" (no network: nothing is ever ready) or "demo" (stand-ins that load after a moment and show
// placeholders, so every placement and reward can be seen without a network). Its one rule: a name
// it does not know changes nothing.
#pragma once

#include <array>
#include <string_view>

namespace lanehop {

class DemoAdNetworkA;
class DemoAdNetworkB;

class AdProviders {
public:
    static constexpr std::string_view kNone = "none";
    static constexpr std::string_view kDemo = "demo";
    static constexpr std::array<std::string_view, 2> kNames = {kNone, kDemo};

    static bool IsKnown(std::string_view name);
    // Installs the named providers, fresh; false (and nothing changed) for an unknown name.
    static bool Use(std::string_view name);
    // The demo providers, for tuning and tests; they answer only while "demo" is in use.
    static DemoAdNetworkA& DemoA();
    static DemoAdNetworkB& DemoB();
};

}  // namespace lanehop
