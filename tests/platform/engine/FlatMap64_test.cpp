#include "platform/engine/FlatMap64.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace lanehop::test {
namespace {

// Packed keys like the glyph cache's (code point, size and style in bit fields) cluster; every one
// must be found again across the doublings, 0 included, and a second put replaces.
TEST(FlatMap64Test, FindsEveryKeyAcrossGrowthAndReplacesOnASecondPut) {
    FlatMap64<int> map(16);
    const auto key = [](std::uint64_t cp, std::uint64_t size) { return (cp << 28) | (size << 1); };
    int n = 0;
    for (std::uint64_t cp = 0; cp < 100; ++cp) {
        for (std::uint64_t size = 10; size < 30; ++size) map.Put(key(cp, size), n++);
    }
    EXPECT_EQ(map.size(), 2000u);
    EXPECT_GE(map.capacity(), 4000u) << "never more than half full";
    n = 0;
    for (std::uint64_t cp = 0; cp < 100; ++cp) {
        for (std::uint64_t size = 10; size < 30; ++size) {
            const int* v = map.Find(key(cp, size));
            ASSERT_NE(v, nullptr) << cp << " " << size;
            EXPECT_EQ(*v, n++);
        }
    }
    EXPECT_EQ(map.Find(key(100, 10)), nullptr);
    map.Put(key(0, 10), -1);
    EXPECT_EQ(*map.Find(key(0, 10)), -1);
    EXPECT_EQ(map.size(), 2000u);
    const std::size_t room = map.capacity();
    map.Clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(map.capacity(), room) << "the room is kept";
    EXPECT_EQ(map.Find(key(5, 12)), nullptr);
}

}  // namespace
}  // namespace lanehop::test
