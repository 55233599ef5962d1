/*
 * Reads local time from the system unless another clock is installed.
 */
#include "platform/sdk/WallClock.h"

#include <ctime>

namespace lanehop {

namespace {
class SystemClock final : public WallClock {
public:
    std::chrono::local_seconds LocalNow() const override {
        using namespace std::chrono;
        const std::time_t now = system_clock::to_time_t(system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
        const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
        return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    }
};
}  // namespace

WallClock::~WallClock() = default;

WallClock& WallClock::Current() {
    static SystemClock system;
    return installed_ ? *installed_ : system;
}

void WallClock::Install(WallClock* clock) {
    // Only the pointer is kept, so the clock must outlive its installation.
    installed_ = clock;
}

}  // namespace lanehop
