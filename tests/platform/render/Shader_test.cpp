/*
 * Checks the table of global shader values and the bend per squared depth worked out from it. The
 * table belongs to the whole process, so the fixture clears it before and after each test; names
 * left by one test would otherwise take slots or bend the view in the next.
 */
#include "platform/render/Shader.h"

#include <gtest/gtest.h>

#include <string>

namespace lanehop::test {
namespace {

class ShaderGlobals : public ::testing::Test {
protected:
    void SetUp() override { Shader::ClearGlobals(); }
    void TearDown() override { Shader::ClearGlobals(); }
};

TEST_F(ShaderGlobals, BendParametersReachTheTableAndTheVertexBend) {
    EXPECT_EQ(Shader::GetGlobalVector("_Offset"), Vector4(0.0f)) << "unset reads as flat";
    Shader::SetGlobalVector("_Offset", Vector4(18, -12, 0, 0));
    Shader::SetGlobalFloat("_CurvatureX", 0.3f);
    Shader::SetGlobalFloat("_CurvatureY", -0.2f);
    EXPECT_EQ(Shader::GetGlobalVector("_Offset"), Vector4(18, -12, 0, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.3f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CurvatureY"), -0.2f);
    const Vector2 bend = Shader::BendPerDepthSquared();
    // Offset and curvature add up per axis, each with its own scale, and keep their signs: 18 and
    // 0.3 for x, -12 and -0.2 for y.
    EXPECT_FLOAT_EQ(bend.x, 18 * Shader::kOffsetBendScale + 0.3f * Shader::kCurvatureBendScale);
    EXPECT_FLOAT_EQ(bend.y, -12 * Shader::kOffsetBendScale - 0.2f * Shader::kCurvatureBendScale);
    // A readable curve: a few units at 100 ahead, not a fold.
    EXPECT_GT(bend.x * 100 * 100, 2.0f);
    EXPECT_LT(bend.x * 100 * 100, 30.0f);
    Shader::SetGlobalVector("_Offset", Vector4(0.0f));
    EXPECT_EQ(Shader::GetGlobalVector("_Offset"), Vector4(0.0f)) << "switching the bend off flattens";
}

TEST_F(ShaderGlobals, AFullTableKeepsItsEntriesAndIgnoresNewNames) {
    // Fills the table to its limit, which works because SetUp emptied it, so the next new name
    // finds no slot.
    for (int i = 0; i < Shader::kMaxGlobals; ++i) Shader::SetGlobalFloat("_P" + std::to_string(i), float(i));
    Shader::SetGlobalFloat("_OneTooMany", 1.0f);
    // The extra name is dropped without an error; HasGlobal is how a caller can tell.
    EXPECT_FALSE(Shader::HasGlobal("_OneTooMany"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_P7"), 7.0f);
    Shader::SetGlobalFloat("_P7", 70.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_P7"), 70.0f) << "existing names still update";
}

}  // namespace
}  // namespace lanehop::test
