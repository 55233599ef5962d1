#include "services/MoreAppsDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace lanehop {

namespace {

using Json = nlohmann::json;

// Whether objects and arrays in `text` nest more than `limit` deep. Brackets inside strings do not
// count; the scan stops at the first level past the limit, so it costs one pass at most. Up to where
// the parser would stop, it sees the strings exactly as the parser does, so the parser never goes
// deeper than this scan allowed.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            depth = std::max(depth - 1, 0);
        }
    }
    return false;
}

// The parser's own message without its identifier and without the text that it read last (which can
// be as long as the descriptor).
std::string ParserReason(const Json::exception& e) {
    constexpr std::size_t kMaxReasonBytes = 200;
    std::string reason = e.what();
    if (const auto end = reason.find("] ");
        reason.starts_with("[json.exception.") && end != std::string::npos)
        reason.erase(0, end + 2);
    if (const auto lastRead = reason.find("; last read: "); lastRead != std::string::npos)
        reason.erase(lastRead);
    if (reason.size() > kMaxReasonBytes) reason = reason.substr(0, kMaxReasonBytes) + "...";
    return reason;
}

std::optional<Json> ParseJson(std::string_view text, std::string& why) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        why = "The descriptor is not valid JSON: " + ParserReason(e) + ".";
    } catch (const std::exception& e) {
        why = std::string("The descriptor could not be read: ") + e.what() + ".";
    }
    return std::nullopt;
}

const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool ReadVersion(const Json& root, int& version, std::string& why) {
    const Json* value = Member(root, "Version");
    if (value == nullptr) {
        why = "The descriptor has no \"Version\".";
        return false;
    }
    if (!value->is_number_integer()) {
        why = "\"Version\" is not an integer.";
        return false;
    }
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    const bool inRange = value->is_number_unsigned()
                             ? value->get<std::uint64_t>() <= std::uint64_t(kMax)
                             : value->get<std::int64_t>() >= kMin && value->get<std::int64_t>() <= kMax;
    if (!inRange) {
        why = "\"Version\" " + value->dump() + " is outside the range of an int.";
        return false;
    }
    version = value->get<int>();
    return true;
}

std::string EntryName(std::size_t index) {
    return "\"games\"[" + std::to_string(index) + "]";
}

bool ReadText(const Json& entry, std::size_t index, const char* key, std::string& text, std::string& why) {
    const Json* value = Member(entry, key);
    if (value == nullptr) {
        why = EntryName(index) + " has no \"" + key + "\".";
        return false;
    }
    if (!value->is_string()) {
        why = EntryName(index) + ".\"" + key + "\" is not a string.";
        return false;
    }
    text = value->get_ref<const std::string&>();
    return true;
}

bool ReadItem(const Json& entry, std::size_t index, AppItem& item, std::string& why) {
    if (!entry.is_object()) {
        why = EntryName(index) + " is not an object.";
        return false;
    }
    return ReadText(entry, index, "name", item.AppTitle, why) &&
           ReadText(entry, index, "pkg", item.Id, why) && ReadText(entry, index, "icon", item.IconUrl, why);
}

bool ReadGames(const Json& root, std::vector<AppItem>& items, std::string& why) {
    const Json* games = Member(root, "games");
    if (games == nullptr) {
        why = "The descriptor has no \"games\".";
        return false;
    }
    if (!games->is_array()) {
        why = "\"games\" is not an array.";
        return false;
    }
    items.resize(games->size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ReadItem((*games)[i], i, items[i], why)) return false;
    }
    return true;
}

std::optional<MoreAppsDescriptor> Read(std::string_view text, std::string& why) {
    if (text.size() > MoreAppsDescriptor::kMaxTextBytes) {
        why = "The descriptor is " + std::to_string(text.size()) + " bytes long, more than the " +
              std::to_string(MoreAppsDescriptor::kMaxTextBytes) + " allowed.";
        return std::nullopt;
    }
    if (NestsDeeperThan(text, MoreAppsDescriptor::kMaxDepth)) {
        why = "The descriptor nests objects and arrays more than " +
              std::to_string(MoreAppsDescriptor::kMaxDepth) + " levels deep.";
        return std::nullopt;
    }
    // The parser would take a NUL byte for the end of the text and ignore what follows; in JSON it
    // can stand nowhere, not even inside a string.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        why = "The descriptor is not valid JSON: it holds a NUL byte at byte " + std::to_string(nul) + ".";
        return std::nullopt;
    }
    const std::optional<Json> root = ParseJson(text, why);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        why = "The descriptor is not a JSON object.";
        return std::nullopt;
    }
    MoreAppsDescriptor descriptor;
    if (!ReadVersion(*root, descriptor.Version, why) || !ReadGames(*root, descriptor.Items, why))
        return std::nullopt;
    descriptor.AppsCount = static_cast<int>(descriptor.Items.size());
    return descriptor;
}

}  // namespace

std::optional<MoreAppsDescriptor> MoreAppsDescriptor::Parse(std::string_view text, std::string* error) {
    std::string why;
    std::optional<MoreAppsDescriptor> descriptor;
    try {
        descriptor = Read(text, why);
    } catch (const std::exception& e) {  // only memory running out is left to throw
        why = std::string("The descriptor could not be read: ") + e.what() + ".";
    }
    if (!descriptor && error != nullptr) *error = std::move(why);
    return descriptor;
}

std::string MoreAppsDescriptor::ToJson() const {
    nlohmann::ordered_json games = nlohmann::ordered_json::array();
    for (const AppItem& item : Items)
        games.push_back({{"name", item.AppTitle}, {"pkg", item.Id}, {"icon", item.IconUrl}});
    const nlohmann::ordered_json root = {{"Version", Version}, {"games", std::move(games)}};
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace lanehop
