/*
 * Builds the clothes an animal can wear and hands them to a Swapper or a PlayerState. Fit goes
 * through Hang, which hangs one hidden, empty object per hat, pair of glasses and neckwear on the
 * model and gathers the coat and face materials. An object gets its mesh later, when the outfit
 * component calls the maker it was given, which ends in Wardrobe::MeshOf. Models of the same
 * animal share one wardrobe through a weak cache, and whatever uses a part of it keeps all of it
 * alive. The model's parts must exist before Fit runs, because mounts and renderers are looked up
 * by name.
 */
#include "content/look/Outfits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

#include "content/look/Animals.h"
#include "content/look/MeshKit.h"
#include "menus/Swapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "runner/OutfitDresser.h"
#include "runner/PlayerState.h"

namespace lanehop {

namespace {

using ItemList = std::vector<Outfits::Item>;
constexpr int kObjectSlots = 3;  // hats, glasses, neckwear
// Indexed by object slot. The mount decides the space an item's mesh is built in: hats are seated
// round the origin of "HeadTop", glasses use the head measures of Animals::Fitting and neckwear
// its body measures.
constexpr std::array<std::string_view, kObjectSlots> kMounts = {"HeadTop", "Head", "Body"};
constexpr std::array<std::string_view, Outfits::kSlots> kSlotNames = {"Hat", "Glasses", "Neck", "Coat",
                                                                      "Face"};

// What a player earns in a run (1000 to 2000 coins) buys a cheap item or two; the best of a slot
// takes a few runs.
const ItemList kHats = {{"No Hat", 0},      {"Cap", 150},     {"Beanie", 300},
                        {"Party Hat", 500}, {"Top Hat", 800}, {"Crown", 1500}};
// An item's position in its list is its number everywhere else: the index into the maker tables
// below, into the hung objects and into the material lists. Adding or reordering items here means
// changing those tables in the same way, or a name will show another item's look.
const ItemList kGlasses = {{"No Glasses", 0},
                           {"Round Glasses", 200},
                           {"Sunglasses", 400},
                           {"Heart Shades", 700},
                           {"Ski Goggles", 1000}};
const ItemList kNeckwear = {{"Nothing", 0},   {"Scarf", 250},       {"Bow Tie", 400},
                            {"Bandana", 600}, {"Bell Collar", 800}, {"Flower Garland", 1200}};
// The coat lists differ per animal, but each must hold one entry more than its CoatList, since
// item 0 is the model's own fur and has no Coat.
const ItemList kBunnyCoats = {{"Snow White", 0},       {"Candy Pink", 300}, {"Sky Blue", 500},
                              {"Sailor Stripes", 800}, {"Patchwork", 1100}, {"Golden", 1500}};
const ItemList kCatCoats = {{"Ginger", 0},  {"Cherry", 300},  {"Smoky", 500},
                            {"Tiger", 800}, {"Calico", 1100}, {"Golden", 1500}};
const ItemList kBearCoats = {{"Brown", 0},        {"Honey", 300},     {"Cocoa", 500},
                             {"Lumberjack", 800}, {"Midnight", 1100}, {"Golden", 1500}};
const ItemList kFaces = {{"Sweet", 0}, {"Rosy", 100}, {"Sunny", 250}, {"Freckles", 450}, {"Minty", 700}};

// How a coat looks: a tint, or a pattern of two colours (white keeps the fur's own colour).
struct Coat {
    enum class Pattern { Plain, Stripes, Checker, Spots };
    Pattern pattern = Pattern::Plain;
    // A plain coat uses only a, as the material's colour; the patterns draw both a and b into a
    // texture.
    Color a{1.0f};
    Color b{1.0f};
};
using CoatList = std::array<Coat, 5>;  // items 1 to 5; item 0 is the model's own material

constexpr Color kGold = Colors::FromHex(0xFFD75E);
// Entry n dresses item n + 1. The stripes at entry 2, for example, belong to item 3, "Sailor
// Stripes", and the gold at entry 4 to item 5, "Golden".
const CoatList kBunnyCoatLooks = {
    {{Coat::Pattern::Plain, Colors::FromHex(0xFFC2D8)},
     {Coat::Pattern::Plain, Colors::FromHex(0xB8D8FF)},
     {Coat::Pattern::Stripes, Colors::white, Colors::FromHex(0x6F95E0)},
     {Coat::Pattern::Checker, Colors::FromHex(0xFFE2A8), Colors::FromHex(0xBDE8C8)},
     {Coat::Pattern::Plain, kGold}}};
const CoatList kCatCoatLooks = {{{Coat::Pattern::Plain, Colors::FromHex(0xFF8C8C)},
                                 {Coat::Pattern::Plain, Colors::FromHex(0xA8A4BC)},
                                 {Coat::Pattern::Stripes, Colors::white, Colors::FromHex(0x5A3A2A)},
                                 {Coat::Pattern::Spots, Colors::white, Colors::FromHex(0x6A4A3A)},
                                 {Coat::Pattern::Plain, kGold}}};
const CoatList kBearCoatLooks = {
    {{Coat::Pattern::Plain, Colors::FromHex(0xFFCC70)},
     {Coat::Pattern::Plain, Colors::FromHex(0x9C7C6C)},
     {Coat::Pattern::Checker, Colors::FromHex(0xFF6A5A), Colors::FromHex(0x6A5050)},
     {Coat::Pattern::Plain, Colors::FromHex(0x8898D8)},
     {Coat::Pattern::Plain, kGold}}};
// Four looks for the five faces: item 0, "Sweet", keeps the face's own material, so "Rosy" is
// entry 0.
const std::array<Coat, 4> kFaceLooks = {{{Coat::Pattern::Plain, Colors::FromHex(0xFFC4D4)},
                                         {Coat::Pattern::Plain, Colors::FromHex(0xFFF0A0)},
                                         {Coat::Pattern::Spots, Colors::white, Colors::FromHex(0xC08A68)},
                                         {Coat::Pattern::Plain, Colors::FromHex(0xC4F2DA)}}};

// A value with no case of its own gets the bunny's looks. Items falls back the same way, so names
// and materials still match.
const CoatList& CoatLooks(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return kCatCoatLooks;
        case Animal::Bear:
            return kBearCoatLooks;
        case Animal::Bunny:
        default:
            return kBunnyCoatLooks;
    }
}

std::shared_ptr<Material> MakeMaterial(const Coat& look, const char* name) {
    // Only a plain coat puts its colour in the material. A patterned one already has both colours
    // in its texture, so the material stays white and does not tint them a second time.
    auto m = std::make_shared<Material>(look.pattern == Coat::Pattern::Plain ? look.a : Colors::white);
    m->name = name;
    switch (look.pattern) {
        case Coat::Pattern::Stripes:
            m->mainTexture = Texture::Stripes(32, 2, look.a, look.b);
            m->SetTextureScale("_MainTex", Vector2(1.0f, 3.0f));
            break;
        case Coat::Pattern::Checker:
            m->mainTexture = Texture::Checker(32, 2, look.a, look.b);
            m->SetTextureScale("_MainTex", Vector2(2.5f, 2.5f));
            break;
        case Coat::Pattern::Spots:
            m->mainTexture = Texture::Noise(64, 6, look.a, look.b, 7);
            // Nearest filtering takes one texel without blending its neighbours, which gives the
            // spots hard edges instead of a soft blur.
            m->mainTexture->filter = Texture::Filter::Nearest;
            m->SetTextureScale("_MainTex", Vector2(4.0f, 4.0f));
            break;
        case Coat::Pattern::Plain:
            break;
    }
    return m;
}

// --- Hats: built for a head seat at y = 0 with the bunny's head size, then fitted per animal. ---

std::shared_ptr<Mesh> Cap() {
    MeshKit k;
    const Color red = Colors::FromHex(0xE8483E);
    // The ball is flattened to 0.19 * 0.62 = 0.118 high, so the button centred at y = 0.12 sits
    // half sunk in its top. A change to the radius or the flattening has to move the button too.
    k.Ball(0.19f, 2, Vector3(0.0f, 0.0f, 0.0f), red, Vector3(1.0f, 0.62f, 1.0f));
    k.Ball(0.16f, 2, Vector3(0.0f, 0.015f, 0.2f), Colors::FromHex(0xF4F0E8), Vector3(1.0f, 0.12f, 0.8f));
    k.Ball(0.03f, 1, Vector3(0.0f, 0.12f, 0.0f), Colors::FromHex(0xF4F0E8));
    return k.Build();
}

std::shared_ptr<Mesh> Beanie() {
    MeshKit k;
    k.Ball(0.2f, 2, Vector3(0.0f, 0.0f, 0.0f), Colors::FromHex(0x4C8BE8), Vector3(1.0f, 0.78f, 1.0f));
    k.Torus(0.19f, 0.045f, 20, 8, Vector3(0.0f, 0.02f, 0.0f), Colors::FromHex(0xF2F2F2));
    k.Ball(0.075f, 1, Vector3(0.0f, 0.17f, 0.0f), Colors::FromHex(0xF2F2F2));
    return k.Build();
}

std::shared_ptr<Mesh> PartyHat() {
    MeshKit k;
    const std::array<Color, 3> bands = {Colors::FromHex(0xFF5FA2), Colors::FromHex(0xFFD84A),
                                        Colors::FromHex(0x4FC8E8)};
    // Three bands stacked into one cone, tip up.
    const float base = 0.15f, height = 0.4f;
    // Each band's top radius is the next one's bottom radius, so the sides line up as one slope:
    // 0.15 to 0.10, 0.10 to 0.05, then 0.05 to 0. The last radius is held at 0.005 so the tip
    // keeps a tiny ring instead of shrinking to nothing.
    for (int i = 0; i < 3; ++i) {
        const float y0 = height * static_cast<float>(i) / 3.0f,
                    y1 = height * static_cast<float>(i + 1) / 3.0f;
        const float r0 = base * (1.0f - y0 / height), r1 = base * (1.0f - y1 / height);
        k.Frustum(r0, std::max(r1, 0.005f), y1 - y0, 16, Vector3(0.0f, (y0 + y1) * 0.5f, 0.0f),
                  bands[static_cast<std::size_t>(i)]);
    }
    k.Ball(0.05f, 1, Vector3(0.0f, height, 0.0f), Colors::white);
    k.Torus(0.15f, 0.025f, 16, 6, Vector3(0.0f, 0.01f, 0.0f), Colors::white);
    return k.Build();
}

std::shared_ptr<Mesh> TopHat() {
    MeshKit k;
    const Color black = Colors::FromHex(0x26232C);
    k.Cylinder(0.23f, 0.03f, 24, Vector3(0.0f, 0.02f, 0.0f), black);
    // The crown spans y = 0.03 to 0.33 and the brim ends at 0.035, so the two overlap and leave no
    // gap. The ribbon's radius of 0.147 is a little more than the crown's at that height (about
    // 0.1435 at the ribbon's upper edge), which keeps it visible.
    k.Frustum(0.14f, 0.155f, 0.3f, 24, Vector3(0.0f, 0.18f, 0.0f), black);
    k.Cylinder(0.147f, 0.06f, 24, Vector3(0.0f, 0.07f, 0.0f), Colors::FromHex(0xD8344A));
    return k.Build();
}

std::shared_ptr<Mesh> Crown() {
    MeshKit k;
    const Color gold = Colors::FromHex(0xFFC93A);
    k.Frustum(0.16f, 0.175f, 0.1f, 20, Vector3(0.0f, 0.05f, 0.0f), gold);
    constexpr int kPoints = 7;
    for (int i = 0; i < kPoints; ++i) {
        // The angle runs from +z towards +x, so point 0 is at the front. Turning a gem by the same
        // angle, converted to degrees for the Euler turn, points its thin axis outward and lays it
        // flat against the rim.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kPoints;
        const Vector3 rim(0.168f * std::sin(a), 0.0f, 0.168f * std::cos(a));
        k.Cone(0.045f, 0.11f, 6, rim + Vector3(0.0f, 0.15f, 0.0f), gold);
        k.Ball(0.022f, 1, rim + Vector3(0.0f, 0.215f, 0.0f), Colors::FromHex(0xFFF2B0));
        const Color gem = i % 2 == 0 ? Colors::FromHex(0xE0304A) : Colors::FromHex(0x3A78E8);
        k.Ball(0.025f, 1, rim * 1.07f + Vector3(0.0f, 0.05f, 0.0f), gem, Vector3(1.0f, 1.0f, 0.6f),
               Vector3(0.0f, glm::degrees(a), 0.0f));
    }
    return k.Build();
}

// Where the hat sits on the head top: lifted or sunk, moved forward, tilted forward, and how big.
struct HatSeat {
    Vector3 at{0.0f};
    float tilt = 0.0f;
    float scale = 1.0f;
};

// The bunny's tall ears stand at the top of its head: its hats sit smaller, in front of them.
HatSeat SeatOf(Animal animal, const Animals::Fitting& f) {
    // Hats are modelled for a head 0.35 in half width, so this is 1 for such a head. A cat with a
    // half width of 0.42 would give 1.2 and a hat scale of 1.2 * 1.2 = 1.44. The offsets below are
    // not multiplied by it.
    const float size = f.headRadii.x / 0.35f;
    switch (animal) {
        case Animal::Cat:
            return {Vector3(0.0f, -0.03f, 0.05f), 10.0f, 1.2f * size};
        case Animal::Bear:
            return {Vector3(0.0f, -0.04f, 0.03f), 6.0f, 1.2f * size};
        case Animal::Bunny:
        default:
            return {Vector3(0.0f, -0.04f, 0.12f), 20.0f, 1.05f * size};
    }
}

// Bakes the seat into a new mesh, so the item object can hang on its mount with no offset, turn or
// scale of its own.
std::shared_ptr<Mesh> Seated(const std::shared_ptr<Mesh>& hat, const HatSeat& seat) {
    MeshKit k;
    k.Add(hat, MeshKit::Placement(seat.at, Vector3(seat.tilt, 0.0f, 0.0f), Vector3(seat.scale)),
          Colors::white);
    return k.Build();
}

// --- Glasses: in the head part's space, in front of the animal's eyes. ---

// A thin bar from a to b.
void Bar(MeshKit& k, const Vector3& a, const Vector3& b, float thickness, const Color& color) {
    const Vector3 d = b - a;
    const float length = glm::length(d);
    // Points that coincide have no direction, and dividing by their distance would put NaN into
    // the matrix. Such a bar is left out.
    if (length < 1e-5f) return;
    // Read from right to left: a unit box is stretched along z to the bar's length, turned so that
    // z runs from a to b, then moved to the midpoint. It has to be the midpoint because the box is
    // centred on its origin.
    const Matrix4x4 m = glm::translate(Matrix4x4(1.0f), (a + b) * 0.5f) *
                        glm::mat4_cast(Quat::LookRotation(d / length)) *
                        glm::scale(Matrix4x4(1.0f), Vector3(thickness, thickness, length));
    k.Add(Mesh::Box(Vector3(1.0f)), m, color);
}

struct EyeFrame {
    Vector3 lens;    // the right lens's centre
    float yaw;       // degrees the right lens turns outward
    float radius;    // lens radius
    Vector3 temple;  // where the right arm meets the head's side
};

EyeFrame FrameOf(const Animals::Fitting& f) {
    EyeFrame e;
    e.lens = f.eye + Vector3(0.0f, 0.0f, 0.045f);
    // The lens turns outward with the eye's place on the head, but less than the head's surface
    // does: the factor 1.6 flattens the angle. An eye 0.1 to the side and 0.1 forward of the
    // centre gives 32 degrees, not 45.
    e.yaw = glm::degrees(std::atan2(f.eye.x - f.headCentre.x, (f.eye.z - f.headCentre.z) * 1.6f));
    e.radius = 0.085f * f.eyeSize;
    // The temple takes the eye's height, which is also the lens's height, so the arms run level.
    // It lies just behind the head's middle and just short of its half width.
    e.temple =
        f.headCentre + Vector3(f.headRadii.x * 0.98f, f.eye.y - f.headCentre.y, -f.headRadii.z * 0.05f);
    return e;
}

void Arms(MeshKit& k, const EyeFrame& e, const Color& color) {
    for (float side : {1.0f, -1.0f}) {
        // Everything is measured for the right side and mirrored by flipping x alone. The hinge
        // starts at 0.95 of the lens radius, inside the rim, so no gap shows between rim and arm.
        const Vector3 hinge(side * (e.lens.x + e.radius * 0.95f), e.lens.y, e.lens.z - 0.03f);
        Bar(k, hinge, Vector3(side * e.temple.x, e.temple.y, e.temple.z), 0.022f, color);
    }
}

void Bridge(MeshKit& k, const EyeFrame& e, const Color& color) {
    // The bridge runs between the lenses' inner edges and reaches a tenth of a radius into each of
    // them. If the two edges meet at the middle, Bar gets a length near zero and adds nothing.
    const float inner = e.lens.x - e.radius * 0.9f;
    Bar(k, Vector3(inner, e.lens.y + 0.01f, e.lens.z + 0.005f),
        Vector3(-inner, e.lens.y + 0.01f, e.lens.z + 0.005f), 0.022f, color);
}

std::shared_ptr<Mesh> RoundGlasses(const Animals::Fitting& f) {
    const EyeFrame e = FrameOf(f);
    const Color frame = Colors::FromHex(0x3A2A22);
    MeshKit k;
    for (float side : {1.0f, -1.0f}) {
        // A torus lies flat round the y axis. The pitch of 90 degrees stands it up to face
        // forward, and the yaw, applied after it in the engine's z, x, y order, then turns it
        // outward with its lens.
        k.Torus(e.radius, 0.014f, 20, 6, Vector3(side * e.lens.x, e.lens.y, e.lens.z), frame,
                Vector3(90.0f, side * e.yaw, 0.0f));
        k.Ball(e.radius * 0.92f, 2, Vector3(side * e.lens.x, e.lens.y, e.lens.z - 0.004f),
               Colors::FromHex(0xE8F4FF), Vector3(1.0f, 1.0f, 0.08f), Vector3(0.0f, side * e.yaw, 0.0f));
    }
    Bridge(k, e, frame);
    Arms(k, e, frame);
    return k.Build();
}

std::shared_ptr<Mesh> Sunglasses(const Animals::Fitting& f) {
    const EyeFrame e = FrameOf(f);
    const Color frame = Colors::FromHex(0x202024);
    MeshKit k;
    for (float side : {1.0f, -1.0f}) {
        const Vector3 at(side * e.lens.x, e.lens.y, e.lens.z);
        k.Ball(e.radius * 1.15f, 2, at, Colors::FromHex(0x2A2F3A), Vector3(1.0f, 0.78f, 0.2f),
               Vector3(0.0f, side * e.yaw, side * -6.0f));
        // The brow bar is 2.3 radii wide, exactly the width of the lens below it (twice 1.15), so
        // both have to change together. It has the lens's yaw but not its roll of 6 degrees.
        k.Box(Vector3(e.radius * 2.3f, 0.025f, 0.03f), at + Vector3(0.0f, e.radius * 0.72f, 0.005f), frame,
              Vector3(0.0f, side * e.yaw, 0.0f));
    }
    Bridge(k, e, frame);
    Arms(k, e, frame);
    return k.Build();
}

std::shared_ptr<Mesh> HeartShades(const Animals::Fitting& f) {
    const EyeFrame e = FrameOf(f);
    const Color pink = Colors::FromHex(0xFF4F86);
    MeshKit k;
    for (float side : {1.0f, -1.0f}) {
        const Vector3 at(side * e.lens.x, e.lens.y, e.lens.z);
        const float r = e.radius * 0.55f;
        const Vector3 euler(0.0f, side * e.yaw, 0.0f);
        const Quaternion turn = Quat::Euler(euler);
        // A heart is two balls for the lobes and a box turned 45 degrees for the point. Offsets go
        // through the lens's yaw so that all three stay in its plane. The box's roll acts before
        // its yaw, so the corner still points down on a turned lens; it ends about 1.2 r below the
        // centre.
        k.Ball(r, 2, at + turn * Vector3(-r * 0.75f, r * 0.45f, 0.0f), pink, Vector3(1.0f, 1.0f, 0.3f),
               euler);
        k.Ball(r, 2, at + turn * Vector3(r * 0.75f, r * 0.45f, 0.0f), pink, Vector3(1.0f, 1.0f, 0.3f), euler);
        k.Box(Vector3(r * 1.45f, r * 1.45f, r * 0.55f), at + turn * Vector3(0.0f, -r * 0.2f, 0.0f), pink,
              Vector3(0.0f, side * e.yaw, 45.0f));
    }
    Bridge(k, e, pink);
    Arms(k, e, pink);
    return k.Build();
}

std::shared_ptr<Mesh> SkiGoggles(const Animals::Fitting& f) {
    const EyeFrame e = FrameOf(f);
    MeshKit k;
    const Vector3 mid(0.0f, e.lens.y + 0.01f, e.lens.z - 0.005f);
    // One wide shell covers both eyes, with a smaller one slightly ahead of it as the glass. With
    // lens.x 0.15 and radius 0.085 the orange reaches 0.055 in front of mid and the blue 0.059, so
    // the blue shows in the middle and the orange remains as a frame.
    k.Ball(e.lens.x + e.radius * 1.2f, 2, mid, Colors::FromHex(0xFF9A2E), Vector3(1.0f, 0.42f, 0.22f));
    k.Ball(e.lens.x + e.radius * 1.0f, 2, mid + Vector3(0.0f, 0.0f, 0.012f), Colors::FromHex(0x48C8F0),
           Vector3(1.0f, 0.36f, 0.2f));
    // The strap round the back of the head, which the camera behind the runner sees.
    const Vector3 ring(f.headRadii.x * 1.02f, 1.0f, f.headRadii.z * 1.02f);
    // The torus has a ring radius of 1, so the scale itself is the strap's radius on each axis.
    // Scaling squeezes the tube as well: on a head 0.35 wide it is about 0.018 thick sideways, but
    // still 0.05 to either side in height, where the scale is 1.
    k.Add(Mesh::Torus(1.0f, 0.05f, 28, 6),
          MeshKit::Placement(Vector3(0.0f, mid.y, f.headCentre.z), Vec3::zero, ring),
          Colors::FromHex(0x2E2E38));
    return k.Build();
}

// --- Neckwear: in the body part's space, round the top of the body where the head joins. ---

struct Collar {
    Vector3 centre;  // middle of the ring
    Vector3 radii;   // ring radii (x, 1, z)
};

Collar CollarOf(const Animals::Fitting& f) {
    const float y = f.neck.y - 0.05f;
    const float h = (y - f.bodyCentre.y) / f.bodyRadii.y;
    const float across = std::sqrt(std::max(1.0f - h * h, 0.05f));
    return {Vector3(0.0f, y, f.bodyCentre.z), Vector3(f.bodyRadii.x * across, 1.0f, f.bodyRadii.z * across)};
}

void Ring(MeshKit& k, const Collar& c, float tube, float grow, const Color& color) {
    // Tube is a share of the ring's radius, not a length, because the ring is a unit torus scaled
    // by the collar's radii plus grow. For a radius of 0.2, a tube of 0.07 and a grow of 0.02 it
    // is 0.22 * 0.07 = 0.015 thick sideways and 0.07 in height.
    k.Add(Mesh::Torus(1.0f, tube, 28, 8),
          MeshKit::Placement(c.centre, Vec3::zero, c.radii + Vector3(grow, 0.0f, grow)), color);
}

Vector3 Front(const Collar& c, float out) {
    return c.centre + Vector3(0.0f, 0.0f, c.radii.z + out);
}

std::shared_ptr<Mesh> Scarf(const Animals::Fitting& f) {
    const Collar c = CollarOf(f);
    const Color red = Colors::FromHex(0xE23C4A), stripe = Colors::FromHex(0xFFF2E0);
    MeshKit k;
    Ring(k, c, 0.07f, 0.02f, red);
    Ring(k, {c.centre + Vector3(0.0f, 0.0f, 0.0f), c.radii}, 0.045f, 0.08f, stripe);
    // Two ends hang down the back and flutter out behind the runner.
    const Vector3 back = c.centre + Vector3(0.0f, 0.0f, -c.radii.z - 0.06f);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? 0.06f : -0.05f;
        const Vector3 top = back + Vector3(side, 0.0f, 0.0f);
        // The pitch swings the lower end backwards, by 55 degrees for the first end and 43 for the
        // second. The roll follows the sign of side, about 7 and -6 degrees, so the two ends
        // spread apart.
        const Vector3 euler(55.0f - 12.0f * i, 0.0f, side * 120.0f);
        const Quaternion turn = Quat::Euler(euler);
        // The box is placed by its centre, so half its length of 0.26 is taken off along its own
        // turned axis; its upper edge then stays at top whatever the angle. The stripes are 0.002
        // wider and thicker than the cloth so that their faces do not coincide with it.
        k.Box(Vector3(0.1f, 0.26f, 0.035f), top + turn * Vector3(0.0f, -0.13f, 0.0f), red, euler);
        k.Box(Vector3(0.102f, 0.035f, 0.037f), top + turn * Vector3(0.0f, -0.17f, 0.0f), stripe, euler);
        k.Box(Vector3(0.102f, 0.02f, 0.037f), top + turn * Vector3(0.0f, -0.25f, 0.0f), stripe, euler);
    }
    return k.Build();
}

