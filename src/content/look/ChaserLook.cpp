#include "content/look/ChaserLook.h"

#include "content/look/ChaserPoser.h"
#include "content/look/LookKit.h"
#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

namespace {
using Colors::FromHex;

// A brown guard dog with a dark saddle, a pale chest and muzzle, and a red collar that reads from
// behind the runner.
constexpr Color kFur = FromHex(0x9A6A44);
constexpr Color kSaddle = FromHex(0x3A2C26);
constexpr Color kLight = FromHex(0xE3C499);
constexpr Color kDark = FromHex(0x1E1A1C);
constexpr Color kEar = FromHex(0x5A3F2E);
constexpr Color kCollar = FromHex(0xD8383A);
constexpr Color kTag = FromHex(0xF2C230);

// Where the parts hang at rest: the body's pivot over the feet, the rest on the body. Legs reach from
// their hip to the ground exactly (0.5 long below a hip 0.02 under the body pivot).
const Vector3 kBodyPivot{0.0f, 0.52f, 0.0f};
const Vector3 kHeadMount{0.0f, 0.32f, 0.54f};
const Vector3 kTailMount{0.0f, 0.14f, -0.44f};
const Vector3 kTailRest{-50.0f, 0.0f, 0.0f};  // leaning back from upright
constexpr float kHipX = 0.12f, kHipY = -0.02f, kHipZ = 0.3f;

std::shared_ptr<Mesh> BodyMesh() {
    MeshKit k;
    k.Ball(1.0f, 1, Vector3(0.0f, 0.06f, 0.0f), kFur, Vector3(0.22f, 0.21f, 0.46f));
    k.Ball(1.0f, 1, Vector3(0.0f, 0.16f, -0.04f), kSaddle, Vector3(0.2f, 0.12f, 0.36f));
    k.Ball(1.0f, 0, Vector3(0.0f, 0.02f, 0.3f), kLight, Vector3(0.17f, 0.17f, 0.15f));
    k.Frustum(0.12f, 0.1f, 0.22f, 8, Vector3(0.0f, 0.22f, 0.42f), kFur, Vector3(45.0f, 0.0f, 0.0f));
    k.Torus(0.12f, 0.03f, 10, 4, Vector3(0.0f, 0.19f, 0.39f), kCollar, Vector3(45.0f, 0.0f, 0.0f));
    k.Ball(0.035f, 0, Vector3(0.0f, 0.1f, 0.5f), kTag);
    return k.Build();
}

std::shared_ptr<Mesh> HeadMesh() {
    MeshKit k;
    k.Ball(1.0f, 1, Vector3(0.0f, 0.06f, 0.02f), kFur, Vector3(0.16f, 0.15f, 0.17f));
    k.Ball(1.0f, 1, Vector3(0.0f, 0.0f, 0.19f), kLight, Vector3(0.09f, 0.075f, 0.13f));
    k.Ball(0.04f, 0, Vector3(0.0f, 0.03f, 0.31f), kDark);
    for (float side : {-1.0f, 1.0f}) {
        k.Cone(0.06f, 0.16f, 4, Vector3(0.09f * side, 0.2f, -0.02f), kEar,
               Vector3(-10.0f, 0.0f, -15.0f * side));
        k.Ball(0.025f, 0, Vector3(0.07f * side, 0.1f, 0.15f), kDark);
    }
    return k.Build();
}

std::shared_ptr<Mesh> LegMesh() {
    MeshKit k;
    k.Cylinder(0.055f, 0.44f, 6, Vector3(0.0f, -0.22f, 0.0f), kFur);
    k.Ball(0.07f, 0, Vector3(0.0f, -0.45f, 0.03f), kLight, Vector3(1.0f, 0.7f, 1.3f));
    return k.Build();
}

std::shared_ptr<Mesh> TailMesh() {
    MeshKit k;
    k.Frustum(0.05f, 0.025f, 0.34f, 6, Vector3(0.0f, 0.17f, 0.0f), kFur);
    return k.Build();
}

LookPiece Piece(const char* name, std::shared_ptr<Mesh> (*build)()) {
    return LookKit::Lit(LookLibrary::GetMesh(name, build));
}
}  // namespace

void ChaserLook::BuildModel(GameObject& figure) {
    MeshRenderer& bodyRenderer = LookKit::Place(figure, "Body", Piece("Chaser/Body", &BodyMesh), kBodyPivot);
    GameObject& body = bodyRenderer.gameObject();
    LookKit::Place(body, "Head", Piece("Chaser/Head", &HeadMesh), kHeadMount);
    const LookPiece leg = Piece("Chaser/Leg", &LegMesh);
    LookKit::Place(body, "LegFL", leg, Vector3(-kHipX, kHipY, kHipZ));
    LookKit::Place(body, "LegFR", leg, Vector3(kHipX, kHipY, kHipZ));
    LookKit::Place(body, "LegBL", leg, Vector3(-kHipX, kHipY, -kHipZ));
    LookKit::Place(body, "LegBR", leg, Vector3(kHipX, kHipY, -kHipZ));
    LookKit::PlaceTurned(body, "Tail", Piece("Chaser/Tail", &TailMesh), kTailMount, kTailRest, Vec3::one);
    figure.AddComponent<ChaserPoser>();
}

}  // namespace lanehop
