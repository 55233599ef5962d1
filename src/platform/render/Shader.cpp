/*
 * Keeps named shader values in a fixed table that is searched from the start, which suits its
 * small size. The setters add a missing name through FindOrAdd, while the getters use Find and
 * leave the table unchanged. The table is shared by the whole process and has no lock.
 */
#include "platform/render/Shader.h"

#include <array>
#include <string>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
struct Global {
    std::string name;
    Vector4 value{0.0f};
};
// A fixed table: setting a known name each frame never allocates.
std::array<Global, Shader::kMaxGlobals> g_globals;
int g_count = 0;
bool g_warnedFull = false;

Global* Find(std::string_view name) {
    for (int i = 0; i < g_count; ++i) {
        if (g_globals[i].name == name) return &g_globals[i];
    }
    return nullptr;
}

Global* FindOrAdd(std::string_view name) {
    if (Global* g = Find(name)) return g;
    if (g_count == Shader::kMaxGlobals) {
        // Logged once until ClearGlobals, as a setter called each frame would otherwise flood the
        // log.
        if (!g_warnedFull) Debug::Log("Shader globals table is full; " + std::string(name) + " is ignored");
        g_warnedFull = true;
        return nullptr;
    }
    Global& g = g_globals[g_count++];
    g.name = name;
    // ClearGlobals only resets the count, so a reused slot still holds its old value.
    g.value = Vector4(0.0f);
    return &g;
}
}  // namespace

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    if (Global* g = FindOrAdd(name)) g->value = value;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    if (Global* g = FindOrAdd(name)) g->value = Vector4(value, 0.0f, 0.0f, 0.0f);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const Global* g = Find(name);
    return g ? g->value : Vector4(0.0f);
}

float Shader::GetGlobalFloat(std::string_view name) {
    return GetGlobalVector(name).x;
}

bool Shader::HasGlobal(std::string_view name) {
    return Find(name) != nullptr;
}

void Shader::ClearGlobals() {
    g_count = 0;
    g_warnedFull = false;
}

Vector2 Shader::BendPerDepthSquared() {
    // The two controllers add up: _Offset.x of 18 and _CurvatureX of 0.3 give 0.0009 + 0.0003 =
    // 0.0012, or 12 units sideways at depth 100.
    const Vector4 offset = GetGlobalVector("_Offset");
    return Vector2(offset.x * kOffsetBendScale + GetGlobalFloat("_CurvatureX") * kCurvatureBendScale,
                   offset.y * kOffsetBendScale + GetGlobalFloat("_CurvatureY") * kCurvatureBendScale);
}

}  // namespace lanehop