std::shared_ptr<Mesh> BowTie(const Animals::Fitting& f) {
    const Collar c = CollarOf(f);
    const Color purple = Colors::FromHex(0x7A4FD8), dots = Colors::FromHex(0xFFE15A);
    MeshKit k;
    Ring(k, c, 0.022f, 0.01f, purple);
    const Vector3 knot = Front(c, 0.03f) + Vector3(0.0f, 0.01f, 0.0f);
    for (float side : {1.0f, -1.0f}) {
        // The roll turns each cone's tip inward. With the centre 0.07 out and half a height of
        // 0.065, the tip ends 0.005 from the middle, where the knot covers it, and the wide base
        // forms the outer edge of the bow.
        k.Cone(0.07f, 0.13f, 8, knot + Vector3(side * 0.07f, 0.0f, 0.0f), purple,
               Vector3(0.0f, 0.0f, side * 90.0f));
        k.Ball(0.016f, 1, knot + Vector3(side * 0.095f, 0.02f, 0.03f), dots);
        k.Ball(0.014f, 1, knot + Vector3(side * 0.085f, -0.03f, 0.03f), dots);
    }
    k.Ball(0.035f, 1, knot + Vector3(0.0f, 0.0f, 0.01f), Colors::FromHex(0x5A36B0));
    return k.Build();
}

