// Canvas2D: immediate 2D drawing in screen pixels, y up from the bottom-left (the pointer's
// convention), drawn after the 3D scene in the order of the calls. Shapes and text share the glyph
// atlas texture, so runs of them make one batch; a textured quad or a change of clip starts a new
// batch. Plain shapes are marked on their vertices, so a backend may draw their stretches of a batch
// without the texture lookup. Textures passed in must stay alive until the frame is drawn.
//
//   canvas.PushClip(viewport);   // what follows shows only inside viewport (and any outer clip)
//   ...                          // quads wholly outside it are dropped here, the rest cut by the GPU
//   canvas.PopClip();
//
// SetOpacity multiplies the alpha of every colour drawn after it (the widget kit's group fades).
// Clear empties the frame and resets the clip stack and the opacity.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/CanvasTypes.h"
#include "platform/render/Color.h"
#include "platform/render/GlyphAtlas.h"

namespace lanehop {

class Texture;

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Baseline, Bottom };

struct TextStyle {
    float size = 24.0f;  // pixels
    Color color{1.0f};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Baseline;
    FontStyle font = FontStyle::Regular;
    // Draws the glyphs of `size` this much larger about the anchor, so a growing or shrinking label
    // keeps one glyph size instead of rasterising a new one every frame.
    float scale = 1.0f;
    // Pixels (before scale) of outline: the glyphs' outline shapes, drawn where the text would be;
    // draw the text itself over it in a second call.
    int outline = 0;
};

class Canvas2D {
public:
    Canvas2D();

    void FillRect(const ScreenRect& r, const Color& c);
    void FillRoundedRect(const ScreenRect& r, float radius, const Color& c);
    // uv picks the part of the texture, in 0..1 with v up.
    void DrawTexture(const ScreenRect& r, const Texture& texture, const Color& tint = Colors::white,
                     const ScreenRect& uv = ScreenRect{0.0f, 0.0f, 1.0f, 1.0f});
    // The filled part of r for amount 0..1: horizontal fills from the left, vertical from the bottom,
    // radial clockwise from the top (reverse flips each). texture may be null for a plain colour.
    void DrawFilled(const ScreenRect& r, const Texture* texture, const Color& c, FillMethod method,
                    float amount, bool reverse = false);

    // Text in UTF-8; '\n' starts a new line. position is the anchor the alignment refers to.
    void DrawText(std::string_view utf8, const Vector2& position, const TextStyle& style);
    // Width of the widest line and height of all lines, in pixels.
    Vector2 MeasureText(std::string_view utf8, float size, FontStyle font = FontStyle::Regular);
    float LineHeight(float size, FontStyle font = FontStyle::Regular);
    // Ascent, descent and line skip in pixels, so a layout knows how tall a block of lines draws.
    GlyphAtlas::LineMetrics Metrics(float size, FontStyle font = FontStyle::Regular);
    bool hasFont() const { return atlas_.available(); }

    // Clip rectangles nest: each push intersects with the clip in force; pops must match pushes.
    void PushClip(const ScreenRect& r);
    void PopClip();
    bool clipped() const { return !clips_.empty(); }
    const ScreenRect& clip() const { return clips_.back(); }  // only while clipped()

    // 0..1, applied to what is drawn from now on.
    void SetOpacity(float opacity);
    float opacity() const { return opacity_; }

    // What the render system draws; Clear empties it for the next frame (keeping the buffers).
    std::span<const CanvasVertex> vertices() const { return vertices_; }
    std::span<const CanvasBatch> batches() const { return batches_; }
    void Clear();
    const Texture& atlasTexture() const { return *atlas_.texture(); }
    // See GlyphAtlas::KeepPixels.
    void KeepAtlasPixels(bool keep) { atlas_.KeepPixels(keep); }

private:
    // Starts a batch where the texture or clip changes; plain marks what follows as the atlas's white
    // corner (plain shapes), which keeps the batch but lets a backend skip the lookup.
    void Use(const Texture* texture, bool plain = false);
    bool SameClip(const CanvasBatch& b) const;
    bool CulledOut(const ScreenRect& r) const;
    std::uint32_t Rgba(const Color& c) const;
    void PushVertex(const Vector2& p, const Vector2& uv, std::uint32_t color,
                    const Vector2& local = Vector2(0.0f), const Vector3& shape = Vector3(1e6f, 1e6f, 0.0f));
    void PushQuad(const ScreenRect& r, const ScreenRect& uv, std::uint32_t color);
    void PushRadial(const ScreenRect& r, const ScreenRect& uv, std::uint32_t color, float amount,
                    bool reverse);
    float LineWidth(std::string_view line, int size, FontStyle font);
    void DrawLine(std::string_view line, Vector2 pen, int size, const TextStyle& style);

    GlyphAtlas atlas_;
    std::vector<CanvasVertex> vertices_;
    std::vector<CanvasBatch> batches_;
    std::vector<ScreenRect> clips_;
    float opacity_ = 1.0f;
    bool plain_ = false;
};

}  // namespace lanehop
