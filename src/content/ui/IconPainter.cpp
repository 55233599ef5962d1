/*
 * Paints small anti-aliased textures from signed distance functions over the unit square, negative
 * inside and positive outside. Fill and Erase ask Cover how much of each pixel a shape takes up
 * and change the pixel by that share; Outlined is two fills. The static shape functions only
 * compute distances, so callers can combine them freely. Register draws an icon the first time its
 * name is needed and stores it in the sprite library.
 */
#include "content/ui/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

Color IconPainter::Ink() {
    return Colors::FromHex(0x1B1B24, 0.9f);
}

IconPainter::IconPainter() : texture_(Texture::Picture(kSize, kSize)) {
    texture_->wrap = Texture::Wrap::Clamp;
}

float IconPainter::Cover(const Shape& shape, int x, int y) const {
    // Samples at the pixel's middle, hence the half.
    const Vector2 p((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
    // The distance in pixels becomes a ramp one pixel wide: 0.5 on the edge, 1 from half a pixel
    // inside, 0 from half a pixel outside.
    return std::clamp(0.5f - shape(p) * kSize, 0.0f, 1.0f);
}

void IconPainter::Fill(const Shape& shape, const Color& color) {
    if (!texture_->hasPixels()) return;  // nobody will see it
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float cover = Cover(shape, x, y);
            if (cover > 0.0f) Blend(x, y, color, cover);
        }
    }
}

void IconPainter::Outlined(const Shape& shape, const Color& color) {
    // The ink fills the whole grown shape, not just a rim, so a translucent colour on top would
    // let it show through.
    Fill([&](Vector2 p) { return shape(p) - kOutline; }, Ink());
    Fill(shape, color);
}

void IconPainter::Erase(const Shape& shape) {
    if (!texture_->hasPixels()) return;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float cover = Cover(shape, x, y);
            if (cover <= 0.0f) continue;
            Color c = texture_->GetPixel(x, y);
            // Lowers alpha alone and keeps the colour, so a half-erased edge pixel does not change
            // its tint.
            c.w *= 1.0f - cover;
            texture_->SetPixel(x, y, c);
        }
    }
}

std::shared_ptr<Texture> IconPainter::Done() {
    texture_->MarkModified();
    return texture_;
}

void IconPainter::Blend(int x, int y, const Color& c, float cover) {
    const Color under = texture_->GetPixel(x, y);
    const float a = c.w * cover;
    // Source-over with colours not premultiplied by alpha. On an empty pixel, alpha 0.9 at cover
    // 0.5 gives 0.45 and the colour unchanged, since the division below takes the weight out
    // again.
    const float out = a + under.w * (1.0f - a);
    // Nothing over nothing would divide by zero below.
    if (out <= 0.0f) return;
    const Vector3 rgb = (Vector3(c) * a + Vector3(under) * under.w * (1.0f - a)) / out;
    texture_->SetPixel(x, y, Color(rgb, out));
}

void IconPainter::Register(const char* name, std::shared_ptr<Texture> (*make)()) {
    // The first texture under a name stays; a later call returns before drawing anything.
    if (UISpriteLibrary::Find(name)) return;
    std::shared_ptr<Texture> texture = make();
    texture->name = name;
    UISpriteLibrary::Add(name, std::move(texture));
}

float IconPainter::Circle(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float IconPainter::RoundBox(Vector2 p, Vector2 lo, Vector2 hi, float radius) {
    const Vector2 c = (lo + hi) * 0.5f;
    // Measures from the box shrunk by radius, which is subtracted again at the end. For the coin's
    // bar, 0.1 by 0.4 with radius 0.05, the middle gives q = (0, -0.15) and a distance of -0.05.
    // The radius must not exceed half the shorter side.
    const Vector2 q = glm::abs(p - c) - (hi - lo) * 0.5f + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Takes the points in either winding direction. There must be at least one, and neighbours must
// differ, as each edge's squared length is a divisor.
float IconPainter::Polygon(Vector2 p, std::initializer_list<Vector2> points) {
    const Vector2* v = points.begin();
    const std::size_t n = points.size();
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        // From the nearest point of the edge to p; the clamp keeps that point between the corners.
        // Squared lengths are compared, so one root at the end is enough.
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Crossings of a ray to the right decide inside and out.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each crossing flips the sign from its outside start of 1, so an odd number of them makes
        // the distance negative.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float IconPainter::Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a, ap = p - a;
    // The floor on the divisor lets a and b coincide; the result is then a circle of radius
    // halfWidth.
    const float t = std::clamp(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(ap - ab * t) - halfWidth;
}

// Not an exact distance away from the edge, but exact enough at it for a one-pixel smoothing.
float IconPainter::Ellipse(Vector2 p, Vector2 centre, Vector2 r, float angle) {
    const Vector2 d = p - centre;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector2 q(c * d.x + s * d.y, -s * d.x + c * d.y);
    const float k0 = glm::length(q / r);
    const float k1 = glm::length(q / (r * r));
    // For radii (0.2, 0.1) and a point 0.3 along x, k0 is 1.5 and k1 is 7.5, giving 0.1. At the
    // centre k1 is zero, so the smaller radius is returned as the depth.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
}

float IconPainter::Arc(Vector2 p, Vector2 centre, float radius, float angle, float halfSpan,
                       float halfWidth) {
    // Turn the arc's middle onto +y, then fold the two halves onto each other.
    const Vector2 d = p - centre;
    const float turn = Mathf::PI * 0.5f - angle;
    const float c = std::cos(turn), s = std::sin(turn);
    Vector2 q(c * d.x - s * d.y, s * d.x + c * d.y);
    q.x = std::abs(q.x);
    const Vector2 end(std::sin(halfSpan), std::cos(halfSpan));
    // Compares directions by cross product. With a halfSpan of a quarter turn, end is (1, 0) and
    // points with q.y below zero are past it; they measure to the end point, which rounds the
    // arc's tips.
    const bool pastEnd = end.y * q.x > end.x * q.y;
    const float dist = pastEnd ? glm::length(q - end * radius) : std::abs(glm::length(q) - radius);
    return dist - halfWidth;
}

}  // namespace lanehop