std::shared_ptr<Mesh> Bandana(const Animals::Fitting& f) {
    const Collar c = CollarOf(f);
    const Color blue = Colors::FromHex(0x2F7BE0);
    MeshKit k;
    Ring(k, c, 0.035f, 0.015f, blue);
    // A triangle of cloth down the chest, with white dots.
    const Vector3 top = Front(c, 0.0f) + Vector3(0.0f, 0.01f, -0.02f);
    const float w = c.radii.x * 0.85f;
    // Three segments make the cone a triangular piece of cloth, and the roll of 180 degrees turns
    // its tip down. Its radius follows the collar, so a broader animal gets a broader bandana of
    // the same height.
    k.Cone(w, 0.26f, 3, top + Vector3(0.0f, -0.12f, 0.0f), blue, Vector3(-16.0f, 180.0f, 180.0f));
    for (const Vector3& dot : {Vector3(0.0f, -0.08f, 0.045f), Vector3(-0.07f, -0.03f, 0.035f),
                               Vector3(0.07f, -0.03f, 0.035f), Vector3(0.0f, -0.17f, 0.065f)}) {
        // The dots' x places are written for a cloth radius of 0.2 and scaled to the real one: at
        // w = 0.17 a dot at 0.07 moves to about 0.06. Heights and depths stay as given.
        k.Ball(0.018f, 1, top + Vector3(dot.x * w / 0.2f, dot.y, dot.z), Colors::white,
               Vector3(1.0f, 1.0f, 0.5f));
    }
    return k.Build();
}

