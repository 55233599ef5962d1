#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "services/MoreAppsDescriptor.h"

namespace lanehop::test {
namespace {

using namespace std::string_literals;

// A descriptor with `extra` as the value of one more key of the outer object.
std::string WithExtra(const std::string& extra) {
    return R"({"Version": 1, "games": [{"name": "A", "pkg": "com.a", "icon": "a"}], "x": )" + extra + "}";
}

// Arrays nested `levels` deep.
std::string Nested(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(MoreAppsDescriptorTest, GoodDescriptorsAreReadInOrderAndExtraKeysAreIgnored) {
    struct Case {
        const char* what;
        std::string text;
        int version;
        std::vector<AppItem> items;
    };
    const std::vector<Case> cases = {
        {"no apps", R"({"Version": 1, "games": []})", 1, {}},
        {"two apps, extra keys at every level, keys in any order",
         R"( {"games": [{"icon": "run01", "pkg": "com.a.run", "name": "Run", "size": 3},
                       {"name": "Jump", "pkg": "com.a.jump", "icon": "jump-2_b.x", "new": [1, {"a": null}]}],
              "Version": 12, "comment": "two"} )",
         12,
         {{"Run", "com.a.run", "run01"}, {"Jump", "com.a.jump", "jump-2_b.x"}}},
        {"the int range's ends and a negative zero",
         R"({"Version": -2147483648, "games": []})",
         -2147483648,
         {}},
        {"largest int", R"({"Version": 2147483647, "games": []})", 2147483647, {}},
        {"negative zero", R"({"Version": -0, "games": []})", 0, {}},
        {"a byte order mark before the text",
         "\xEF\xBB\xBF"
         R"({"Version": 2, "games": []})",
         2,
         {}},
        {"escapes and raw UTF-8 in texts",
         R"({"Version": 3, "games": [{"name": "\u00e9t\u00E9 \ud83d\ude00 \"q\" \\ \/ \t", "pkg": "h\u0000i",
             "icon": "日本"}]})",
         3,
         {{"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 \"q\" \\ / \t", "h\0i"s, "日本"}}},
        {"empty texts",
         R"({"Version": 4, "games": [{"name": "", "pkg": "", "icon": ""}]})",
         4,
         {{"", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = "untouched";
        const std::optional<MoreAppsDescriptor> d = MoreAppsDescriptor::Parse(c.text, &error);
        ASSERT_TRUE(d.has_value()) << error;
        EXPECT_EQ(error, "untouched") << "a success leaves the error alone";
        EXPECT_EQ(d->Version, c.version);
        EXPECT_EQ(d->AppsCount, static_cast<int>(c.items.size()));
        EXPECT_EQ(d->Items, c.items);
    }
}

TEST(MoreAppsDescriptorTest, BadDescriptorsAreRefusedWithASentenceSayingWhy) {
    struct Case {
        std::string text;
        const char* reason;  // a part of the error sentence
    };
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"adsMore", "not valid JSON"},
        {R"({"Version": 1, "games": [])", "not valid JSON"},
        {R"({"Version": 1, "games": []} x)", "not valid JSON"},
        {R"({"Version": 1, "games": []} // cached)", "not valid JSON"},
        {R"({"Version": 1, "games": [],})", "not valid JSON"},
        {"{\"Version\": 1, \"games\": []}\0"s, "NUL byte at byte 27"},
        {"{\"Version\": 1, \"games\": [{\"name\": \"a\0b\", \"pkg\": \"p\", \"icon\": \"i\"}]}"s, "NUL byte"},
        {R"({"Version": 1e999, "games": []})", "not valid JSON"},
        {"{\"Version\": 1, \"games\": [{\"name\": \"\xC3\", \"pkg\": \"p\", \"icon\": \"i\"}]}",
         "not valid JSON"},
        {R"({"Version": 1, "games": [{"name": "\ud800", "pkg": "p", "icon": "i"}]})", "not valid JSON"},
        {"{\"Version\": 1, \"games\": [{\"name\": \"a\nb\", \"pkg\": \"p\", \"icon\": \"i\"}]}",
         "not valid JSON"},
        {R"([{"Version": 1, "games": []}])", "not a JSON object"},
        {R"("Version")", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"games": []})", "has no \"Version\""},
        {R"({"version": 1, "games": []})", "has no \"Version\""},
        {R"({"Version": 1.0, "games": []})", "\"Version\" is not an integer"},
        {R"({"Version": 1.5, "games": []})", "\"Version\" is not an integer"},
        {R"({"Version": "1", "games": []})", "\"Version\" is not an integer"},
        {R"({"Version": true, "games": []})", "\"Version\" is not an integer"},
        {R"({"Version": null, "games": []})", "\"Version\" is not an integer"},
        {R"({"Version": 2147483648, "games": []})", "\"Version\" 2147483648 is outside the range of an int"},
        {R"({"Version": -2147483649, "games": []})",
         "\"Version\" -2147483649 is outside the range of an int"},
        {R"({"Version": 18446744073709551615, "games": []})", "is outside the range of an int"},
        {R"({"Version": 1})", "has no \"games\""},
        {R"({"Version": 1, "games": {}})", "\"games\" is not an array"},
        {R"({"Version": 1, "games": null})", "\"games\" is not an array"},
        {R"({"Version": 1, "games": [{"name": "A", "pkg": "p", "icon": "i"}, 7]})",
         "\"games\"[1] is not an object"},
        {R"({"Version": 1, "games": [[]]})", "\"games\"[0] is not an object"},
        {R"({"Version": 1, "games": [{"pkg": "p", "icon": "i"}]})", "\"games\"[0] has no \"name\""},
        {R"({"Version": 1, "games": [{"name": "A", "icon": "i"}]})", "\"games\"[0] has no \"pkg\""},
        {R"({"Version": 1, "games": [{"name": "A", "pkg": "p"}]})", "\"games\"[0] has no \"icon\""},
        {R"({"Version": 1, "games": [{"name": 5, "pkg": "p", "icon": "i"}]})",
         "\"games\"[0].\"name\" is not a string"},
        {R"({"Version": 1, "games": [{"name": "A", "pkg": ["p"], "icon": "i"}]})",
         "\"games\"[0].\"pkg\" is not a string"},
        {R"({"Version": 1, "games": [{"name": "A", "pkg": "p", "icon": null}]})",
         "\"games\"[0].\"icon\" is not a string"},
        {WithExtra(Nested(MoreAppsDescriptor::kMaxDepth)), "more than 16 levels deep"},
        {std::string(MoreAppsDescriptor::kMaxTextBytes + 1, ' '), "more than the 262144 allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        EXPECT_FALSE(MoreAppsDescriptor::Parse(c.text, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(error.ends_with('.')) << "one sentence: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line of the log: " << error;
        EXPECT_FALSE(MoreAppsDescriptor::Parse(c.text).has_value()) << "the error is optional";
    }
}

