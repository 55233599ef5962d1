/*
 * Builds the visible model of one animal from merged, vertex-coloured primitives and hooks it to
 * the poser that moves it. One table of proportions feeds the rig, the meshes and the measurements
 * handed out for fitting things to the animal, so the three agree as long as they all go through
 * ShapeOf. BuildModel fetches the animal's mesh set, creates one named child object per part, then
 * adds an AnimalPoser with the matching rig and poses. Mesh sets and the material are cached
 * through weak pointers, so the renderers' own references decide how long they live.
 */
#include "content/look/Animals.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/look/AnimalPalette.h"
#include "content/look/AnimalPoses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AnimalPoser.h"

namespace lanehop {

namespace {

using Poser = AnimalPoser;

// Proportions of one animal, in units with the feet at y = 0. Body-local values are measured from the
// hip pivot, head-local ones from the neck; sides are given for the right (+x) and mirrored.
struct Shape {
    // The defaults are the bunny's own numbers. The cat keeps hipY, bodyY, headZ, armLength and
    // hip from here and the bear keeps headZ, so changing one of those moves other animals too.
    float hipY = 0.5f;
    Vector3 bodyRadii{0.33f, 0.37f, 0.29f};
    float bodyY = 0.27f;
    // Lies a little under the top of the body, 0.6 against 0.27 + 0.37 = 0.64 for the bunny, so
    // the head sinks into the body and no gap opens at the neck.
    float neckY = 0.6f;
    Vector3 headRadii{0.35f, 0.31f, 0.32f};
    float headY = 0.3f;
    float headZ = 0.03f;
    Vector3 ear{0.12f, 0.52f, -0.05f};
    float earOut = 8.0f;    // degrees the ears lean outward
    float earBack = -6.0f;  // and backward
    Vector3 shoulder{0.27f, 0.47f, 0.0f};
    Vector3 armRadii{0.075f, 0.19f, 0.075f};
    float pawRadius = 0.085f;
    float armLength = 0.36f;
    Vector3 hip{0.15f, 0.04f, 0.0f};
    Vector3 thighRadii{0.11f, 0.2f, 0.11f};
    Vector3 footRadii{0.11f, 0.065f, 0.21f};
    float footZ = 0.08f;
    Vector3 tail{0.0f, 0.1f, -0.28f};
    // Sits 0.01 behind the rearmost point of the body for each animal (0.3 against a depth of 0.29
    // here), so a change to bodyRadii.z should move it as well.
    Vector3 mount{0.0f, 0.32f, -0.3f};

