// MoreAppsDescriptor: the cross-promotion list as its JSON descriptor gives it:
//
//   {"Version": 3, "games": [{"name": "Title", "pkg": "com.example.app", "icon": "title01"}, ...]}
//
// "Version" is an integer within the range of an int (a float, a text or a larger number is refused),
// "games" an array of objects, each with the texts "name", "pkg" and "icon". Other keys, at any level,
// are ignored. An empty "games" is a valid descriptor of no apps. Parse checks only the shape: whether
// an icon name is usable as a file name (IconFileName) and a package identifier as a store link is
// for the page to decide per entry.
//
// The text is read only up to kMaxTextBytes (the download's own cap) and kMaxDepth levels of nesting,
// counting every object and array, the outer object included: a descriptor needs 3, and the rest
// leaves room for extra data without letting a hostile text make the parser dig deep. Both limits are
// checked before the text is parsed, in one pass over it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AppItem.h"

namespace lanehop {

class MoreAppsDescriptor {
public:
    int Version = 0;
    int AppsCount = 0;           // number of entries of "games"; equals Items.size() when parsed
    std::vector<AppItem> Items;  // one per entry, in order

    static constexpr std::size_t kMaxTextBytes = 256 * 1024;
    static constexpr int kMaxDepth = 16;

    // The descriptor that `text` holds, or nothing when the text is not one; then *error (if given)
    // says in one sentence what was wrong. Never throws, whatever the bytes.
    static std::optional<MoreAppsDescriptor> Parse(std::string_view text, std::string* error = nullptr);

    // Descriptor text that Parse reads back to an equal descriptor (Items' texts are UTF-8; a byte
    // that is not is written as U+FFFD). AppsCount is not written: Parse counts the entries.
    std::string ToJson() const;

    bool operator==(const MoreAppsDescriptor&) const = default;
};

}  // namespace lanehop