std::shared_ptr<Mesh> BellCollar(const Animals::Fitting& f) {
    const Collar c = CollarOf(f);
    MeshKit k;
    Ring(k, c, 0.03f, 0.01f, Colors::FromHex(0xE8407A));
    const Vector3 bell = Front(c, 0.06f) + Vector3(0.0f, -0.05f, 0.0f);
    const Color gold = Colors::FromHex(0xFFC93A);
    k.Ball(0.06f, 2, bell, gold);
    // The slit is sunk into the front of the bell. At this height the ball's surface is about
    // 0.057 in front of its centre and the box reaches 0.065, so only a thin strip of it shows.
    k.Box(Vector3(0.05f, 0.01f, 0.02f), bell + Vector3(0.0f, -0.02f, 0.055f), Colors::FromHex(0x6A4A20));
    k.Torus(0.02f, 0.008f, 8, 4, bell + Vector3(0.0f, 0.065f, 0.0f), gold, Vector3(90.0f, 0.0f, 0.0f));
    return k.Build();
}

std::shared_ptr<Mesh> FlowerGarland(const Animals::Fitting& f) {
    const Collar c = CollarOf(f);
    const std::array<Color, 3> petals = {Colors::FromHex(0xFF7AB0), Colors::FromHex(0xFFE45A),
                                         Colors::FromHex(0xFFFFFF)};
    MeshKit k;
    constexpr int kFlowers = 14;
    for (int i = 0; i < kFlowers; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kFlowers;
        const Vector3 at =
            c.centre + Vector3(std::sin(a) * (c.radii.x + 0.03f), 0.0f, std::cos(a) * (c.radii.z + 0.03f));
        // Colours repeat every three flowers. Fourteen flowers end on the second colour, next to
        // the first one at the start; a count that leaves a remainder of 1, such as 13, would put
        // two flowers of the same colour side by side.
        k.Ball(0.055f, 1, at, petals[static_cast<std::size_t>(i) % petals.size()],
               Vector3(1.0f, 0.75f, 1.0f));
        k.Ball(0.022f, 1, at + Vector3(std::sin(a), 0.3f, std::cos(a)) * 0.045f, Colors::FromHex(0xFFB020));
    }
    return k.Build();
}