    // Distance from the leg joint down to the ground: the joint is hip.y above the hip pivot,
    // which is itself hipY above the feet. The bunny gets 0.5 + 0.04 = 0.54.
    float legLength() const { return hipY + hip.y; }
};

Shape BunnyShape() {
    return Shape{};
}

Shape CatShape() {
    Shape s;
    s.bodyRadii = {0.31f, 0.36f, 0.28f};
    s.neckY = 0.58f;
    s.headRadii = {0.37f, 0.3f, 0.31f};
    s.headY = 0.29f;
    s.ear = {0.19f, 0.38f, -0.02f};
    s.earOut = 14.0f;
    s.earBack = -4.0f;
    s.shoulder = {0.26f, 0.46f, 0.0f};
    s.armRadii = {0.07f, 0.19f, 0.07f};
    s.pawRadius = 0.08f;
    s.thighRadii = {0.1f, 0.2f, 0.1f};
    s.footRadii = {0.1f, 0.065f, 0.16f};
    s.footZ = 0.06f;
    s.tail = {0.0f, 0.08f, -0.25f};
    s.mount = {0.0f, 0.32f, -0.29f};
    return s;
}

Shape BearShape() {
    Shape s;
    s.hipY = 0.55f;
    s.bodyRadii = {0.43f, 0.45f, 0.37f};
    s.bodyY = 0.3f;
    s.neckY = 0.68f;
    s.headRadii = {0.39f, 0.34f, 0.35f};
    s.headY = 0.3f;
    s.ear = {0.25f, 0.5f, -0.05f};
    s.earOut = 12.0f;
    s.earBack = 0.0f;
    s.shoulder = {0.37f, 0.54f, 0.02f};
    s.armRadii = {0.11f, 0.22f, 0.11f};
    s.pawRadius = 0.12f;
    s.armLength = 0.4f;
    s.hip = {0.2f, 0.05f, 0.0f};
    s.thighRadii = {0.15f, 0.22f, 0.15f};
    s.footRadii = {0.14f, 0.08f, 0.2f};
    s.footZ = 0.06f;
    s.tail = {0.0f, 0.12f, -0.36f};
    s.mount = {0.0f, 0.36f, -0.38f};
    return s;
}

// A value outside the three animals falls back to the bunny, as it does in the other switches
// here, so shape, eyes and meshes stay consistent with each other.
Shape ShapeOf(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return CatShape();
        case Animal::Bear:
            return BearShape();
        case Animal::Bunny:
        default:
            return BunnyShape();
    }
}

Vector3 Mirror(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

// Turns the proportions into joints, each placed in its parent's space, with -1 marking the body
// as the root. Left joints mirror the right ones in x, and their z turn changes sign so that both
// sides lean outward.
Poser::Rig RigOf(const Shape& s) {
    Poser::Rig rig;
    auto& j = rig.joints;
    j[Poser::kBody] = {-1, Vector3(0.0f, s.hipY, 0.0f)};
    j[Poser::kHead] = {Poser::kBody, Vector3(0.0f, s.neckY, 0.0f)};
    j[Poser::kEarL] = {Poser::kHead, Mirror(s.ear), Quat::Euler(s.earBack, 0.0f, s.earOut)};
    j[Poser::kEarR] = {Poser::kHead, s.ear, Quat::Euler(s.earBack, 0.0f, -s.earOut)};
    j[Poser::kArmL] = {Poser::kBody, Mirror(s.shoulder), Quat::Euler(0.0f, 0.0f, -8.0f)};
    j[Poser::kArmR] = {Poser::kBody, s.shoulder, Quat::Euler(0.0f, 0.0f, 8.0f)};
    j[Poser::kLegL] = {Poser::kBody, Mirror(s.hip)};
    j[Poser::kLegR] = {Poser::kBody, s.hip};
    j[Poser::kTail] = {Poser::kBody, s.tail};
    j[Poser::kJetPackMount] = {Poser::kBody, s.mount};
    // At the full arm length, while the paw's centre is at 0.86 of it. For the bunny that is 0.36
    // against 0.31 with a paw radius of 0.085, so the hand joint lies inside the paw near its far
    // end.
    j[Poser::kHandR] = {Poser::kArmR, Vector3(0.0f, -s.armLength, 0.0f)};
    // The crown of the head ellipsoid, measured from the neck: 0.3 + 0.31 = 0.61 for the bunny.
    // Ears are not counted.
    j[Poser::kHeadTop] = {Poser::kHead, Vector3(0.0f, s.headY + s.headRadii.y, s.headZ)};
    rig.bodyCentre = s.bodyY;
    rig.bodyDepth = s.bodyRadii.z;
    return rig;
}

// Unit primitives the parts are merged from.
struct Kit {
    // The balls have radius 1, so the size passed to Parts::Add is directly the ellipsoid's three
    // radii.
    std::shared_ptr<Mesh> ball = Mesh::Sphere(1.0f, 1);
    std::shared_ptr<Mesh> smooth = Mesh::Sphere(1.0f, 2);
    std::shared_ptr<Mesh> bead = Mesh::Sphere(1.0f, 0);
    std::shared_ptr<Mesh> pyramid = Mesh::Cone(1.0f, 1.0f, 4);
    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
};

// Declared early because Parts::Build calls it before its definition.
void PlanarUvs(Mesh& mesh);

// Collects placed and coloured pieces and merges them into one mesh. It stores the addresses of
// the source meshes, not copies, so the Kit they come from must still be alive when Build runs.
class Parts {
public:
    void Add(const Mesh& mesh, const Vector3& at, const Vector3& size, const Color& color,
             const Vector3& euler = Vector3(0.0f)) {
        // Read from right to left: the piece is scaled along its own axes, then turned, then
        // moved. Scaling after the turn would skew a rotated piece.
        const Matrix4x4 m = glm::translate(Matrix4x4(1.0f), at) * glm::mat4_cast(Quat::Euler(euler)) *
                            glm::scale(Matrix4x4(1.0f), size);
        parts_.push_back(Mesh::Part{&mesh, m, color});
    }
    // The same piece on both sides of x = 0.
    void AddPair(const Mesh& mesh, const Vector3& at, const Vector3& size, const Color& color,
                 const Vector3& euler = Vector3(0.0f)) {
        Add(mesh, at, size, color, euler);
        // Mirroring across x = 0 keeps the turn about x and reverses those about y and z. The mesh
        // itself is not reflected, which avoids a negative scale that would flip the triangles'
        // winding.
        Add(mesh, Mirror(at), size, color, Vector3(euler.x, -euler.y, -euler.z));
    }
    void AddPlaced(const Mesh& mesh, const Matrix4x4& placement, const Color& color) {
        parts_.push_back(Mesh::Part{&mesh, placement, color});
    }
    std::shared_ptr<Mesh> Build(const std::string& name) const {
        std::shared_ptr<Mesh> m = Mesh::Merge(parts_);
        m->name = name;
        // Has to follow the merge, since the coordinates come from the final positions in the part
        // and not from those in the unit primitives.
        PlanarUvs(*m);
        return m;
    }

private:
    std::vector<Mesh::Part> parts_;
};

// A point on an ellipsoid's surface, seen from its centre along dir.
Vector3 OnSurface(const Vector3& centre, const Vector3& radii, const Vector3& dir, float depth = 1.0f) {
    // Dividing by the radii maps the ellipsoid to a unit sphere, so 1 / length(d / radii) is the
    // distance to the surface along d. A depth below 1 sinks the point under the surface. The
    // direction must not be zero.
    const Vector3 d = glm::normalize(dir);
    return centre + d * (depth / glm::length(d / radii));
}

// Everything the model's renderers draw; the renderers keep the whole set alive.
struct MeshSet {
    std::array<std::shared_ptr<Mesh>, Poser::kPartCount> parts{};
    std::shared_ptr<Mesh> face;  // on the head's "Face" child
};

// Where the eyes sit across the face, and how big they are.
constexpr float kBunnyEyeSpread = 0.38f;
// The spread is the x part of a direction whose z is 1, not a distance. The head builders and
// FittingOf share these constants, so the reported eye position matches the drawn one.
constexpr float kCatEyeSpread = 0.42f;
constexpr float kCatEyeSize = 1.1f;
constexpr float kBearEyeSpread = 0.4f;
constexpr float kBearEyeSize = 0.95f;

float EyeSpread(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return kCatEyeSpread;
        case Animal::Bear:
            return kBearEyeSpread;
        case Animal::Bunny:
        default:
            return kBunnyEyeSpread;
    }
}

float EyeSize(Animal animal) {
    switch (animal) {
        case Animal::Cat:
            return kCatEyeSize;
        case Animal::Bear:
            return kBearEyeSize;
        case Animal::Bunny:
        default:
            // The bunny has no size constant: BunnyHead passes its own 1.0, and the two must be
            // changed together.
            return 1.0f;
    }
}

Vector3 EyeOf(const Shape& s, float spread) {
    return OnSurface(Vector3(0.0f, s.headY, s.headZ), s.headRadii, Vector3(spread, 0.1f, 1.0f), 0.97f);
}

// Texture coordinates straight from x and y, so a pattern material lies on the part without a seam
// where the cameras look (front and back).
void PlanarUvs(Mesh& mesh) {
    // Dropping z gives points at the front and back the same coordinates, at the price of
    // stretching a pattern along the sides.
    for (MeshVertex& v : mesh.vertices) v.uv = Vector2(v.position.x, v.position.y);
    mesh.MarkModified();
}

void AddEyes(Parts& p, const Kit& k, const Shape& s, const AnimalPalette& c, float spread, float size) {
    const Vector3 eye = EyeOf(s, spread);
    // The palette picks the eye style: a separate iris colour gives an iris with a narrow upright
    // pupil in front of it, and equal colours give one plain ball.
    const bool slit = c.iris != c.eye;
    if (slit) {
        p.AddPair(*k.ball, eye, Vector3(0.055f, 0.07f, 0.03f) * size, c.iris);
        p.AddPair(*k.cube, eye + Vector3(0.0f, 0.0f, 0.02f), Vector3(0.022f, 0.1f, 0.03f) * size, c.eye);
    } else {
        p.AddPair(*k.ball, eye, Vector3(0.05f, 0.066f, 0.03f) * size, c.eye);
    }
    p.AddPair(*k.bead, eye + Vector3(0.016f, 0.026f, 0.026f) * size, Vector3(0.02f) * size, Colors::white);
}

void AddBlush(Parts& p, const Kit& k, const Shape& s, const Color& color) {
    const Vector3 centre(0.0f, s.headY, s.headZ);
    const Vector3 at = OnSurface(centre, s.headRadii, Vector3(0.62f, -0.28f, 0.75f), 0.99f);
    // The 38 degree turn lays the flat spot along the cheek, close to the direction used to place
    // it (atan(0.62 / 0.75) is about 40 degrees). AddPair reverses the turn for the left cheek.
    p.AddPair(*k.bead, at, Vector3(0.06f, 0.035f, 0.03f), color, Vector3(0.0f, 38.0f, 0.0f));
}

// The head's fur goes into head, the eyes, muzzle and nose into face (a renderer of their own, so a
// face material changes only them).
void BunnyHead(const Kit& k, const Shape& s, const AnimalPalette& c, Parts& head, Parts& p) {
    const Vector3 centre(0.0f, s.headY, s.headZ);
    head.Add(*k.smooth, centre, s.headRadii, c.fur);
    AddEyes(p, k, s, c, kBunnyEyeSpread, 1.0f);
    AddBlush(p, k, s, c.inner);
    const Vector3 snout = OnSurface(centre, s.headRadii, Vector3(0.0f, -0.3f, 1.0f), 0.92f);
    // The two balls overlap at the middle, because each is 0.075 wide in radius but only 0.055 off
    // centre, so they read as one muzzle with a cleft.
    p.AddPair(*k.ball, snout + Vector3(0.055f, 0.0f, 0.0f), Vector3(0.075f, 0.065f, 0.06f), c.light);
    p.Add(*k.ball, snout + Vector3(0.0f, 0.055f, 0.045f), Vector3(0.04f, 0.028f, 0.025f), c.nose);
    p.Add(*k.cube, snout + Vector3(0.0f, -0.07f, 0.035f), Vector3(0.05f, 0.05f, 0.02f), Colors::white);
}

std::shared_ptr<Mesh> BunnyEar(const Kit& k, const AnimalPalette& c) {
    Parts p;
    // Reaches from 0.02 below the ear joint to 0.7 above it. The joint itself lies under the
    // head's surface, which keeps the root covered while the ear swings.
    p.Add(*k.ball, Vector3(0.0f, 0.34f, 0.0f), Vector3(0.09f, 0.36f, 0.045f), c.fur);
    // Comes out 0.005 in front of the fur (0.028 + 0.022 against 0.045), so the inner colour shows
    // only from the front.
    p.Add(*k.ball, Vector3(0.0f, 0.34f, 0.028f), Vector3(0.055f, 0.28f, 0.022f), c.inner);
    return p.Build("BunnyEar");
}

void CatHead(const Kit& k, const Shape& s, const AnimalPalette& c, Parts& head, Parts& p) {
    const Vector3 centre(0.0f, s.headY, s.headZ);
    head.Add(*k.smooth, centre, s.headRadii, c.fur);
    // Cheek fluff widens the face below the eyes.
    head.AddPair(*k.ball, centre + Vector3(0.19f, -0.1f, 0.0f), Vector3(0.17f, 0.13f, 0.18f), c.fur);
    AddEyes(p, k, s, c, kCatEyeSpread, kCatEyeSize);
    const Vector3 snout = OnSurface(centre, s.headRadii, Vector3(0.0f, -0.32f, 1.0f), 0.9f);
    p.Add(*k.ball, snout, Vector3(0.13f, 0.08f, 0.07f), c.light);
    // The half turn about z stands this pyramid the other way up from those used for the ears.
    p.Add(*k.pyramid, snout + Vector3(0.0f, 0.05f, 0.06f), Vector3(0.035f, 0.03f, 0.025f), c.nose,
          Vector3(0.0f, 45.0f, 180.0f));
    for (int i = 0; i < 3; ++i) {
        // Gives heights of -0.045, -0.02 and 0.005 from the snout with tilts of -8, 0 and 8
        // degrees, so the whiskers fan out towards their tips.
        const float y = -0.02f + 0.025f * static_cast<float>(i - 1);
        p.AddPair(*k.cube, snout + Vector3(0.19f, y, 0.0f), Vector3(0.16f, 0.008f, 0.008f), c.eye,
                  Vector3(0.0f, -12.0f, 8.0f * static_cast<float>(i - 1)));
    }
    // Tabby marks: three on the forehead, a band round the back of the head for the chase camera.
    for (int i = -1; i <= 1; ++i) {
        const Vector3 at = OnSurface(centre, s.headRadii, Vector3(0.22f * i, 0.75f, 0.55f), 1.0f);
        head.Add(*k.bead, at, Vector3(0.03f, 0.09f, 0.03f), c.accent, Vector3(-45.0f, 0.0f, -20.0f * i));
    }
    for (int i = 0; i < 2; ++i) {
        // Moving the bands 0.05 back hides their front inside the head and lets the rear stand
        // out. At 0.06 above centre the head is 0.304 deep, while the band reaches 0.254 forward
        // and 0.354 back.
        head.Add(*k.ball, centre + Vector3(0.0f, 0.06f - 0.12f * i, -0.05f),
                 Vector3(s.headRadii.x * 0.96f, 0.035f, s.headRadii.z * 0.98f), c.accent);
    }
}

std::shared_ptr<Mesh> CatEar(const Kit& k, const AnimalPalette& c) {
    Parts p;
    p.Add(*k.pyramid, Vector3(0.0f, 0.14f, 0.0f), Vector3(0.13f, 0.3f, 0.09f), c.fur,
          Vector3(0.0f, 45.0f, 0.0f));
    p.Add(*k.pyramid, Vector3(0.0f, 0.12f, 0.035f), Vector3(0.08f, 0.22f, 0.05f), c.inner,
          Vector3(0.0f, 45.0f, 0.0f));
    return p.Build("CatEar");
}

void BearHead(const Kit& k, const Shape& s, const AnimalPalette& c, Parts& head, Parts& p) {
    const Vector3 centre(0.0f, s.headY, s.headZ);
    head.Add(*k.smooth, centre, s.headRadii, c.fur);
    AddEyes(p, k, s, c, kBearEyeSpread, kBearEyeSize);
    const Vector3 snout = OnSurface(centre, s.headRadii, Vector3(0.0f, -0.35f, 1.0f), 0.86f);
    p.Add(*k.ball, snout, Vector3(0.17f, 0.12f, 0.12f), c.light);
    p.Add(*k.ball, snout + Vector3(0.0f, 0.06f, 0.1f), Vector3(0.07f, 0.045f, 0.04f), c.nose);
    p.Add(*k.cube, snout + Vector3(0.0f, -0.03f, 0.12f), Vector3(0.012f, 0.06f, 0.01f), c.nose);
    // The product tints the inner colour channel by channel, giving the bear a blush of its own
    // without another palette entry.
    AddBlush(p, k, s, c.inner * Colors::FromHex(0xFFD8D0));
}

std::shared_ptr<Mesh> BearEar(const Kit& k, const AnimalPalette& c) {
    Parts p;
    p.Add(*k.ball, Vector3(0.0f, 0.07f, 0.0f), Vector3(0.13f, 0.12f, 0.07f), c.fur);
    p.Add(*k.ball, Vector3(0.0f, 0.07f, 0.045f), Vector3(0.08f, 0.075f, 0.03f), c.light);
    return p.Build("BearEar");
}

std::shared_ptr<Mesh> Body(const Kit& k, const Shape& s, const AnimalPalette& c, Animal animal) {
    Parts p;
    const Vector3 centre(0.0f, s.bodyY, 0.0f);
    const Vector3 r = s.bodyRadii;
    p.Add(*k.smooth, centre, r, c.fur);
    // Set forward by half the body's depth with 0.55 of it as radius, the belly patch ends at 1.05
    // of the depth and so stands just proud of the fur.
    p.Add(*k.ball, centre + Vector3(0.0f, -0.03f, r.z * 0.5f), Vector3(r.x * 0.72f, r.y * 0.75f, r.z * 0.55f),
          c.light);
    if (animal == Animal::Cat) {
        // Stripes only on the back half, where the camera looks.
        for (int i = 0; i < 3; ++i) {
            const float h = -0.02f + 0.13f * static_cast<float>(i);
            // The body's relative width at height h, which makes each stripe fit its level. At h =
            // 0.24 with r.y = 0.36 it is about 0.75. Heights must stay within r.y, or the root is
            // taken of a negative number.
            const float f = std::sqrt(1.0f - (h / r.y) * (h / r.y));
            // Behind, a stripe reaches 0.16 + 0.9 = 1.06 of the body's depth at that height and
            // shows. In front it reaches only 0.74 and stays buried.
            p.Add(*k.ball, centre + Vector3(0.0f, h, -r.z * f * 0.16f),
                  Vector3(r.x * f * 0.97f, 0.035f, r.z * f * 0.9f), c.accent);
        }
    }
    return p.Build("Body");
}

std::shared_ptr<Mesh> Arm(const Kit& k, const Shape& s, const AnimalPalette& c, Animal animal) {
    Parts p;
    p.Add(*k.ball, Vector3(0.0f, -s.armLength * 0.42f, 0.0f), s.armRadii, c.fur);
    const Color paw = animal == Animal::Bunny ? c.fur : c.light;
    p.Add(*k.ball, Vector3(0.0f, -s.armLength * 0.86f, 0.01f), Vector3(s.pawRadius), paw);
    return p.Build("Arm");
}

std::shared_ptr<Mesh> Leg(const Kit& k, const Shape& s, const AnimalPalette& c, Animal animal) {
    Parts p;
    const float sole = -s.legLength();
    p.Add(*k.ball, Vector3(0.0f, sole * 0.42f, 0.0f), s.thighRadii, c.fur);
    // Raising the centre by the foot's own vertical radius puts its lowest point exactly on the
    // sole, which is y = 0 when the leg hangs straight in the rest rig.
    const Vector3 foot(0.0f, sole + s.footRadii.y, s.footZ);
    p.Add(*k.ball, foot, s.footRadii, animal == Animal::Cat ? c.light : c.fur);
    // Pads under the sole show to the camera behind whenever a foot kicks back.
    const Color pad = animal == Animal::Bear ? c.light : c.inner;
    // Its underside lies slightly lower than the foot's, for the bunny 0.72 * 0.065 + 0.025 =
    // 0.072 against 0.065, so the pad is not swallowed by the fur.
    p.Add(*k.bead, foot + Vector3(0.0f, -s.footRadii.y * 0.72f, -s.footRadii.z * 0.1f),
          Vector3(s.footRadii.x * 0.62f, 0.025f, s.footRadii.z * 0.55f), pad);
    // The foot is centred on x = 0 of the leg, so the pair makes two toe pads on the same foot,
    // not one on each leg.
    p.AddPair(*k.bead, foot + Vector3(s.footRadii.x * 0.42f, -s.footRadii.y * 0.6f, s.footRadii.z * 0.62f),
              Vector3(s.footRadii.x * 0.26f, 0.02f, s.footRadii.x * 0.26f), pad);
    return p.Build("Leg");
}

// The turn that takes +y onto a unit direction.
Quaternion UpTo(const Vector3& dir) {
    const Vector3 axis = glm::cross(Vec3::up, dir);
    const float sine = glm::length(axis);
    // With dir parallel to +y the cross product vanishes and gives no axis to divide by. Straight
    // up needs no turn, and straight down takes a half turn about x.
    if (sine < 1e-6f) return dir.y > 0.0f ? Quat::identity : Quat::Euler(180.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::atan2(sine, glm::dot(Vec3::up, dir)), axis / sine);
}

// A curling tail of tapering beads along a path up behind the cat, ringed in the darker colour.
std::shared_ptr<Mesh> CatTail(const Kit& k, const AnimalPalette& c) {
    Parts p;
    // Starts at the origin, which is the tail joint, so the whole tail swings from its root.
    // Neighbouring points must differ, since each segment's direction is divided by its length.
    const std::array<Vector3, 6> path = {Vector3(0.0f, 0.0f, 0.0f),     Vector3(0.02f, -0.04f, -0.2f),
                                         Vector3(0.06f, 0.08f, -0.38f), Vector3(0.12f, 0.3f, -0.48f),
                                         Vector3(0.2f, 0.5f, -0.46f),   Vector3(0.22f, 0.64f, -0.36f)};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector3 a = path[i], b = path[i + 1];
        const Vector3 d = b - a;
        const float len = glm::length(d);
        // Tapers from 0.075 at the root to 0.051 on the fifth and last segment.
        const float radius = 0.075f - 0.006f * static_cast<float>(i);
        const Color color = i % 2 == 1 ? c.accent : c.fur;
        // Turns +y onto the segment.
        const Matrix4x4 m = glm::translate(Matrix4x4(1.0f), (a + b) * 0.5f) * glm::mat4_cast(UpTo(d / len)) *
                            glm::scale(Matrix4x4(1.0f), Vector3(radius, len * 0.62f, radius));
        p.AddPlaced(*k.ball, m, color);
    }
    p.Add(*k.bead, path.back(), Vector3(0.06f), c.light);
    return p.Build("CatTail");
}

