/*
 * Turns rectangles, images, partly filled shapes and text into one list of triangles, cut into
 * batches that share a texture and a clip. A draw call first selects a batch through Use, then
 * appends vertices, which are counted on the last batch. Clip, opacity and plain mode are shared
 * state read while vertices are written, so changing them affects later draws only. Coordinates
 * grow upwards, and text walks UTF-8 code points through the glyph atlas that untextured shapes
 * sample too. Clear starts the next round of drawing.
 */
#include "platform/render/Canvas2D.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace lanehop {

namespace {
// Decodes one UTF-8 sequence at i and moves past it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // Reads s[i] unchecked, so callers must keep i below s.size().
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    // The lead byte gives the number of continuation bytes; a stray one, 0x80 to 0xBF, gives -1.
    // For E2 82 AC, extra is 2, the mask leaves 2, and two six-bit shifts build 0x20AC.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = b0 & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it and a
        // valid character after a cut-off one survives.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// Rounds to a whole pixel size between 1 and 512, so 12.6 becomes 13 and 0.2 becomes 1. Measuring
// and drawing both go through it and therefore ask the atlas for the same glyphs.
int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

// The point where a ray from the centre at angle (clockwise from straight up) leaves the rectangle.
Vector2 RectEdgePoint(const ScreenRect& r, float angle) {
    const Vector2 c = r.center();
    const Vector2 dir(std::sin(angle), std::cos(angle));
    // Distance along dir to the vertical sides, then to the horizontal ones; the smaller is where
    // the ray leaves. A direction parallel to a pair of sides gets 1e30, which avoids a division
    // by zero and loses the min.
    const float tx = std::abs(dir.x) > 1e-6f ? (r.width * 0.5f) / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? (r.height * 0.5f) / std::abs(dir.y) : 1e30f;
    return c + dir * std::min(tx, ty);
}
}  // namespace

Canvas2D::Canvas2D() {
    vertices_.reserve(4096);
    batches_.reserve(64);
    clips_.reserve(16);
}

void Canvas2D::Clear() {
    // Opacity and clips are reset along with the geometry, so a push left without its pop does not
    // reach the next round.
    atlas_.FrameDrawn();
    vertices_.clear();
    batches_.clear();
    clips_.clear();
    opacity_ = 1.0f;
}

void Canvas2D::PushClip(const ScreenRect& r) {
    ScreenRect next{r.x, r.y, std::max(0.0f, r.width), std::max(0.0f, r.height)};
    // Each entry is already cut by the one below it, so the top of the stack alone is the whole
    // effective clip and nothing else has to walk the stack.
    if (!clips_.empty()) next = clips_.back().Intersect(next);
    clips_.push_back(next);
}

void Canvas2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Canvas2D::SetOpacity(float opacity) {
    opacity_ = Mathf::Clamp01(opacity);
}

std::uint32_t Canvas2D::Rgba(const Color& c) const {
    return Colors::ToRgba8(Color(c.r, c.g, c.b, c.a * opacity_));
}

bool Canvas2D::SameClip(const CanvasBatch& b) const {
    if (clips_.empty()) return !b.clipped;
    return b.clipped && b.clip == clips_.back();
}

// Nothing of a quad wholly outside the clip would show, so it is not sent at all.
bool Canvas2D::CulledOut(const ScreenRect& r) const {
    return !clips_.empty() && !clips_.back().Overlaps(r);
}

// Must run before vertices are pushed, as they count towards batches_.back(). A null texture means
// the atlas. Plain mode is stored per vertex, so plain shapes and text can share a batch.
void Canvas2D::Use(const Texture* texture, bool plain) {
    plain_ = plain;
    const Texture* t = texture ? texture : atlas_.texture().get();
    const bool clipped = !clips_.empty();
    const ScreenRect clip = clipped ? clips_.back() : ScreenRect{};
    if (!batches_.empty()) {
        CanvasBatch& last = batches_.back();
        if (last.texture == t && SameClip(last)) return;
        // The last batch got no vertices, for instance because its quad was culled. It is
        // retargeted instead of left empty, and its start index still holds since nothing was
        // added after it.
        if (last.vertexCount == 0) {
            last.texture = t;
            last.clipped = clipped;
            last.clip = clip;
            return;
        }
    }
    batches_.push_back(CanvasBatch{t, static_cast<std::uint32_t>(vertices_.size()), 0, clipped, clip});
}

void Canvas2D::PushVertex(const Vector2& p, const Vector2& uv, std::uint32_t color, const Vector2& local,
                          const Vector3& shape) {
    vertices_.push_back(CanvasVertex{p, uv, color, local, shape, plain_});
    ++batches_.back().vertexCount;
}

