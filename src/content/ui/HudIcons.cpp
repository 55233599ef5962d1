/*
 * Draws the HUD icons as 128 by 128 textures from signed distance shapes and puts them in the
 * sprite library. The icon functions build their shapes from Circle, RoundBox and Polygon: min
 * joins two shapes, max keeps what they share, a minus sign turns one inside out, and subtracting
 * a number grows it. IconCanvas turns distances into pixel coverage and lays colours down in call
 * order, so later fills cover earlier ones. Register runs an icon function when its name is still
 * free in the library.
 */
#include "content/ui/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

namespace {
constexpr int kSize = 128;  // pixels; the HUD shows icons at 40-110 pixels on phones
// In icon units, so the rim is 0.035 * 128, about 4.5 pixels wide.
constexpr float kOutline = 0.035f;
const Color kInk = Colors::FromHex(0x1B1B24, 0.9f);

// Signed distances in icon units (0..1, y up): negative inside.
using Shape = std::function<float(Vector2)>;

float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}

// lo and hi are the outer corners: the box is shrunk by r on every side and the distance then
// grown back by r, which rounds the corners without changing the size. Keep r at or below half the
// shorter side. The coin's bar is 0.1 wide with r 0.05, so its ends are half circles.
float RoundBox(Vector2 p, Vector2 lo, Vector2 hi, float r) {
    const Vector2 c = (lo + hi) * 0.5f;
    const Vector2 q = glm::abs(p - c) - (hi - lo) * 0.5f + Vector2(r);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Takes the smallest squared distance to an edge, with one square root at the end, and flips the
// sign for each edge that a level ray from p crosses. The points may run either way round, but
// there must be at least one, and neighbours must differ because each edge's squared length is a
// divisor.
float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
    const std::vector<Vector2> v(points);
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Paints shapes over each other, each edge smoothed over one pixel.
class IconCanvas {
public:
    IconCanvas() : texture_(std::make_shared<Texture>(kSize, kSize, Colors::clear)) {
        texture_->wrap = Texture::Wrap::Clamp;
    }
    void Fill(const Shape& shape, const Color& color) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f) / kSize,
                                (static_cast<float>(y) + 0.5f) / kSize);
                // shape(p) * kSize is the distance in pixels: half a pixel inside gives full
                // cover, on the edge 0.5, half a pixel outside none.
                const float cover = std::clamp(0.5f - shape(p) * kSize, 0.0f, 1.0f);
                if (cover > 0.0f) Blend(x, y, color, cover);
            }
        }
    }
    // The shape with a dark rim around it, so the icon reads over any background.
    void Outlined(const Shape& shape, const Color& color) {
        // The grown ink shape goes down first; in the other order it would cover the coloured one.
        Fill([&](Vector2 p) { return shape(p) - kOutline; }, kInk);
        Fill(shape, color);
    }
    std::shared_ptr<Texture> Done() {
        texture_->MarkModified();
        return texture_;
    }

private:
    // Lays c over the pixel with alpha kept apart from the colour, hence the division by the
    // combined alpha. White at half cover on a clear pixel gives 0.5 / 0.5, so it stays white at
    // alpha 0.5 and does not darken. A combined alpha of zero leaves before that division.
    void Blend(int x, int y, const Color& c, float cover) {
        const Color under = texture_->GetPixel(x, y);
        const float a = c.w * cover;
        const float out = a + under.w * (1.0f - a);
        if (out <= 0.0f) return;
        const Vector3 rgb = (Vector3(c) * a + Vector3(under) * under.w * (1.0f - a)) / out;
        texture_->SetPixel(x, y, Color(rgb, out));
    }
    std::shared_ptr<Texture> texture_;
};

std::shared_ptr<Texture> Coin() {
    IconCanvas icon;
    const Vector2 c(0.5f, 0.5f);
    icon.Outlined([&](Vector2 p) { return Circle(p, c, 0.42f); }, Colors::FromHex(0xD98E04));
    icon.Fill([&](Vector2 p) { return Circle(p, c, 0.33f); }, Colors::FromHex(0xFFC933));
    icon.Fill(
        [&](Vector2 p) {
            return RoundBox(p, {0.45f, 0.3f}, {0.55f, 0.7f}, 0.05f);
        },
        Colors::FromHex(0xE09A12));
    icon.Fill([&](Vector2 p) { return Circle(p, {0.37f, 0.64f}, 0.06f); }, Color(1.0f, 1.0f, 1.0f, 0.7f));
    return icon.Done();
}

std::shared_ptr<Texture> Magnet() {
    IconCanvas icon;
    const Vector2 c(0.5f, 0.56f);
    const auto arch = [c](Vector2 p) {
        // The outer disc minus the inner one leaves a band from 0.14 to 0.34 around c; below c.y
        // the 1.0 counts as far outside, which cuts it to a half ring.
        const float ring = std::max(Circle(p, c, 0.34f), -Circle(p, c, 0.14f));
        return p.y >= c.y ? ring : 1.0f;
    };
    const auto body = [&](Vector2 p) {
        // The legs span the same x ranges as the band's two ends and rise 0.01 past c.y, so no gap
        // shows at the joint.
        const float legs = std::min(RoundBox(p, {0.16f, 0.16f}, {0.36f, 0.57f}, 0.0f),
                                    RoundBox(p, {0.64f, 0.16f}, {0.84f, 0.57f}, 0.0f));
        return std::min(arch(p), legs);
    };
    icon.Outlined(body, Colors::FromHex(0xE53935));
    const auto tips = [](Vector2 p) {
        return std::min(RoundBox(p, {0.16f, 0.16f}, {0.36f, 0.3f}, 0.0f),
                        RoundBox(p, {0.64f, 0.16f}, {0.84f, 0.3f}, 0.0f));
    };
    icon.Fill(tips, Colors::FromHex(0xE8EEF2));
    return icon.Done();
}