std::shared_ptr<Mesh> Puff(const Kit& k, float radius, const Color& color, const char* name) {
    Parts p;
    // Pushed back by 0.45 of the radius, which leaves the front of the ball reaching past the
    // joint into the body.
    p.Add(*k.ball, Vector3(0.0f, 0.0f, -radius * 0.45f), Vector3(radius), color);
    return p.Build(name);
}

// Makes every mesh of one animal. The Kit is local, which works because all the Parts are merged
// before the function returns.
std::shared_ptr<MeshSet> BuildMeshes(Animal animal) {
    const Kit k;
    const Shape s = ShapeOf(animal);
    const AnimalPalette c = AnimalPalette::Of(animal);
    auto set = std::make_shared<MeshSet>();
    auto& m = set->parts;
    m[Poser::kBody] = Body(k, s, c, animal);
    // Both sides share one mesh and the rig mirrors only their placement, so a detail added to one
    // side of an arm, leg or ear would appear on that same side of both.
    m[Poser::kArmL] = m[Poser::kArmR] = Arm(k, s, c, animal);
    m[Poser::kLegL] = m[Poser::kLegR] = Leg(k, s, c, animal);
    Parts head, face;
    switch (animal) {
        case Animal::Cat:
            CatHead(k, s, c, head, face);
            m[Poser::kEarL] = m[Poser::kEarR] = CatEar(k, c);
            m[Poser::kTail] = CatTail(k, c);
            break;
        case Animal::Bear:
            BearHead(k, s, c, head, face);
            m[Poser::kEarL] = m[Poser::kEarR] = BearEar(k, c);
            m[Poser::kTail] = Puff(k, 0.09f, c.fur, "BearTail");
            break;
        case Animal::Bunny:
        default:
            BunnyHead(k, s, c, head, face);
            m[Poser::kEarL] = m[Poser::kEarR] = BunnyEar(k, c);
            m[Poser::kTail] = Puff(k, 0.12f, c.light, "BunnyTail");
            break;
    }
    m[Poser::kHead] = head.Build("Head");
    set->face = face.Build("Face");
    return set;
}

