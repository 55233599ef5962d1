// Tag: the label an object carries for searches and contact rules ("Player", "Coin", "Untagged").
// A scene holds thousands of objects and a few dozen different tags, so each tag text is kept once
// for the process and an object holds only its number (4 bytes where a string takes 32). It reads
// as the text it names: compared with, searched in and converted to strings and string views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lanehop {

class Tag {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    Tag() = default;  // "Untagged"
    explicit Tag(std::string_view text) : id_(Intern(text)) {}

    Tag& operator=(std::string_view text) {
        id_ = Intern(text);
        return *this;
    }
    Tag& operator=(const char* text) { return *this = std::string_view(text); }
    Tag& operator=(const std::string& text) { return *this = std::string_view(text); }

    const std::string& str() const { return Text(id_); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }
    std::size_t find(std::string_view part, std::size_t from = 0) const { return str().find(part, from); }

    friend bool operator==(const Tag& a, const Tag& b) { return a.id_ == b.id_; }
    friend bool operator==(const Tag& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const Tag& a, const char* b) { return a.str() == b; }
    friend bool operator==(const Tag& a, const std::string& b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const Tag& t);

private:
    // The number of a tag text, kept from its first use on (the first use of a new text allocates).
    static std::uint32_t Intern(std::string_view text);
    static const std::string& Text(std::uint32_t id);

    std::uint32_t id_ = 0;
};

}  // namespace lanehop
