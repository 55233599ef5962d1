/*
 * Runs a table of names through IconFileName::IsPlain and compares each verdict with the expected
 * one, covering length, separators, dot segments, control bytes and text beyond ASCII.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/IconFileName.h"

namespace lanehop::test {
namespace {

using namespace std::string_literals;

TEST(IconFileNameTest, OnlyPlainNamesOfAtMostAHundredBytesAreAccepted) {
    struct Case {
        // A std::string, not a char pointer, so that names with a zero byte keep their full
        // length: "\0"s is one byte long and differs from the empty name.
        std::string name;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"run01", true},
        {"Run-Fast_2.x", true},
        {"0", true},
        {"...", true},   // no dot segment: only "." and ".." name a folder
        {"a..b", true},  // no separator, so it stays a name
        {".hidden", true},
        {std::string(100, 'a'), true},
        {std::string(101, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"../x", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\x", false},
        {"C:x", false},
        {"run\0.png"s, false},
        {"\0"s, false},
        {"run 01", false},
        {" run", false},
        {"ic\xC3\xB4ne", false},
        {"\xEF\xBC\x8F", false},  // a fullwidth solidus
        {"a?b=1", false},
        {"a#b", false},
        {"%2e%2e", false},
        {"a\tb", false},
        {"a\nb", false},
        {"~x", false},
    };
    for (const Case& c : cases) {
        // PrintToString escapes unprintable bytes, so a failing name can be read in the output.
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(IconFileName::IsPlain(c.name), c.plain);
    }
}

}  // namespace
}  // namespace lanehop::test
