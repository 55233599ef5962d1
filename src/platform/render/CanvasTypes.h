// CanvasTypes: what the 2D canvas hands a backend: screen-pixel vertices (y up from the bottom-left)
// in batches that share a texture. Rounded corners are cut in the fragment shader from local/shape.
#pragma once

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
};

struct CanvasVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // RGBA8, r in the lowest byte
    Vector2 local{0.0f};                // position relative to the rounded shape's centre
    Vector3 shape{1e6f, 1e6f, 0.0f};    // half width, half height, corner radius
};

struct CanvasBatch {
    const Texture* texture = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

}  // namespace lanehop
