#include "content/PlayerStage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "content/look/LookKit.h"
#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

namespace {
// Far beyond the menu camera's sight (it looks along -x from the road) and the run's lanes.
const Vector3 kStagePosition{-1200.0f, 0.0f, 0.0f};
const Vector3 kCameraOffset{0.0f, 1.15f, 6.4f};
constexpr float kCameraPitch = 3.0f;  // degrees down at the ninja
constexpr float kPlinthHeight = 0.3f;

// Earth, sky, fire, water, then a night-shadow and a gold ninja.
const Color kBands[PlayerStage::kNinjas] = {
    Colors::FromHex(0x8D5A2B), Colors::FromHex(0x4FB3F0), Colors::FromHex(0xE53935),
    Colors::FromHex(0x14A39A), Colors::FromHex(0x6A3FB5), Colors::FromHex(0xF2B01E),
};
const Animal kAnimals[PlayerStage::kNinjas] = {Animal::Bunny, Animal::Cat, Animal::Bear,
                                               Animal::Bunny, Animal::Cat, Animal::Bear};

const Color kFloor = Colors::FromHex(0xC79A62);
const Color kFloorEdge = Colors::FromHex(0x8A6238);
const Color kWall = Colors::FromHex(0xF3E9D2);
const Color kBeam = Colors::FromHex(0x5A3B22);

// The mesh bounds of a model's part, in the part's own space.
Bounds PartBounds(GameObject& model, const char* part) {
    Transform* t = model.transform().Find(part);
    MeshRenderer* r = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
    return r && r->mesh ? r->mesh->bounds() : Bounds{Vector3(0.0f), Vector3(0.3f)};
}

void Place(GameObject& parent, const char* name, const std::shared_ptr<Mesh>& mesh) {
    LookKit::Place(parent, name, LookKit::Lit(mesh), Vec3::zero);
}

// A band round the widest part of the head, knotted at the back with two tails hanging down.
void Headband(GameObject& model, const Color& color) {
    const Bounds b = PartBounds(model, "Head");
    const Vector3 c = b.center + Vector3(0.0f, b.extents.y * 0.4f, 0.0f);
    const float r = std::max(b.extents.x, 0.05f) * 0.97f;
    const Vector3 oval(1.0f, 1.0f, b.extents.z / std::max(b.extents.x, 0.05f));
    const float back = -b.extents.z * 0.93f;
    MeshKit kit;
    kit.Add(Mesh::Torus(r, 0.05f, 20, 6), MeshKit::Placement(c, Vec3::zero, oval), color);
    kit.Ball(0.07f, 1, c + Vector3(0.0f, 0.0f, back), color);
    kit.Box({0.07f, 0.26f, 0.03f}, c + Vector3(-0.05f, -0.13f, back - 0.03f), color, {-20.0f, 0.0f, 18.0f});
    kit.Box({0.07f, 0.22f, 0.03f}, c + Vector3(0.06f, -0.11f, back - 0.03f), color, {-20.0f, 0.0f, -12.0f});
    Place(model.transform().Find("Head")->gameObject(), "Headband", kit.Build());
}

// A belt low round the body with its knot on the front.
void Belt(GameObject& model, const Color& color) {
    const Bounds b = PartBounds(model, "Body");
    const Vector3 c = b.center - Vector3(0.0f, b.extents.y * 0.3f, 0.0f);
    const float r = std::max(b.extents.x, 0.05f) * 0.96f;
    const Vector3 oval(1.0f, 1.0f, b.extents.z / std::max(b.extents.x, 0.05f));
    MeshKit kit;
    kit.Add(Mesh::Torus(r, 0.06f, 20, 6), MeshKit::Placement(c, Vec3::zero, oval), color);
    const float front = b.extents.z * 0.92f;
    kit.Ball(0.07f, 1, c + Vector3(0.0f, 0.0f, front), color);
    kit.Box({0.06f, 0.2f, 0.03f}, c + Vector3(-0.05f, -0.1f, front + 0.02f), color, {0.0f, 0.0f, 15.0f});
    kit.Box({0.06f, 0.18f, 0.03f}, c + Vector3(0.05f, -0.09f, front + 0.02f), color, {0.0f, 0.0f, -15.0f});
    Place(model.transform().Find("Body")->gameObject(), "Belt", kit.Build());
}

GameObject& Ninja(GameObject& root, int index) {
    const float x = PlayerStage::kSpacing * static_cast<float>(index);
    GameObject* model = GameObject::Create("Ninja" + std::to_string(index), &root.transform());
    model->transform().SetLocalPosition(Vector3(x, kPlinthHeight, 0.0f));
    model->AddComponent<Animator>().controller = &RunnerAnimatorController();
    Animals::BuildModel(*model, kAnimals[index]);
    Headband(*model, kBands[index]);
    Belt(*model, kBands[index]);
    return *model;
}

// The dojo: a wooden floor the length of the row, a round plinth in each ninja's colour and a paper
// wall with dark beams behind them.
void Dojo(GameObject& root) {
    const float length = PlayerStage::kSpacing * static_cast<float>(PlayerStage::kNinjas + 2);
    const float mid = PlayerStage::kSpacing * static_cast<float>(PlayerStage::kNinjas - 1) * 0.5f;
    MeshKit kit;
    kit.Box({length, 0.2f, 9.0f}, {mid, -0.1f, 1.5f}, kFloor);
    for (int i = 0; i < 10; ++i) {
        kit.Box({length, 0.21f, 0.03f}, {mid, -0.1f, -2.5f + 0.9f * static_cast<float>(i)}, kFloorEdge);
    }
    kit.Box({length, 4.0f, 0.2f}, {mid, 2.0f, -2.6f}, kWall);
    kit.Box({length, 0.25f, 0.3f}, {mid, 3.3f, -2.45f}, kBeam);
    kit.Box({length, 0.25f, 0.3f}, {mid, 0.12f, -2.45f}, kBeam);
    for (int i = 0; i <= PlayerStage::kNinjas; ++i) {
        const float x = PlayerStage::kSpacing * (static_cast<float>(i) - 0.5f);
        kit.Box({0.25f, 4.0f, 0.3f}, {x, 2.0f, -2.45f}, kBeam);
    }
    for (int i = 0; i < PlayerStage::kNinjas; ++i) {
        const float x = PlayerStage::kSpacing * static_cast<float>(i);
        kit.Cylinder(0.75f, kPlinthHeight, 16, {x, kPlinthHeight * 0.5f, 0.0f}, kFloorEdge);
        kit.Cylinder(0.68f, 0.04f, 16, {x, kPlinthHeight + 0.01f, 0.0f}, kBands[i]);
    }
    Place(root, "Dojo", kit.Build());
}
}  // namespace

PlayerStage::Built PlayerStage::Build() {
    Built built;
    built.root = GameObject::Create("PlayerStage");
    built.root->transform().SetPosition(kStagePosition);
    // Turned as the menu's animal is, so the scene's light falls on the ninjas' faces.
    built.root->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    Dojo(*built.root);
    for (int i = 0; i < kNinjas; ++i) {
        built.ninjas.push_back(&Ninja(*built.root, i));
        built.cameraPositions.push_back(Vector3(kSpacing * static_cast<float>(i), 0.0f, 0.0f) +
                                        kCameraOffset);
    }
    GameObject* cam = GameObject::Create("PlayerCamera", &built.root->transform());
    cam->transform().SetLocalPosition(built.cameraPositions.front());
    cam->transform().SetLocalEulerAngles(Vector3(kCameraPitch, 180.0f, 0.0f));
    auto& view = cam->AddComponent<Camera>();
    view.fieldOfView = 50.0f;
    view.farClipPlane = 60.0f;
    view.depth = 1.0f;  // over the menu's view
    built.camera = &cam->transform();
    built.root->SetActive(false);
    return built;
}

}  // namespace lanehop