// The makers of each object slot's item meshes, by item (item 0 is nothing). Hats are made for a
// head seat at y = 0 and seated per animal; the rest are fitted to the animal's measures.
using HatMaker = std::shared_ptr<Mesh> (*)();
using FittedMaker = std::shared_ptr<Mesh> (*)(const Animals::Fitting&);
// Each table follows the order of its item list, with null for the item that stands for wearing
// nothing.
constexpr std::array<HatMaker, 6> kHatMakers = {nullptr, Cap, Beanie, PartyHat, TopHat, Crown};
constexpr std::array<FittedMaker, 5> kGlassesMakers = {nullptr, RoundGlasses, Sunglasses, HeartShades,
                                                       SkiGoggles};
constexpr std::array<FittedMaker, 6> kNeckwearMakers = {nullptr, Scarf,      BowTie,
                                                        Bandana, BellCollar, FlowerGarland};

// Everything an animal's clothes draw with; the renderers and outfit components keep the whole set
// alive, and models of one animal alive at the same time share it. An item's mesh is made the first
// time some model of the animal wears it and kept while the set lives.
struct Wardrobe {
    Animal animal = Animal::Bunny;
    Animals::Fitting fitting;
    // Sized once in BuildWardrobe and not resized afterwards; a filled entry is kept as it is, so
    // the plain pointers MeshOf returns stay valid as long as the wardrobe lives.
    std::array<std::vector<std::shared_ptr<Mesh>>, kObjectSlots> objects;  // by item, null until worn
    std::vector<std::shared_ptr<Material>> coats;                          // items 1..
    std::vector<std::shared_ptr<Material>> faces;                          // items 1..
    std::shared_ptr<Material> cloth;