// The parser's message names where the text went wrong but does not echo what it read there, which
// can be most of the descriptor.
TEST(MoreAppsDescriptorTest, AParseErrorSaysWhereButDoesNotRepeatTheText) {
    const std::string longText =
        "{\"Version\": 1, \"games\": [{\"name\": \"" + std::string(100'000, 'a') + "\xFF\"}]}";
    std::string error;
    ASSERT_FALSE(MoreAppsDescriptor::Parse(longText, &error).has_value());
    EXPECT_NE(error.find("line 1, column"), std::string::npos) << error;
    EXPECT_LT(error.size(), 300u) << error;
}

TEST(MoreAppsDescriptorTest, NestingIsAllowedUpToTheLimitAndBracketsInTextsDoNotCount) {
    // The outer object is one level, so the extra value may take all the others.
    std::string error;
    EXPECT_TRUE(MoreAppsDescriptor::Parse(WithExtra(Nested(MoreAppsDescriptor::kMaxDepth - 1)), &error))
        << error;
    EXPECT_FALSE(MoreAppsDescriptor::Parse(WithExtra(Nested(MoreAppsDescriptor::kMaxDepth)), &error));
    EXPECT_NE(error.find("levels deep"), std::string::npos) << error;

    // Entries count like any other level: an entry holds its values one level below "games".
    const std::string deepEntry = R"({"Version": 1, "games": [{"name": "A", "pkg": "p", "icon": "i", "x": )" +
                                  Nested(MoreAppsDescriptor::kMaxDepth - 3) + "}]}";
    EXPECT_TRUE(MoreAppsDescriptor::Parse(deepEntry, &error)) << error;

    const std::string bracketsInTexts = WithExtra(R"(["[[[[[[[[[[[[[[[[[[[[\"[[[[{{{{{{{{{{{{{{{{{{{{{{{"])");
    EXPECT_TRUE(MoreAppsDescriptor::Parse(bracketsInTexts, &error)) << error;
}

// A text of nothing but brackets is refused before the parser sees it, without digging through it;
// one too long for the limit is refused by its size alone.
TEST(MoreAppsDescriptorTest, HostileNestingIsRefusedQuickly) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_FALSE(MoreAppsDescriptor::Parse(std::string(200'000, '['), &error));
    EXPECT_NE(error.find("levels deep"), std::string::npos) << error;
    EXPECT_FALSE(MoreAppsDescriptor::Parse(Nested(1'000'000), &error));
    EXPECT_NE(error.find("2000000 bytes long"), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(MoreAppsDescriptorTest, TheSizeLimitCountsEveryByteOfTheText) {
    const std::string small = R"({"Version": 5, "games": [{"name": "A", "pkg": "p", "icon": "i"}]})";
    std::string atLimit = small + std::string(MoreAppsDescriptor::kMaxTextBytes - small.size(), ' ');
    std::string error;
    const std::optional<MoreAppsDescriptor> d = MoreAppsDescriptor::Parse(atLimit, &error);
    ASSERT_TRUE(d.has_value()) << error;
    EXPECT_EQ(d->AppsCount, 1);
    EXPECT_FALSE(MoreAppsDescriptor::Parse(atLimit + " ", &error));
    EXPECT_EQ(error, "The descriptor is 262145 bytes long, more than the 262144 allowed.");
}

TEST(MoreAppsDescriptorTest, ToJsonReadsBackToAnEqualDescriptor) {
    MoreAppsDescriptor d;
    d.Version = -7;
    d.Items = {{"Run \"fast\" \\ \xC3\xA9 \xF0\x9F\x98\x80", "com.a.run", "run01"},
               {"\x01\x1F\t\n", "nul\0inside"s, ""},
               {"", "", "../../x"}};
    d.AppsCount = 3;
    const std::optional<MoreAppsDescriptor> back = MoreAppsDescriptor::Parse(d.ToJson());
    ASSERT_TRUE(back.has_value()) << d.ToJson();
    EXPECT_EQ(*back, d);

    MoreAppsDescriptor none;
    none.Version = 2;
    EXPECT_EQ(none.ToJson(), R"({"Version":2,"games":[]})");
    EXPECT_EQ(MoreAppsDescriptor::Parse(none.ToJson()), none);

    MoreAppsDescriptor one;
    one.Version = 7;
    one.Items = {{"A", "com.a", "a1"}};
    one.AppsCount = 1;
    EXPECT_EQ(one.ToJson(), R"({"Version":7,"games":[{"name":"A","pkg":"com.a","icon":"a1"}]})");
}

// Texts that are not UTF-8 can only come from code, not from Parse; they are written with U+FFFD
// instead of making ToJson throw.
TEST(MoreAppsDescriptorTest, ToJsonWritesBytesThatAreNotUtf8AsReplacementCharacters) {
    MoreAppsDescriptor d;
    d.Items = {{"bad \xFF byte", "p", "i"}};
    d.AppsCount = 1;
    std::string text;
    ASSERT_NO_THROW(text = d.ToJson());
    const std::optional<MoreAppsDescriptor> back = MoreAppsDescriptor::Parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->Items[0].AppTitle, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace lanehop::test
