// IconPainter: paints an icon from signed-distance shapes into a small anti-aliased texture, for the
// icon sets drawn in code (HUD, menus). Shapes are in icon units, 0..1 each way with y up, and are
// negative inside; each fill smooths its edge over one pixel and goes over what is painted already:
//
//   IconPainter icon;
//   icon.Outlined([](Vector2 p) { return IconPainter::Circle(p, {0.5f, 0.5f}, 0.4f); }, gold);
//   UISpriteLibrary::Register("Coin", icon.Done());
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace lanehop {

class Texture;

class IconPainter {
public:
    using Shape = std::function<float(Vector2)>;

    static constexpr int kSize = 128;  // pixels; icons show at 40-110 pixels on phones
    static constexpr float kOutline = 0.035f;
    // The dark rim and detail colour every icon shares.
    static Color Ink();

    IconPainter();

    void Fill(const Shape& shape, const Color& color);
    // The shape with a dark rim around it, so the icon reads over any background.
    void Outlined(const Shape& shape, const Color& color);
    // Leaves the shape transparent again (cut-outs through everything painted so far).
    void Erase(const Shape& shape);
    std::shared_ptr<Texture> Done();

    // Registers make()'s icon under name unless the sprite library already holds one.
    static void Register(const char* name, std::shared_ptr<Texture> (*make)());

    static float Circle(Vector2 p, Vector2 centre, float radius);
    static float RoundBox(Vector2 p, Vector2 lo, Vector2 hi, float radius);
    static float Polygon(Vector2 p, std::initializer_list<Vector2> points);
    // A stroke from a to b with round ends.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
    // An ellipse with radii r, turned by angle (radians, anticlockwise).
    static float Ellipse(Vector2 p, Vector2 centre, Vector2 r, float angle);
    // A stroke along a circle, symmetric about the direction from the centre at angle, spanning
    // halfSpan radians each side of it, with round ends.
    static float Arc(Vector2 p, Vector2 centre, float radius, float angle, float halfSpan, float halfWidth);

private:
    void Blend(int x, int y, const Color& c, float cover);
    float Cover(const Shape& shape, int x, int y) const;

    std::shared_ptr<Texture> texture_;
};

}  // namespace lanehop