void Canvas2D::PushQuad(const ScreenRect& r, const ScreenRect& uv, std::uint32_t color) {
    if (CulledOut(r)) return;
    const Vector2 p0(r.x, r.y), p1(r.x + r.width, r.y + r.height);
    const Vector2 t0(uv.x, uv.y), t1(uv.x + uv.width, uv.y + uv.height);
    // Written in one go: text pushes a quad a glyph, every frame.
    const std::size_t at = vertices_.size();
    // The new vertices are value-initialised; put leaves local and shape as they are. The pointer
    // v stays good because nothing else grows the vector before the six are written.
    vertices_.resize(at + 6);
    CanvasVertex* v = &vertices_[at];
    const auto put = [&](CanvasVertex& out, const Vector2& p, const Vector2& t) {
        out.position = p;
        out.uv = t;
        out.color = color;
        out.plain = plain_;
    };
    put(v[0], p0, t0);
    put(v[1], Vector2(p0.x, p1.y), Vector2(t0.x, t1.y));
    put(v[2], p1, t1);
    put(v[3], p0, t0);
    put(v[4], p1, t1);
    put(v[5], Vector2(p1.x, p0.y), Vector2(t1.x, t0.y));
    batches_.back().vertexCount += 6;
}

void Canvas2D::FillRect(const ScreenRect& r, const Color& c) {
    Use(nullptr, true);
    const Vector2 w = atlas_.whiteUv();
    // A UV rectangle of no size makes all corners sample the same atlas point.
    PushQuad(r, ScreenRect{w.x, w.y, 0.0f, 0.0f}, Rgba(c));
}

void Canvas2D::FillRoundedRect(const ScreenRect& r, float radius, const Color& c) {
    Use(nullptr, true);
    // PushVertex does no culling of its own, so the test is made here.
    if (CulledOut(r)) return;
    const Vector2 w = atlas_.whiteUv();
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    // The radius is held to the smaller half side: 30 on a 100 by 40 rectangle becomes 20. The
    // triangles still cover the full rectangle; the rounding travels only as local and shape, in
    // pixels from the centre.
    const Vector3 shape(half.x, half.y, std::clamp(radius, 0.0f, std::min(half.x, half.y)));
    const std::uint32_t color = Rgba(c);
    const Vector2 centre = r.center();
    const Vector2 corners[6] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const Vector2& k : corners) {
        const Vector2 local = k * half;
        PushVertex(centre + local, w, color, local, shape);
    }
}

void Canvas2D::DrawTexture(const ScreenRect& r, const Texture& texture, const Color& tint,
                           const ScreenRect& uv) {
    Use(&texture);
    PushQuad(r, uv, Rgba(tint));
}

void Canvas2D::DrawFilled(const ScreenRect& r, const Texture* texture, const Color& c, FillMethod method,
                          float amount, bool reverse) {
    amount = Mathf::Clamp01(amount);
    // Leaves before Use, so an empty fill opens no batch.
    if (amount <= 0.0f) return;
    Use(texture, texture == nullptr);
    const Vector2 w = atlas_.whiteUv();
    const ScreenRect uv = texture ? ScreenRect{0.0f, 0.0f, 1.0f, 1.0f} : ScreenRect{w.x, w.y, 0.0f, 0.0f};
    const std::uint32_t color = Rgba(c);
    ScreenRect part = r, partUv = uv;
    switch (method) {
        case FillMethod::Horizontal:
            // Rectangle and UVs shrink together, so the image is uncovered, not squeezed. With
            // width 200 and amount 0.25 the part is 50 wide; reversed, it starts at x + 150 and at
            // 0.75 of the UV width.
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            if (reverse) {
                part.x = r.x + r.width - part.width;
                partUv.x = uv.x + uv.width - partUv.width;
            }
            PushQuad(part, partUv, color);
            break;
        case FillMethod::Vertical:
            // Fills from the bottom edge up, or from the top edge down when reversed.
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (reverse) {
                part.y = r.y + r.height - part.height;
                partUv.y = uv.y + uv.height - partUv.height;
            }
            PushQuad(part, partUv, color);
            break;
        case FillMethod::Radial360:
            PushRadial(r, uv, color, amount, reverse);
            break;
    }
}

void Canvas2D::PushRadial(const ScreenRect& r, const ScreenRect& uv, std::uint32_t color, float amount,
                          bool reverse) {
    // The size check also protects uvAt, which divides by width and height.
    if (r.width <= 0.0f || r.height <= 0.0f || CulledOut(r)) return;
    const float sweep = 2.0f * Mathf::PI * amount * (reverse ? -1.0f : 1.0f);
    auto uvAt = [&](const Vector2& p) {
        return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    };
    // Break the sweep at the rectangle's corners so every triangle of the fan stays on one edge.
    const float cornerAngle = std::atan2(r.width, r.height);
    const float breaks[4] = {cornerAngle, Mathf::PI - cornerAngle, Mathf::PI + cornerAngle,
                             2.0f * Mathf::PI - cornerAngle};
    const Vector2 centre = r.center();
    float from = 0.0f;
    const float end = std::abs(sweep), sign = sweep < 0.0f ? -1.0f : 1.0f;
    // Walks the unsigned angle; sign turns it anticlockwise only when edge points are computed. A
    // square at amount 0.5 yields 0 to 45, 45 to 135 and 135 to 180, three triangles. The 1e-6
    // margin keeps a corner just reached from being picked again, which would stall the loop.
    while (from < end - 1e-6f) {
        float to = end;
        for (float b : breaks) {
            const float mirrored = sign > 0.0f ? b : 2.0f * Mathf::PI - b;
            if (mirrored > from + 1e-6f) to = std::min(to, mirrored);
        }
        const Vector2 a = RectEdgePoint(r, sign * from), b = RectEdgePoint(r, sign * to);
        PushVertex(centre, uvAt(centre), color);
        PushVertex(a, uvAt(a), color);
        PushVertex(b, uvAt(b), color);
        from = to;
    }
}

