#include "platform/engine/Tag.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace lanehop::test {
namespace {

// A tag reads as the text it was given, whichever way it was given, and the same text is the same tag.
TEST(TagTest, ReadsAsItsTextAndTheSameTextIsTheSameTag) {
    Tag fresh;
    EXPECT_EQ(fresh, "Untagged");
    EXPECT_EQ(fresh.str(), Tag::kUntagged);

    Tag a, b, c;
    a = "PowerUp_Magnet";
    b = std::string("PowerUp_Magnet");
    c = std::string_view("PowerUp_MagnetX").substr(0, 14);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(&a.str(), &c.str()) << "one text for the process";
    EXPECT_EQ(a, std::string("PowerUp_Magnet"));
    EXPECT_NE(a, "PowerUp");
    EXPECT_NE(a, fresh);

    const std::string_view view = a;
    const std::string& text = a;
    EXPECT_EQ(view, "PowerUp_Magnet");
    EXPECT_EQ(text, "PowerUp_Magnet");
    EXPECT_EQ(a.find("Magnet"), 8u);
    EXPECT_EQ(a.find("Coin"), std::string::npos);
    std::ostringstream printed;
    printed << a;
    EXPECT_EQ(printed.str(), "PowerUp_Magnet");
}

// An empty tag is a tag of its own, not "Untagged"; setting a tag back gives the old one again.
TEST(TagTest, AnEmptyTagIsItsOwnAndATagCanBeSetBack) {
    Tag t;
    t = "";
    EXPECT_TRUE(t.empty());
    EXPECT_NE(t, Tag());
    t = "Untagged";
    EXPECT_EQ(t, Tag());
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(Tag("Way"), Tag(std::string("Way")));
}

}  // namespace
}  // namespace lanehop::test
