// WallClock: the device's calendar clock, the local date and time the player sees. Game time never
// comes from here; only what depends on the real date does (the ads' start date). Its one rule: tests
// and other builds install their own clock; nothing else reads the system's.
#pragma once

#include <chrono>

namespace lanehop {

class WallClock {
public:
    virtual ~WallClock();

    // The installed clock, else the system's.
    static WallClock& Current();
    // nullptr puts the system's clock back.
    static void Install(WallClock* clock);

    // The local date and time, to the second, as the device shows it.
    virtual std::chrono::local_seconds LocalNow() const = 0;

private:
    static inline WallClock* installed_ = nullptr;
};

}  // namespace lanehop
