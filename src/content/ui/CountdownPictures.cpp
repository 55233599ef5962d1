#include "content/ui/CountdownPictures.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <initializer_list>
#include <mutex>
#include <system_error>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
constexpr float kStroke = 0.068f;   // half the stroke width of a digit, in picture units (0..1)
constexpr float kGoStroke = 0.05f;  // the word's letters are smaller: thinner, so their holes stay open
constexpr float kOutline = 0.028f;  // dark rim around the strokes
// At 512 pixels this is about 6 pixels to the right and 9 down.
const Vector2 kShadow{0.012f, -0.018f};
const Color kInk = Colors::FromHex(0x14121C, 0.95f);

// One stroke of a glyph: a straight segment, or an arc from a0 to a1 degrees counter-clockwise.
struct Stroke {
    Vector2 a{0.0f}, b{0.0f};
    float radius = 0.0f;  // 0: a segment from a to b; else an arc about a from b.x to b.y degrees
};

Stroke Line(Vector2 a, Vector2 b) {
    return {a, b, 0.0f};
}

Stroke Arc(Vector2 centre, float radius, float fromDeg, float toDeg) {
    return {centre, {fromDeg, toDeg}, radius};
}

// Clamping the projection to the segment's ends is what rounds the caps. a and b must differ,
// because the squared length is the divisor.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 e = b - a;
    const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    return glm::length(p - (a + e * t));
}

Vector2 OnArc(const Stroke& s, float deg) {
    const float r = glm::radians(deg);
    return s.a + s.radius * Vector2(std::cos(r), std::sin(r));
}

float ArcDistance(Vector2 p, const Stroke& s) {
    const Vector2 d = p - s.a;
    // atan2 gives -180 to 180, so full turns are added until the angle is past the arc's start.
    // For an arc from 50 to 345, a point at -30 becomes 330 and lies on the arc; one at 20 becomes
    // 380, in the gap, where the nearer end counts.
    float angle = glm::degrees(std::atan2(d.y, d.x));
    while (angle < s.b.x) angle += 360.0f;
    if (angle <= s.b.y) return std::abs(glm::length(d) - s.radius);
    return std::min(glm::length(p - OnArc(s, s.b.x)), glm::length(p - OnArc(s, s.b.y)));
}

// Negative inside a stroke. The minimum joins overlapping strokes without a seam; an empty glyph
// stays near 1e9 and so paints nothing.
float Distance(Vector2 p, const std::vector<Stroke>& glyph, float stroke) {
    float d = 1.0e9f;
    for (const Stroke& s : glyph) {
        d = std::min(d, s.radius > 0.0f ? ArcDistance(p, s) : SegmentDistance(p, s.a, s.b));
    }
    return d - stroke;
}

// A ramp one pixel wide: an edge through the pixel's centre gives 0.5, half a pixel inside gives
// 1, half a pixel outside gives 0.
float Cover(float distance) {
    return std::clamp(0.5f - distance * CountdownPictures::kSize, 0.0f, 1.0f);
}

// Source-over blending with colours not premultiplied by alpha, hence the division by the
// resulting alpha, which must not be zero.
void Over(Color& dst, const Color& src, float cover) {
    const float a = src.a * cover;
    const float out = a + dst.a * (1.0f - a);
    if (out <= 0.0f) return;
    const float keep = dst.a * (1.0f - a);
    dst.r = (src.r * a + dst.r * keep) / out;
    dst.g = (src.g * a + dst.g * keep) / out;
    dst.b = (src.b * a + dst.b * keep) / out;
    dst.a = out;
}

