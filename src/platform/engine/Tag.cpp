/*
 * Maps each distinct tag text to its position in a process-wide list that only grows, so a number
 * stays valid once given out.
 */
#include "platform/engine/Tag.h"

#include <deque>
#include <ostream>

namespace lanehop {

namespace {
// Stable addresses: str() hands out references. Number 0 is "Untagged".
std::deque<std::string>& Texts() {
    static std::deque<std::string> texts{std::string(Tag::kUntagged)};
    return texts;
}
}  // namespace

std::uint32_t Tag::Intern(std::string_view text) {
    std::deque<std::string>& texts = Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) return static_cast<std::uint32_t>(i);
    }
    // Appending to a deque moves no existing string, so references from Text() stay good.
    texts.emplace_back(text);
    return static_cast<std::uint32_t>(texts.size() - 1);
}

const std::string& Tag::Text(std::uint32_t id) {
    return Texts()[id];
}

std::ostream& operator<<(std::ostream& out, const Tag& t) {
    return out << t.str();
}

}  // namespace lanehop
