/*
 * Checks that the library builds a named mesh on first request, hands out the same one afterwards,
 * and forgets it on Clear without harming those who still hold it.
 */
#include "content/look/LookLibrary.h"

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

TEST(LookLibrary, BuildsEachNamedItemOnceAndSharesIt) {
    int builds = 0;
    auto build = [&] {
        ++builds;
        return Mesh::Box(Vector3(1.0f));
    };
    auto a = LookLibrary::GetMesh("Test/Crate", build);
    auto b = LookLibrary::GetMesh("Test/Crate", build);
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->name, "Test/Crate");
    EXPECT_NE(LookLibrary::GetMesh("Test/Other", build), a);
    EXPECT_EQ(LookLibrary::Lit(), LookLibrary::Lit());
    EXPECT_TRUE(LookLibrary::Glow()->unlit);
    EXPECT_FALSE(LookLibrary::Lit()->unlit);
    EXPECT_NE(LookLibrary::Lit(), LookLibrary::Glow());
}

TEST(LookLibrary, ClearForgetsButRenderersKeepTheirCopies) {
    auto kept = LookLibrary::Box();
    LookLibrary::Clear();
    EXPECT_EQ(LookLibrary::meshCount(), 0u);
    // Six faces of two triangles each.
    EXPECT_EQ(kept->triangleCount(), 12);
    // The old box is still held here, so the new one cannot land at its address and the comparison
    // means something.
    EXPECT_NE(LookLibrary::Box(), kept) << "a fresh one after clearing";
}

}  // namespace
}  // namespace lanehop::test