    // The mesh of item index of object slot slot, made now if it was not yet; null for item 0 and
    // for an index outside the slot.
    Mesh* MeshOf(int slot, int index);
};

std::shared_ptr<Mesh> MakeItemMesh(Animal animal, const Animals::Fitting& f, int slot, std::size_t index) {
    switch (slot) {
        case 0:
            // The index is checked against the maker table, not the item list. An item added to a
            // list without a maker therefore gets no mesh, and its object stays empty.
            if (index < kHatMakers.size() && kHatMakers[index])
                return Seated(kHatMakers[index](), SeatOf(animal, f));
            break;
        case 1:
            if (index < kGlassesMakers.size() && kGlassesMakers[index]) return kGlassesMakers[index](f);
            break;
        case 2:
            if (index < kNeckwearMakers.size() && kNeckwearMakers[index]) return kNeckwearMakers[index](f);
            break;
        default:
            break;
    }
    return nullptr;
}

Mesh* Wardrobe::MeshOf(int slot, int index) {
    if (slot < 0 || slot >= kObjectSlots || index < 0) return nullptr;
    std::vector<std::shared_ptr<Mesh>>& meshes = objects[static_cast<std::size_t>(slot)];
    const auto i = static_cast<std::size_t>(index);
    if (i >= meshes.size()) return nullptr;
    // A null result is not remembered as final, so item 0 asks again on each call, which costs
    // only a table lookup.
    if (!meshes[i]) meshes[i] = MakeItemMesh(animal, fitting, slot, i);
    return meshes[i].get();
}

