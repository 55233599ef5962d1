/*
 * Registers the menu icons in the shared sprite library and judges the textures by their pixels
 * instead of against stored images. Coverage tells a drawn shape from an empty or filled square,
 * and Difference tells two icons apart. The library is static state, so the fixture clears it
 * around each test and registers the icons anew before each one.
 */
#include "content/ui/MenuIcons.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop::test {
namespace {

const std::array<const char*, 8> kNames = {MenuIcons::kSoundOn,  MenuIcons::kSoundOff, MenuIcons::kMusicOn,
                                           MenuIcons::kMusicOff, MenuIcons::kMedal,    MenuIcons::kLock,
                                           MenuIcons::kHome,     MenuIcons::kVideo};

// Share of the pixels that are mostly opaque.
float Coverage(const Texture& t) {
    // Only alpha strictly above 0.5 counts, so faint edges are left out. On a 128 by 128 texture,
    // the bounds 0.12 and 0.75 used below mean 1967 to 12287 solid pixels.
    int solid = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) solid += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    return static_cast<float>(solid) / static_cast<float>(t.width() * t.height());
}

// Share of the pixels whose colour or cover differs visibly.
float Difference(const Texture& a, const Texture& b) {
    int differ = 0;
    // Four entries make one pixel, and its largest channel difference decides: 200 against 150
    // gives 50 and counts, while exactly 48 does not. The loop runs over the size of a, so b must
    // be at least as large.
    for (std::size_t i = 0; i < a.pixels().size(); i += 4) {
        int d = 0;
        for (std::size_t k = 0; k < 4; ++k)
            d = std::max(d, std::abs(int(a.pixels()[i + k]) - int(b.pixels()[i + k])));
        differ += d > 48 ? 1 : 0;
    }
    return static_cast<float>(differ) / static_cast<float>(a.pixels().size() / 4);
}

class MenuIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first because registering keeps an icon that is already there, which would let
        // an earlier test's textures through.
        UISpriteLibrary::Clear();
        MenuIcons::Register();
    }
    void TearDown() override { UISpriteLibrary::Clear(); }
};

TEST_F(MenuIconsTest, EveryIconIsRegisteredOnceAsAShapeOfItsOwn) {
    for (const char* name : kNames) {
        const Texture* t = UISpriteLibrary::Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->name, name);
        const float cover = Coverage(*t);
        EXPECT_GT(cover, 0.12f) << name << " is drawn";
        EXPECT_LT(cover, 0.75f) << name << " is a shape, not a filled square";
        EXPECT_LT(t->GetPixel(0, 0).a, 0.01f) << name << " leaves its corner clear";
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        for (std::size_t j = i + 1; j < kNames.size(); ++j) {
            EXPECT_GT(Difference(*UISpriteLibrary::Find(kNames[i]), *UISpriteLibrary::Find(kNames[j])), 0.03f)
                << kNames[i] << " and " << kNames[j] << " look alike";
        }
    }
    // The address is compared, not the picture, so replacing the medal with an identical drawing
    // is meant to fail too.
    const Texture* first = UISpriteLibrary::Find(MenuIcons::kMedal);
    MenuIcons::Register();
    EXPECT_EQ(UISpriteLibrary::Find(MenuIcons::kMedal), first) << "registering again keeps what is there";
}

TEST_F(MenuIconsTest, TheOffSwitchesAreTheOnOnesStruckThroughInRed) {
    const struct {
        const char* on;
        const char* off;
    } pairs[] = {{MenuIcons::kSoundOn, MenuIcons::kSoundOff}, {MenuIcons::kMusicOn, MenuIcons::kMusicOff}};
    for (const auto& p : pairs) {
        // The slash runs corner to corner through the middle, where both glyphs leave a gap.
        const Color onMiddle = UISpriteLibrary::Find(p.on)->GetPixel(64, 64);
        const Color offMiddle = UISpriteLibrary::Find(p.off)->GetPixel(64, 64);
        // Passes for a clear pixel and for an opaque white one, whose green is 1.0; only a solid
        // red middle is refused.
        EXPECT_FALSE(onMiddle.a > 0.5f && onMiddle.r > 0.8f && onMiddle.g < 0.4f) << p.on;
        EXPECT_GT(offMiddle.a, 0.9f) << p.off;
        EXPECT_GT(offMiddle.r, 0.8f) << p.off;
        EXPECT_LT(offMiddle.g, 0.4f) << p.off;
    }
}

}  // namespace
}  // namespace lanehop::test