// Models alive at the same time share one set per animal; the last one gone frees it.
std::shared_ptr<MeshSet> SharedMeshes(Animal animal) {
    static std::array<std::weak_ptr<MeshSet>, 3> cache;
    // The modulo keeps the index in range. The array needs one slot per animal: with a fourth, two
    // would share a slot and one could be given the other's meshes.
    std::weak_ptr<MeshSet>& slot = cache[static_cast<std::size_t>(animal) % cache.size()];
    std::shared_ptr<MeshSet> set = slot.lock();
    if (!set) {
        set = BuildMeshes(animal);
        // The slot only observes the set. The caller must hold the returned pointer, or the meshes
        // are freed at once.
        slot = set;
    }
    return set;
}

// Colours live in the vertices, so one white material draws every animal.
std::shared_ptr<Material> SharedMaterial() {
    static std::weak_ptr<Material> cache;
    std::shared_ptr<Material> material = cache.lock();
    if (!material) {
        material = std::make_shared<Material>(Colors::white);
        material->name = "Animal";
        cache = material;
    }
    return material;
}

}  // namespace

// Reports the same proportions the meshes are built from. Head centre, eye and ear are measured
// from the neck, body centre and neck from the hip pivot. Eye and ear are the right-hand ones and
// need mirroring for the left.
Animals::Fitting Animals::FittingOf(Animal animal) {
    const Shape s = ShapeOf(animal);
    Fitting f;
    f.headCentre = Vector3(0.0f, s.headY, s.headZ);
    f.headRadii = s.headRadii;
    f.eye = EyeOf(s, EyeSpread(animal));
    f.eyeSize = EyeSize(animal);
    f.ear = s.ear;
    f.bodyCentre = Vector3(0.0f, s.bodyY, 0.0f);
    f.bodyRadii = s.bodyRadii;
    f.neck = Vector3(0.0f, s.neckY, 0.0f);
    return f;
}

