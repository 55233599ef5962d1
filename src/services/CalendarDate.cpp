/*
 * Converts between the game's date text and local time without consulting the locale. Parse takes
 * the text apart with ReadField, which shortens the view after each number, so the fields must be
 * read in written order. Format pads what it writes, and Parse accepts that form again for
 * four-digit years.
 */
#include "services/CalendarDate.h"

#include <charconv>
#include <cstdio>

#include "platform/sdk/WallClock.h"

namespace lanehop {

namespace {
// Reads one number of the date and the separator after it ('\0': the text must end there).
bool ReadField(std::string_view& text, int minDigits, int maxDigits, char separator, int& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(begin, end, value);
    const auto digits = read.ptr - begin;
    // An empty text already fails in from_chars, so begin is not read then. The sign test is
    // needed because from_chars accepts a minus, which would also count as a digit.
    if (read.ec != std::errc() || digits < minDigits || digits > maxDigits || *begin == '-' || *begin == '+')
        return false;
    text.remove_prefix(static_cast<std::size_t>(digits));
    if (separator == '\0') return text.empty();
    if (text.empty() || text.front() != separator) return false;
    text.remove_prefix(1);
    return true;
}
}  // namespace

std::optional<std::chrono::local_seconds> CalendarDate::Parse(std::string_view text) {
    using namespace std::chrono;
    int month = 0, day = 0, y = 0, hour = 0, minute = 0, second = 0;
    if (!ReadField(text, 1, 2, '/', month) || !ReadField(text, 1, 2, '/', day) ||
        !ReadField(text, 4, 4, ' ', y) || !ReadField(text, 1, 2, ':', hour) ||
        !ReadField(text, 1, 2, ':', minute) || !ReadField(text, 1, 2, '\0', second))
        return std::nullopt;
    const year_month_day date{year{y}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The ranges are checked only here: 02/30 has the right shape but is no calendar day, and hour
    // 24 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::string CalendarDate::Format(std::chrono::local_seconds time) {
    using namespace std::chrono;
    // floor, unlike a plain cast, also gives the right day for times before 1970, so the time of
    // day is never negative.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::chrono::local_days CalendarDate::Today() {
    return std::chrono::floor<std::chrono::days>(WallClock::Current().LocalNow());
}

}  // namespace lanehop
