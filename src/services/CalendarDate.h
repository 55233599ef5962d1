// CalendarDate: the date and time text the game stores and reads, "MM/DD/YYYY HH:MM:SS" (one-digit
// fields are read too), always month first whatever the device's language, so a stored date reads
// back the same on any machine.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop {

class CalendarDate {
public:
    // Nothing for any other text or an impossible date.
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
    static std::string Format(std::chrono::local_seconds time);
    // Today at midnight, by the installed wall clock.
    static std::chrono::local_days Today();
};

}  // namespace lanehop
