/*
 * Keeps reminders as lines of text under one preference key and reads them back from there.
 * Schedule appends a line, Pending walks the lines and drops those that Parse refuses, and
 * CancelAll empties the text. Ids come from a counter under a key of its own, so cancelling does
 * not restart the numbering.
 */
#include "menus/LocalNotifications.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/sdk/WallClock.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
// Schedule joins with this character and Split cuts at it, so lines already stored stop parsing if
// it changes.
constexpr char kField = '\t';

// Texts are kept one notification a line, fields split by tabs, so neither may hold one.
std::string OneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c == kField || c == '\n' || c == '\r') c = ' ';
    }
    return s;
}

std::string LocalTime(std::chrono::local_seconds t) {
    using namespace std::chrono;
    // Flooring to the day leaves a remainder from 0 up to 24 hours, which becomes the time of day.
    const local_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        // A tab at the very end still yields an empty last field, so a notification with an empty
        // message keeps its five fields.
        const std::size_t end = line.find(kField, at);
        fields.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return fields;
        at = end + 1;
    }
}

template <class Int>
bool ReadInt(std::string_view text, Int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be consumed: "12x" stops at the x and is refused, as are an empty field
    // and a number too large for Int.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// id, first showing, repeat, title, message; a line that does not read so is left out.
bool Parse(std::string_view line, LocalNotifications::Notification& n) {
    const std::vector<std::string_view> f = Split(line);
    // On false, n may already hold the id, so the caller has to discard it.
    if (f.size() != 5 || !ReadInt(f[0], n.id) || !ReadInt(f[2], n.repeatEvery)) return false;
    n.firstAt = f[1];
    n.title = f[3];
    n.message = f[4];
    return true;
}
}  // namespace

int LocalNotifications::NewId() {
    // The default of 0 makes the first id 1.
    const int id = PrefsStore::GetInt(LastIdKey, 0) + 1;
    PrefsStore::SetInt(LastIdKey, id);
    return id;
}

void LocalNotifications::CancelAll() {
    if (PrefsStore::GetString(PendingKey).empty()) return;
    PrefsStore::SetString(PendingKey, "");
    Debug::Log("Notifications: every pending one cancelled");
}

void LocalNotifications::Schedule(int id, std::string_view title, std::string_view message,
                                  std::int64_t delay, std::int64_t repeatEvery) {
    const std::string firstAt = LocalTime(WallClock::Current().LocalNow() + std::chrono::seconds(delay));
    std::string line = std::to_string(id);
    line.append(1, kField).append(firstAt);
    line.append(1, kField).append(std::to_string(repeatEvery));
    line.append(1, kField).append(OneLine(title));
    line.append(1, kField).append(OneLine(message));
    std::string pending = PrefsStore::GetString(PendingKey);
    // The line break goes between entries, not after the last one.
    if (!pending.empty()) pending.push_back('\n');
    PrefsStore::SetString(PendingKey, pending + line);
    Debug::Log("Notification " + std::to_string(id) + " scheduled for " + firstAt + ", then every " +
               std::to_string(repeatEvery) + " s: " + OneLine(title) + " - " + OneLine(message));
}

std::vector<LocalNotifications::Notification> LocalNotifications::Pending() {
    std::vector<Notification> list;
    const std::string pending = PrefsStore::GetString(PendingKey);
    std::string_view rest = pending;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        Notification n;
        // For the last line end is npos, and substr then takes all that remains.
        if (Parse(rest.substr(0, end), n)) list.push_back(std::move(n));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return list;
}

}  // namespace lanehop