void Animals::BuildModel(GameObject& model, Animal animal) {
    const std::shared_ptr<MeshSet> meshes = SharedMeshes(animal);
    const std::shared_ptr<Material> material = SharedMaterial();
    for (int i = 0; i < Poser::kPartCount; ++i) {
        GameObject* part = GameObject::Create(std::string(Poser::kPartNames[i]), &model.transform());
        // A part without a mesh still gets its named object, only without a renderer.
        if (const std::shared_ptr<Mesh>& mesh = meshes->parts[i]) {
            // This pointer refers to one mesh but shares ownership of the whole set. Passing the
            // mesh's own pointer would let the set expire after this call, and the next model
            // would build all its meshes again.
            part->AddComponent<MeshRenderer>(std::shared_ptr<Mesh>(meshes, mesh.get()), material);
        }
        if (i == Poser::kHead) {
            // The face mesh is built in the head's coordinates, so its object hangs under the head
            // without an offset and follows it.
            GameObject* face = GameObject::Create(std::string(kFaceName), &part->transform());
            face->AddComponent<MeshRenderer>(std::shared_ptr<Mesh>(meshes, meshes->face.get()), material);
        }
    }
    model.AddComponent<AnimalPoser>(animal, RigOf(ShapeOf(animal)), AnimalPoses::Of(animal));
}

}  // namespace lanehop
