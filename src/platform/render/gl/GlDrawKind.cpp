/*
 * Turns a draw's program, blending and texture traits into a dense table index and back, and into
 * words for the log. GlTextureKind::Of reads the traits from a texture; Index and FromIndex must
 * agree on the bit layout, so a new trait changes both, along with kIndexCount.
 */
#include "platform/render/gl/GlDrawKind.h"

#include "platform/render/Texture.h"

namespace lanehop {

namespace {
// A power of two has one bit set, so removing the lowest leaves zero: 64 & 63 is 0, but 6 & 5 is
// 4.
bool PowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

const char* ProgramName(GlProgramId id) {
    switch (id) {
        case GlProgramId::LitTextured:
            return "lit";
        case GlProgramId::LitPlain:
            return "lit plain";
        case GlProgramId::Sky:
            return "sky";
        case GlProgramId::Canvas:
            return "canvas";
        case GlProgramId::CanvasPlain:
            return "canvas plain";
    }
    return "?";
}
}  // namespace

GlTextureKind GlTextureKind::Of(const Texture& t) {
    return GlTextureKind{t.format() == Texture::Format::Alpha8,
                         PowerOfTwo(t.width()),
                         PowerOfTwo(t.height()),
                         t.mipmaps,
                         t.filter == Texture::Filter::Nearest,
                         t.wrap == Texture::Wrap::Repeat};
}

int GlDrawKind::Index() const {
    const GlTextureKind& t = texture;
    const int bits = (t.alpha8 ? 1 : 0) | (t.potWidth ? 2 : 0) | (t.potHeight ? 4 : 0) | (t.mipmaps ? 8 : 0) |
                     (t.nearest ? 16 : 0) | (t.repeat ? 32 : 0);
    // Plain lit, blended, with the default texture (both sides powers of two, bits 6) gives (1 * 2
    // + 1) * 64 + 6 = 198.
    return (static_cast<int>(program) * 2 + (blend ? 1 : 0)) * 64 + bits;
}

// Expects 0 to kIndexCount - 1, as the cast is unchecked. 198 splits into program 198 / 128 = 1,
// blend 3 % 2 = 1 and bits 6.
GlDrawKind GlDrawKind::FromIndex(int index) {
    const int bits = index % 64;
    GlDrawKind kind;
    kind.program = static_cast<GlProgramId>(index / 128);
    kind.blend = (index / 64) % 2 == 1;
    kind.texture = GlTextureKind{(bits & 1) != 0, (bits & 2) != 0,  (bits & 4) != 0,
                                 (bits & 8) != 0, (bits & 16) != 0, (bits & 32) != 0};
    return kind;
}

std::string GlDrawKind::Describe() const {
    std::string s = ProgramName(program);
    s += blend ? ", blended" : ", opaque";
    if (!textured()) return s;
    const GlTextureKind& t = texture;
    s += t.alpha8 ? ", alpha8 " : ", rgba8 ";
    s += t.potWidth ? "pow2" : "npot";
    s += t.potHeight ? " x pow2" : " x npot";
    s += t.mipmaps ? " mipmapped" : "";
    s += t.nearest ? " nearest" : " linear";
    s += t.repeat ? " repeat" : " clamp";
    return s;
}

}  // namespace lanehop