std::shared_ptr<Wardrobe> BuildWardrobe(Animal animal) {
    auto w = std::make_shared<Wardrobe>();
    w->animal = animal;
    w->fitting = Animals::FittingOf(animal);
    // The slots get their length from the item lists, so MeshOf accepts exactly the item numbers
    // that Hang makes objects for.
    for (int slot = 0; slot < kObjectSlots; ++slot)
        w->objects[static_cast<std::size_t>(slot)].resize(Outfits::Items(animal, slot).size());
    for (const Coat& look : CoatLooks(animal)) w->coats.push_back(MakeMaterial(look, "Coat"));
    for (const Coat& look : kFaceLooks) w->faces.push_back(MakeMaterial(look, "Face"));
    // Colours live in the vertices, as on the animals.
    w->cloth = std::make_shared<Material>(Colors::white);
    w->cloth->name = "Outfit";
    return w;
}

std::shared_ptr<Wardrobe> SharedWardrobe(Animal animal) {
    // The cache holds weak pointers, so it does not keep clothes alive by itself: when the last
    // user of an animal's wardrobe goes, its meshes and textures go too, and the next model builds
    // them again. The array needs one entry per Animal value, because the modulo would make a
    // further animal share another one's wardrobe.
    static std::array<std::weak_ptr<Wardrobe>, 3> cache;
    std::weak_ptr<Wardrobe>& slot = cache[static_cast<std::size_t>(animal) % cache.size()];
    std::shared_ptr<Wardrobe> w = slot.lock();
    if (!w) {
        w = BuildWardrobe(animal);
        slot = w;
    }
    return w;
}

// Puts a renderer of the item's mesh on an item object the first time it is worn; an object that has
// one already, or an item with no mesh, is left as it is.
void MakeItem(const std::shared_ptr<Wardrobe>& w, GameObject& item, int slot, int index) {
    if (item.GetComponent<MeshRenderer>()) return;
    Mesh* mesh = w->MeshOf(slot, index);
    if (!mesh) return;
    // These shared pointers point at the mesh and the cloth but count as owners of the whole
    // wardrobe. While any such renderer exists the weak cache can still find the set, so a second
    // model reuses it instead of building a copy.
    item.AddComponent<MeshRenderer>(std::shared_ptr<Mesh>(w, mesh),
                                    std::shared_ptr<Material>(w, w->cloth.get()));
}

// What Fit hands to an outfit component.
struct Fitted {
    std::array<std::vector<Handle<GameObject>>, kObjectSlots> sets;
    std::vector<std::shared_ptr<Material>> coats, faces;
    Handle<MeshRenderer> body, face;
    OutfitDresser::ItemMaker makeItem;
};

MeshRenderer* RendererAt(GameObject& model, std::string_view path) {
    Transform* t = model.transform().Find(path);
    return t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
}

