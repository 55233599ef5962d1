#include "platform/ui/UISpriteLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Texture.h"

namespace lanehop::test {
namespace {

class UISpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { UISpriteLibrary::Clear(); }
    void TearDown() override { UISpriteLibrary::Clear(); }
};

// Icons are painted ahead on a worker while scenes paint what they miss: a name added twice keeps
// its first texture, which widgets may already point at, however the painters race.
TEST_F(UISpriteLibraryTest, AddKeepsTheFirstTextureOfANameAcrossThreads) {
    auto first = std::make_shared<Texture>(2, 2);
    EXPECT_EQ(UISpriteLibrary::Add("Coin", first), first.get());
    EXPECT_EQ(UISpriteLibrary::Add("Coin", std::make_shared<Texture>(2, 2)), first.get());
    EXPECT_EQ(UISpriteLibrary::Find("Coin"), first.get());

    constexpr int kNames = 200;
    std::vector<Texture*> kept[2];
    const auto paint = [&](int who) {
        for (int i = 0; i < kNames; ++i)
            kept[who].push_back(
                UISpriteLibrary::Add("Icon" + std::to_string(i), std::make_shared<Texture>(1, 1)));
    };
    std::thread worker(paint, 0);
    paint(1);
    worker.join();
    for (int i = 0; i < kNames; ++i) {
        EXPECT_EQ(kept[0][i], kept[1][i]) << i;
        EXPECT_EQ(UISpriteLibrary::Find("Icon" + std::to_string(i)), kept[0][i]) << i;
    }
}

}  // namespace
}  // namespace lanehop::test