float Canvas2D::LineHeight(float size, FontStyle font) {
    return atlas_.Metrics(PixelSize(size), font).lineSkip;
}

GlyphAtlas::LineMetrics Canvas2D::Metrics(float size, FontStyle font) {
    return atlas_.Metrics(PixelSize(size), font);
}

float Canvas2D::LineWidth(std::string_view line, int size, FontStyle font) {
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t cp = NextCodePoint(line, i);
        const GlyphAtlas::Glyph* g = atlas_.Find(cp, size, font);
        // One glyph that cannot be had makes the whole line measure 0, not the part before it.
        if (!g) return 0.0f;
        width += atlas_.Kerning(previous, cp, size, font) + g->advance;
        previous = cp;
    }
    return width;
}

Vector2 Canvas2D::MeasureText(std::string_view utf8, float size, FontStyle font) {
    const int px = PixelSize(size);
    float widest = 0.0f;
    int lines = 0;
    // The <= counts the empty line after a final newline: "a\n" has two lines and an empty string
    // one. A failed find is cut to the size, and start then passes it and ends the loop.
    for (std::size_t start = 0; start <= utf8.size(); ++lines) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        widest = std::max(widest, LineWidth(utf8.substr(start, end - start), px, font));
        start = end + 1;
    }
    return Vector2(widest, lines * atlas_.Metrics(px, font).lineSkip);
}

// The pen sits on the baseline, and the caller must have selected the atlas with Use.
void Canvas2D::DrawLine(std::string_view line, Vector2 pen, int size, const TextStyle& style) {
    const std::uint32_t color = Rgba(style.color);
    const float k = style.scale > 0.0f ? style.scale : 1.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t cp = NextCodePoint(line, i);
        const GlyphAtlas::Glyph* found = atlas_.Find(cp, size, style.font, style.outline);
        if (!found) return;
        const GlyphAtlas::Glyph g = *found;  // a copy: the next glyph may reset the atlas
        pen.x += atlas_.Kerning(previous, cp, size, style.font) * k;
        if (g.size.x > 0.0f) {
            const ScreenRect uv{g.uvMin.x, g.uvMin.y, g.uvMax.x - g.uvMin.x, g.uvMax.y - g.uvMin.y};
            if (k == 1.0f) {
                // Whole pixels keep the glyph bitmaps crisp.
                const Vector2 origin(std::round(pen.x + g.offset.x), std::round(pen.y + g.offset.y));
                // Only the quad is rounded; the pen keeps its fraction, so rounding errors do not
                // add up along the line.
                PushQuad(ScreenRect{origin.x, origin.y, g.size.x, g.size.y}, uv, color);
            } else {
                PushQuad(
                    ScreenRect{pen.x + g.offset.x * k, pen.y + g.offset.y * k, g.size.x * k, g.size.y * k},
                    uv, color);
            }
        }
        pen.x += g.advance * k;
        previous = cp;
    }
}

void Canvas2D::DrawText(std::string_view utf8, const Vector2& position, const TextStyle& style) {
    if (!hasFont() || utf8.empty()) return;
    const int px = PixelSize(style.size);
    const GlyphAtlas::LineMetrics m = atlas_.Metrics(px, style.font);
    int lineCount = 1;
    for (char ch : utf8) lineCount += ch == '\n' ? 1 : 0;
    // Unscaled height from the top of the first line to the bottom of the last. Ascent 12, descent
    // 4 and skip 18 give 34 for two lines; Middle then puts the first baseline 5 above position.y,
    // leaving 17 on either side.
    const float block = m.ascent + m.descent + (lineCount - 1) * m.lineSkip;
    const float k = style.scale > 0.0f ? style.scale : 1.0f;
    // Baseline of the first line.
    float baseline = position.y;
    switch (style.valign) {
        case TextVAlign::Top:
            baseline = position.y - m.ascent * k;
            break;
        case TextVAlign::Middle:
            baseline = position.y + (block * 0.5f - m.ascent) * k;
            break;
        case TextVAlign::Bottom:
            baseline = position.y + (block - m.ascent) * k;
            break;
        case TextVAlign::Baseline:
            break;
    }
    Use(nullptr);
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view line = utf8.substr(start, end - start);
        float x = position.x;
        if (style.align != TextAlign::Left) {
            // Each line is aligned on its own width, scaled by the same k that DrawLine applies to
            // the advances.
            const float width = LineWidth(line, px, style.font) * k;
            x -= style.align == TextAlign::Center ? width * 0.5f : width;
        }
        DrawLine(line, Vector2(x, baseline), px, style);
        baseline -= m.lineSkip * k;
        start = end + 1;
    }
}

}  // namespace lanehop