std::vector<std::shared_ptr<Material>> MaterialList(const std::shared_ptr<Wardrobe>& w,
                                                    MeshRenderer* renderer,
                                                    const std::vector<std::shared_ptr<Material>>& more) {
    std::vector<std::shared_ptr<Material>> list;
    // Entry 0 is the material the renderer has now, which is how item 0 means the animal's own
    // look. It has to be read before a coat is put on. Without a renderer or a material the entry
    // is null but still there, so the later entries keep their item numbers.
    list.push_back(renderer && !renderer->materials.empty() ? renderer->materials[0] : nullptr);
    for (const std::shared_ptr<Material>& m : more) list.emplace_back(w, m.get());
    return list;
}

// Every item hangs hidden and empty on its mount; the outfit component shows the worn ones when it
// starts, and MakeItem gives an item its mesh when it is first shown.
Fitted Hang(GameObject& model, Animal animal) {
    const std::shared_ptr<Wardrobe> w = SharedWardrobe(animal);
    Fitted out;
    for (int slot = 0; slot < kObjectSlots; ++slot) {
        Transform* mount = model.transform().Find(kMounts[static_cast<std::size_t>(slot)]);
        for (const Outfits::Item& i : Outfits::Items(animal, slot)) {
            // The items for wearing nothing get an object as well, so an object's position in its
            // set equals its item number.
            GameObject* item = GameObject::Create(i.name, mount);
            item->SetActive(false);
            out.sets[static_cast<std::size_t>(slot)].emplace_back(item);
        }
    }
    // The maker holds the wardrobe itself, so the set outlives this call even when nothing is worn
    // yet and no renderer refers to it.
    out.makeItem = [w](GameObject& item, int slot, int index) { MakeItem(w, item, slot, index); };
    MeshRenderer* body = RendererAt(model, "Body");
    MeshRenderer* face = RendererAt(model, std::string("Head/").append(Animals::kFaceName));
    out.body = body;
    out.face = face;
    out.coats = MaterialList(w, body, w->coats);
    out.faces = MaterialList(w, face, w->faces);
    return out;
}

// A template, because it fills fields that both outfit components have under the same names. The
// face materials are left to the callers, whose fields for them are named differently. It moves
// the lists out of f, so f's clothes, coats and maker must not be used afterwards.
template <class Component>
void FillCommon(Component& outfit, Fitted& f, Animal animal) {
    outfit.ClothesOne = std::move(f.sets[0]);
    outfit.ClothesTwo = std::move(f.sets[1]);
    outfit.ClothesThree = std::move(f.sets[2]);
    outfit.ClothesFour = std::move(f.coats);
    outfit.rend = f.body;
    outfit.FaceRend = f.face;
    outfit.SavePath = std::string(Outfits::SavePath(animal));
    outfit.MakeItem = std::move(f.makeItem);
}

void Names(const ItemList& items, std::vector<std::string>& names, std::vector<int>& prices) {
    // Clearing first lets a component be fitted again without its old entries staying in front.
    // Names and prices are filled together, so one item number fits both lists.
    names.clear();
    prices.clear();
    for (const Outfits::Item& item : items) {
        names.push_back(item.name);
        prices.push_back(item.price);
    }
}

}  // namespace

std::string_view Outfits::SavePath(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return "Cat";
        case Animal::Bear:
            return "Bear";
        case Animal::Bunny:
        default:
            return "Bunny";
    }
}

// The references point to lists that last as long as the program. Only slot 3, the coats, depends
// on the animal. An unknown slot gives an empty list rather than an error, so a loop over it
// simply does nothing.
const std::vector<Outfits::Item>& Outfits::Items(Animal animal, int slot) {
    static const std::vector<Item> none;
    switch (slot) {
        case 0:
            return kHats;
        case 1:
            return kGlasses;
        case 2:
            return kNeckwear;
        case 3:
            switch (animal) {
                case Animal::Cat:
                    return kCatCoats;
                case Animal::Bear:
                    return kBearCoats;
                case Animal::Bunny:
                default:
                    return kBunnyCoats;
            }
        case 4:
            return kFaces;
        default:
            return none;
    }
}

std::string_view Outfits::SlotName(int slot) {
    // The bounds are tested before the cast, since a negative slot would turn into a huge index.
    if (slot < 0 || slot >= kSlots) return "";
    return kSlotNames[static_cast<std::size_t>(slot)];
}

// Besides the clothes, this component gets each slot's names and prices. They come from the same
// item lists as the hung objects and the materials, so one index selects an item, its label and
// its price.
void Outfits::Fit(GameObject& model, Animal animal, Swapper& outfit) {
    Fitted f = Hang(model, animal);
    outfit.ClothesFive = std::move(f.faces);
    FillCommon(outfit, f, animal);
    Names(Items(animal, 0), outfit.NameOne, outfit.CoinOne);
    Names(Items(animal, 1), outfit.NameTwo, outfit.CoinTwo);
    Names(Items(animal, 2), outfit.NameThree, outfit.CoinThree);
    Names(Items(animal, 3), outfit.NameFour, outfit.CoinFour);
    Names(Items(animal, 4), outfit.NameFive, outfit.CoinFive);
}

// Fits the clothes in the same order as for a Swapper, so an item number chosen there means the
// same item here. Names and prices are not passed on.
void Outfits::Fit(GameObject& model, Animal animal, PlayerState& outfit) {
    Fitted f = Hang(model, animal);
    outfit.Face = std::move(f.faces);
    FillCommon(outfit, f, animal);
}

}  // namespace lanehop