std::shared_ptr<Texture> JetPack() {
    IconCanvas icon;
    const auto flame = [](float x) {
        // The returned shape runs after flame has returned, so it holds x by value.
        return [x](Vector2 p) {
            return Polygon(p, {{x - 0.1f, 0.34f}, {x + 0.1f, 0.34f}, {x, 0.06f}}) - 0.02f;
        };
    };
    // The flames are painted before the tanks, whose lower edge at 0.32 then hides the flames'
    // flat tops at 0.34.
    for (float x : {0.33f, 0.67f}) {
        icon.Fill(flame(x), Colors::FromHex(0xFF7A00));
        icon.Fill(
            [x](Vector2 p) {
                return Polygon(p, {{x - 0.05f, 0.34f}, {x + 0.05f, 0.34f}, {x, 0.16f}});
            },
            Colors::FromHex(0xFFE14D));
    }
    const auto tanks = [](Vector2 p) {
        // Joined into one shape before outlining, so a single rim runs around both tanks and the
        // bridge between them, with no dark line where they meet.
        return std::min({RoundBox(p, {0.2f, 0.32f}, {0.46f, 0.86f}, 0.12f),
                         RoundBox(p, {0.54f, 0.32f}, {0.8f, 0.86f}, 0.12f),
                         RoundBox(p, {0.4f, 0.5f}, {0.6f, 0.7f}, 0.0f)});
    };
    icon.Outlined(tanks, Colors::FromHex(0x8FA3B0));
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.2f, 0.6f}, {0.8f, 0.66f}, 0.0f);
        },
        Colors::FromHex(0xE53935));
    return icon.Done();
}

std::shared_ptr<Texture> Shoes() {
    IconCanvas icon;
    const auto boot = [](Vector2 p) {
        return std::min(RoundBox(p, {0.3f, 0.22f}, {0.58f, 0.78f}, 0.07f),
                        RoundBox(p, {0.3f, 0.14f}, {0.88f, 0.42f}, 0.12f));
    };
    const auto wing = [](Vector2 p) {
        return Polygon(p, {{0.32f, 0.7f},
                           {0.06f, 0.86f},
                           {0.12f, 0.7f},
                           {0.04f, 0.66f},
                           {0.14f, 0.56f},
                           {0.06f, 0.5f},
                           {0.32f, 0.48f}}) -
               0.01f;
    };
    // The wing goes first so that the boot covers its root.
    icon.Outlined(wing, Colors::white);
    icon.Outlined(boot, Colors::FromHex(0x2F8FE8));
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.3f, 0.14f}, {0.88f, 0.22f}, 0.04f);
        },
        Colors::FromHex(0xF5F5F5));
    return icon.Done();
}

std::shared_ptr<Texture> Shuriken() {
    IconCanvas icon;
    const Vector2 c(0.5f, 0.5f);
    const auto star = [c](Vector2 p) {
        const float r = 0.44f, i = 0.11f;
        return Polygon(p - c,
                       {{0.0f, r}, {i, i}, {r, 0.0f}, {i, -i}, {0.0f, -r}, {-i, -i}, {-r, 0.0f}, {-i, i}});
    };
    icon.Outlined(star, Colors::FromHex(0xC5D0D8));
    icon.Fill([c](Vector2 p) { return Circle(p, c, 0.07f); }, kInk);
    return icon.Done();
}

std::shared_ptr<Texture> PauseBars() {
    IconCanvas icon;
    icon.Fill(
        [](Vector2 p) {
            return std::min(RoundBox(p, {0.28f, 0.24f}, {0.43f, 0.76f}, 0.04f),
                            RoundBox(p, {0.57f, 0.24f}, {0.72f, 0.76f}, 0.04f));
        },
        Colors::white);
    return icon.Done();
}

std::shared_ptr<Texture> PlayTriangle() {
    IconCanvas icon;
    icon.Fill(
        [](Vector2 p) {
            // Growing by 0.03 also rounds the corners: the left side moves out to 0.31 and the tip
            // to 0.79.
            return Polygon(p, {{0.34f, 0.26f}, {0.34f, 0.74f}, {0.76f, 0.5f}}) - 0.03f;
        },
        Colors::white);
    return icon.Done();
}

void Add(const char* name, std::shared_ptr<Texture> (*make)()) {
    // Checked before make runs, so a repeated Register draws nothing again and a sprite already
    // held under the name stays.
    if (UISpriteLibrary::Find(name)) return;
    std::shared_ptr<Texture> texture = make();
    texture->name = name;
    UISpriteLibrary::Register(name, std::move(texture));
}
}  // namespace

void HudIcons::Register() {
    Add(kCoin, Coin);
    Add(kMagnet, Magnet);
    Add(kJetPack, JetPack);
    Add(kShoes, Shoes);
    Add(kShuriken, Shuriken);
    Add(kPause, PauseBars);
    Add(kPlay, PlayTriangle);
}

}  // namespace lanehop
