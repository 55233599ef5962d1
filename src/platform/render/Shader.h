// Shader: the table of global shader parameters every material reads, such as the world bend.
//
// The lit shader bends the world by view depth d (distance ahead of the camera along its forward):
//   sideways  x += (_Offset.x * kOffsetBendScale + _CurvatureX * kCurvatureBendScale) * d * d
//   vertical  y += (_Offset.y * kOffsetBendScale + _CurvatureY * kCurvatureBendScale) * d * d
// The track's bend controller drives _Offset towards values like (18, -12): at d = 100 that moves the
// track 9 units right and 6 down, at d = 200 four times as much, a gentle curve towards the horizon.
// The other controller's curvatures of a few tenths give a bend of a few units at 100.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace lanehop {

class Shader {
public:
    static constexpr int kMaxGlobals = 32;
    static constexpr float kOffsetBendScale = 0.00005f;
    static constexpr float kCurvatureBendScale = 0.001f;

    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static void SetGlobalFloat(std::string_view name, float value);
    // Unset names read as zero. A float read of a vector gives its x.
    static Vector4 GetGlobalVector(std::string_view name);
    static float GetGlobalFloat(std::string_view name);
    static bool HasGlobal(std::string_view name);
    static void ClearGlobals();

    // The bend as the vertex shader applies it: (sideways, vertical) per unit of depth squared.
    static Vector2 BendPerDepthSquared();
};

}  // namespace lanehop
