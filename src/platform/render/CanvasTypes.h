// CanvasTypes: what the 2D canvas hands a backend: screen-pixel vertices (y up from the bottom-left)
// in batches that share a texture and a clip rectangle. Rounded corners are cut in the fragment shader
// from local/shape; a backend shows a clipped batch only inside its clip (GL: the scissor test).
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/Math.h"

namespace lanehop {

class Texture;

struct ScreenRect {
    float x = 0.0f;  // left edge, pixels from the left
    float y = 0.0f;  // bottom edge, pixels from the bottom
    float width = 0.0f;
    float height = 0.0f;

    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    // Share some area (touching edges, and rects of no area, do not count).
    bool Overlaps(const ScreenRect& o) const {
        return width > 0.0f && height > 0.0f && o.width > 0.0f && o.height > 0.0f && o.x < x + width &&
               x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    // The common part; zero-sized where they do not overlap.
    ScreenRect Intersect(const ScreenRect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const ScreenRect&) const = default;
};

struct CanvasVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // RGBA8, r in the lowest byte
    Vector2 local{0.0f};                // position relative to the rounded shape's centre
    Vector3 shape{1e6f, 1e6f, 0.0f};    // half width, half height, corner radius
    // Set on shapes drawn from the atlas's white corner, where the texture only multiplies by one: a
    // backend may leave the lookup out for their triangles.
    bool plain = false;
};

struct CanvasBatch {
    const Texture* texture = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    bool clipped = false;
    ScreenRect clip{};  // window pixels, when clipped
};

}  // namespace lanehop