// Shadow, rim, then the fill: light at the top, deeper at the bottom.
std::shared_ptr<Texture> Paint(const std::vector<Stroke>& glyph, float stroke, const Color& top,
                               const Color& bottom) {
    auto texture = Texture::Picture(CountdownPictures::kSize, CountdownPictures::kSize);
    texture->wrap = Texture::Wrap::Clamp;
    if (!texture->hasPixels()) return texture;  // nobody will see it
    const Color shadow = Colors::FromHex(0x000000, 0.45f);
    for (int y = 0; y < CountdownPictures::kSize; ++y) {
        for (int x = 0; x < CountdownPictures::kSize; ++x) {
            const Vector2 p((static_cast<float>(x) + 0.5f) / CountdownPictures::kSize,
                            (static_cast<float>(y) + 0.5f) / CountdownPictures::kSize);
            const float d = Distance(p, glyph, stroke);
            Color c = Colors::clear;
            Over(c, shadow, Cover(Distance(p - kShadow, glyph, stroke) - kOutline));
            Over(c, kInk, Cover(d - kOutline));
            Color fill = glm::mix(bottom, top, std::clamp((p.y - 0.15f) / 0.7f, 0.0f, 1.0f));
            fill.a = 1.0f;
            Over(c, fill, Cover(d));
            texture->SetPixel(x, y, c);
        }
    }
    texture->MarkModified();
    return texture;
}

// The upper arc ends at y 0.5 and the lower one at 0.51, close enough for the thick strokes to
// merge at the waist.
std::vector<Stroke> Three() {
    return {Arc({0.5f, 0.665f}, 0.165f, -90.0f, 150.0f), Arc({0.5f, 0.325f}, 0.185f, -150.0f, 90.0f)};
}

std::vector<Stroke> Two() {
    const Stroke bowl = Arc({0.5f, 0.64f}, 0.18f, -40.0f, 165.0f);
    return {bowl, Line(OnArc(bowl, -40.0f), {0.31f, 0.17f}), Line({0.31f, 0.17f}, {0.72f, 0.17f})};
}

std::vector<Stroke> One() {
    return {Line({0.54f, 0.17f}, {0.54f, 0.83f}), Line({0.54f, 0.83f}, {0.37f, 0.7f}),
            Line({0.36f, 0.17f}, {0.72f, 0.17f})};
}

// Shown at half the digits' size, so its letters fill the picture's width.
std::vector<Stroke> Go() {
    const Stroke g = Arc({0.235f, 0.5f}, 0.17f, 50.0f, 345.0f);
    const Vector2 tail = OnArc(g, 345.0f);
    return {g, Line({0.27f, tail.y}, tail), Arc({0.765f, 0.5f}, 0.17f, 0.0f, 360.0f)};
}

std::vector<std::shared_ptr<Texture>> PaintAll() {
    std::vector<std::shared_ptr<Texture>> v;
    v.push_back(Paint(Three(), kStroke, Colors::FromHex(0xFF8A80), Colors::FromHex(0xE53935)));
    v.push_back(Paint(Two(), kStroke, Colors::FromHex(0xFFCC80), Colors::FromHex(0xFB8C00)));
    v.push_back(Paint(One(), kStroke, Colors::FromHex(0xFFF59D), Colors::FromHex(0xFDD835)));
    v.push_back(Paint(Go(), kGoStroke, Colors::FromHex(0xB9F6CA), Colors::FromHex(0x43A047)));
    const char* names[] = {"Countdown3", "Countdown2", "Countdown1", "CountdownGo"};
    for (std::size_t i = 0; i < v.size(); ++i) v[i]->name = names[i];
    return v;
}

// The future is declared last, so it is destroyed first: a process that ends early waits for the
// painting before the pictures it writes go away.
struct Painter {
    std::vector<std::shared_ptr<Texture>> pictures;
    std::once_flag started;
    std::future<void> done;
};

Painter& ThePainter() {
    static Painter painter;
    return painter;
}

void Start() {
    Painter& p = ThePainter();
    std::call_once(p.started, [&p] {
        try {
            p.done = std::async(std::launch::async, [&p] { p.pictures = PaintAll(); });
        } catch (const std::system_error&) {
            p.pictures = PaintAll();  // no thread to be had: here and now
        }
    });
}
}  // namespace

void CountdownPictures::Prepare() {
    Start();
}

const std::vector<std::shared_ptr<Texture>>& CountdownPictures::All() {
    Start();
    static const bool ready = [] {
        Painter& p = ThePainter();
        if (p.done.valid()) p.done.get();
        return true;
    }();
    (void)ready;
    return ThePainter().pictures;
}

}  // namespace lanehop
