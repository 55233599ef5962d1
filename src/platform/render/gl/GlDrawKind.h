// GlDrawKind: what a driver compiles a draw's shaders for beyond their source: the program, whether
// the draw blends (and so leaves the depth alone), and the kind of texture it samples: one byte or four
// a pixel, each side a power of two or not, mipmapped or not, its filter and its wrap. A software
// rasteriser compiles each new combination at the first draw that uses it, which is what the warm-up
// (GlShaderWarmUp) does ahead of time for the kinds the game draws.
#pragma once

#include <cstdint>
#include <string>

namespace lanehop {

class Texture;

enum class GlProgramId : std::uint8_t { LitTextured, LitPlain, Sky, Canvas, CanvasPlain };
inline constexpr int kGlProgramCount = 5;

struct GlTextureKind {
    bool alpha8 = false;
    bool potWidth = true;
    bool potHeight = true;
    bool mipmaps = false;
    bool nearest = false;
    bool repeat = false;

    static GlTextureKind Of(const Texture& texture);
    bool operator==(const GlTextureKind&) const = default;
};

struct GlDrawKind {
    static constexpr int kIndexCount = kGlProgramCount * 2 * 64;  // program, blend, 6 texture bits

    GlProgramId program = GlProgramId::CanvasPlain;
    bool blend = true;
    GlTextureKind texture;  // the textured programs' only; the others keep the default

    // The kinds of the backend's draws: a lit mesh (blended where its material is see-through), the
    // sky, a textured stretch of the canvas and a plain one.
    static constexpr GlDrawKind Lit(bool transparent, const GlTextureKind* texture) {
        return texture ? GlDrawKind{GlProgramId::LitTextured, transparent, *texture}
                       : GlDrawKind{GlProgramId::LitPlain, transparent, {}};
    }
    static constexpr GlDrawKind Sky() { return {GlProgramId::Sky, false, {}}; }
    static constexpr GlDrawKind Canvas(const GlTextureKind& texture) {
        return {GlProgramId::Canvas, true, texture};
    }
    static constexpr GlDrawKind CanvasPlain() { return {GlProgramId::CanvasPlain, true, {}}; }

    bool textured() const { return program == GlProgramId::LitTextured || program == GlProgramId::Canvas; }
    // A number below kIndexCount, one for each kind, and the kind of a number.
    int Index() const;
    static GlDrawKind FromIndex(int index);
    // "canvas, textured 2 x pow2 mipmapped linear clamp" and the like, for the log.
    std::string Describe() const;
    bool operator==(const GlDrawKind&) const = default;
};

}  // namespace lanehop
