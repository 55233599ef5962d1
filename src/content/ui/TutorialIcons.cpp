/*
 * Paints the four swipe arrows pixel by pixel and adds them to the sprite library. The picture is
 * described once, pointing along +x in a unit square, as signed distances that are negative
 * inside. Make turns each pixel into that frame, converts the distances to soft-edged coverage and
 * blends rim, fill and trail from it; Add then stores the texture under its name.
 */
#include "content/ui/TutorialIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

namespace {
constexpr int kSize = 256;
constexpr float kRim = 0.03f;
const Color kInk = Colors::FromHex(0x14121C, 0.9f);

float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 e = b - a;
    // The clamp keeps the nearest point between the ends; a and b must differ, or this divides
    // zero by zero.
    const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    return glm::length(p - (a + e * t));
}

// Signed distance to a rounded triangle pointing along +x.
float Head(Vector2 p) {
    const Vector2 a{0.56f, 0.8f}, b{0.9f, 0.5f}, c{0.56f, 0.2f};
    const float edge = std::min({Segment(p, a, b), Segment(p, b, c), Segment(p, c, a)});
    const auto side = [&](Vector2 u, Vector2 v) {
        return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    // The corners run clockwise with y up, so a point inside has all three cross products at or
    // below zero.
    const bool inside = side(a, b) <= 0.0f && side(b, c) <= 0.0f && side(c, a) <= 0.0f;
    // Subtracting 0.03 grows the outline and rounds its corners: the tip moves from x 0.9 to 0.93.
    return (inside ? -edge : edge) - 0.03f;
}

float Arrow(Vector2 p) {
    return std::min(Segment(p, {0.3f, 0.5f}, {0.64f, 0.5f}) - 0.085f, Head(p));
}

float Cover(float d) {
    // Times kSize, d is in pixels: coverage falls from 1 half a pixel inside the edge to 0 half a
    // pixel outside.
    return std::clamp(0.5f - d * kSize, 0.0f, 1.0f);
}

// The arrow drawn pointing along dir (a unit axis): p is turned back into the +x picture.
std::shared_ptr<Texture> Make(Vector2 dir) {
    auto texture = Texture::Picture(kSize, kSize);
    texture->wrap = Texture::Wrap::Clamp;
    if (!texture->hasPixels()) return texture;  // nobody will see it
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vector2 q = Vector2((x + 0.5f) / kSize, (y + 0.5f) / kSize) - Vector2(0.5f);
            // For dir (0, 1) the picture point (0.5, 0.9) lands on (0.9, 0.5), the tip's corner.
            const Vector2 p = Vector2(q.x * dir.x + q.y * dir.y, -q.x * dir.y + q.y * dir.x) + Vector2(0.5f);
            const float d = Arrow(p);
            // Three fading dots trail the arrow, as a finger's path would.
            float trail = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float cx = 0.2f - 0.075f * static_cast<float>(i);
                const float dot =
                    glm::length(p - Vector2(cx, 0.5f)) - (0.045f - 0.01f * static_cast<float>(i));
                trail = std::max(trail, Cover(dot) * (0.8f - 0.22f * static_cast<float>(i)));
            }
            const float rim = Cover(d - kRim);
            const float fill = Cover(d);
            Color c = kInk;
            c.a *= rim;
            c = glm::mix(c, Colors::white, fill);
            c.a = std::max({c.a, fill, trail});
            // The first dot reaches x 0.245 and so overlaps the shaft's round end; the trail's
            // white wins only where it covers more than the rim.
            if (trail > rim) c = Color(1.0f, 1.0f, 1.0f, trail);
            texture->SetPixel(x, y, c);
        }
    }
    texture->MarkModified();
    return texture;
}

void Add(const char* name, Vector2 dir) {
    // A name already held costs only this lookup, so Register can be called again without
    // repainting.
    if (UISpriteLibrary::Find(name)) return;
    auto texture = Make(dir);
    texture->name = name;
    UISpriteLibrary::Add(name, std::move(texture));
}
}  // namespace

void TutorialIcons::Register() {
    Add(kLeft, {-1.0f, 0.0f});
    Add(kRight, {1.0f, 0.0f});
    Add(kUp, {0.0f, 1.0f});
    Add(kDown, {0.0f, -1.0f});
}

}  // namespace lanehop
