#include "platform/render/gl/GlShaderWarmUp.h"

#include <algorithm>
#include <chrono>

namespace lanehop {

namespace {
// The game's textures: painted pictures (menu and HUD icons, the logo, whose sides are not powers of
// two) clamp at their edges; the world's patterns repeat, a few of the animals' coats with sharp texels;
// the glyph atlas keeps one byte a pixel and no smaller levels, and so does the sky behind the start-up
// screens, in four.
constexpr GlTextureKind kIcon{.mipmaps = true};
constexpr GlTextureKind kLogo{.potWidth = false, .potHeight = false, .mipmaps = true};
constexpr GlTextureKind kGlyphs{.alpha8 = true};
constexpr GlTextureKind kBackdrop{};
constexpr GlTextureKind kPattern{.mipmaps = true, .repeat = true};
constexpr GlTextureKind kSharpPattern{.mipmaps = true, .nearest = true, .repeat = true};

// The first frame (the splash, or a run when the game starts in one) compiles what it draws itself;
// from the second on, the loading screen's bar, the menus' icons and the world come first.
// clang-format off
constexpr GlDrawKind kGameKinds[] = {
    GlDrawKind::CanvasPlain(),
    GlDrawKind::Canvas(kIcon),
    GlDrawKind::Lit(false, nullptr),
    GlDrawKind::Lit(false, &kPattern),
    GlDrawKind::Sky(),
    GlDrawKind::Lit(false, &kSharpPattern),
    GlDrawKind::Lit(true, nullptr),  // particles and see-through things
    GlDrawKind::Canvas(kBackdrop),
    GlDrawKind::Canvas(kLogo),
    GlDrawKind::Canvas(kGlyphs),
};
// clang-format on
}  // namespace

std::span<const GlDrawKind> GlShaderWarmUp::GameKinds() {
    return kGameKinds;
}

void GlShaderWarmUp::RunFrame(Target& target, int maxSteps, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int steps = 0; steps < maxSteps && !done();) {
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) return;
        const GlDrawKind& kind = kinds_[next_];
        switch (target.BuildProgram(kind.program)) {
            case Target::Build::Linked:
                target.DrawUnseen(kind);
                ++next_;
                ++steps;
                break;
            case Target::Build::Started:
                ++steps;
                break;
            case Target::Build::Compiling:
                return;  // on the driver's threads: its outcome is asked for next frame
            case Target::Build::Failed:
                ++next_;  // nothing to draw with
                break;
        }
    }
}

bool GlShaderWarmUp::Covers(const GlDrawKind& kind) const {
    return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

}  // namespace lanehop
