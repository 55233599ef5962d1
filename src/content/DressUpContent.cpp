#include "content/DressUpContent.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/MenuSound.h"
#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "content/look/ChapterLook.h"
#include "content/look/LookKit.h"
#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "content/look/Outfits.h"
#include "content/look/Scenery.h"
#include "content/ui/DressUpPage.h"
#include "content/ui/PageTables.h"
#include "core/TotalCoins.h"
#include "menus/CameraMove.h"
#include "menus/SelectPlayer.h"
#include "menus/Swapper.h"
#include "menus/Turntable.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace lanehop {

namespace {
using Colors::FromHex;

const Vector3 kTarget{0.0f, 1.9f,
                      0.0f};  // high on the animals: they stand under the cards, clear of the slots
constexpr float kHedgeRadius = 7.5f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
const char* const kAnimalNames[] = {"Bunny", "Cat", "Bear"};

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform());
}

LookPiece Piece(std::string_view name, const std::function<std::shared_ptr<Mesh>()>& build) {
    return LookKit::Lit(LookLibrary::GetMesh(name, build));
}

// A lawn with a ring of pale paving where the stand sits.
LookPiece Lawn() {
    return Piece("DressUp/Lawn", [] {
        MeshKit k;
        k.Cylinder(40.0f, 0.1f, 48, Vector3(0.0f, -0.05f, 0.0f), FromHex(0x6DBE4B));
        k.Cylinder(2.6f, 0.04f, 40, Vector3(0.0f, 0.02f, 0.0f), FromHex(0xE8DCC2));
        k.Torus(2.6f, 0.08f, 40, 6, Vector3(0.0f, 0.04f, 0.0f), FromHex(0xC9B48F));
        return k.Build();
    });
}

// The fixed foot of the stand.
LookPiece StandBase() {
    return Piece("DressUp/StandBase", [] {
        MeshKit k;
        k.Frustum(1.75f, 1.6f, 0.2f, 40, Vector3(0.0f, 0.1f, 0.0f), FromHex(0x8A5A3C));
        return k.Build();
    });
}

// The turning top: a cream disc with a gold rim and a few studs that show it turn.
LookPiece StandTop() {
    return Piece("DressUp/StandTop", [] {
        MeshKit k;
        k.Cylinder(1.5f, 0.12f, 40, Vector3(0.0f, 0.26f, 0.0f), FromHex(0xF6EBD9));
        k.Torus(1.5f, 0.06f, 40, 6, Vector3(0.0f, DressUpContent::kStandTop - 0.02f, 0.0f),
                FromHex(0xE0B33A));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 45.0f * kDegrees;
            k.Ball(0.07f, 0, Vector3(1.3f * std::sin(a), DressUpContent::kStandTop, 1.3f * std::cos(a)),
                   FromHex(0xE07A5F));
        }
        return k.Build();
    });
}

// One clipped hedge block of the arc behind the stand.
LookPiece Hedge() {
    return Piece("DressUp/Hedge", [] {
        MeshKit k;
        k.RoundedBox(Vector3(3.0f, 1.6f, 0.9f), 0.3f, Vector3(0.0f, 0.8f, 0.0f), FromHex(0x3F8F3A));
        return k.Build();
    });
}

void Place(GameObject& parent, const char* name, const LookPiece& piece, const Vector3& at, float yaw = 0.0f,
           const Vector3& scale = Vec3::one) {
    LookKit::Place(parent, name, piece, at, yaw, scale);
}

// The hedge arcs round the back of the stand; trees and flower beds stand behind and along it.
void BuildGarden(GameObject& garden) {
    Place(garden, "Lawn", Lawn(), Vec3::zero);
    for (int i = -4; i <= 4; ++i) {
        const float a = static_cast<float>(i) * 21.0f * kDegrees;
        const Vector3 at(kHedgeRadius * std::sin(a), 0.0f, -kHedgeRadius * std::cos(a));
        Place(garden, "Hedge", Hedge(), at, -static_cast<float>(i) * 21.0f);
        Place(garden, "Flowers", Scenery::Flowers(), at * 0.86f, static_cast<float>(i) * 40.0f);
    }
    const std::array<Vector3, 6> trees = {Vector3(-9.0f, 0.0f, -10.0f), Vector3(-3.5f, 0.0f, -12.5f),
                                          Vector3(3.0f, 0.0f, -13.0f),  Vector3(9.5f, 0.0f, -9.5f),
                                          Vector3(-12.0f, 0.0f, -3.0f), Vector3(12.5f, 0.0f, -2.5f)};
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const float size = 1.0f + 0.15f * static_cast<float>(i % 3);
        Place(garden, "Tree", Scenery::RoundTree(), trees[i], 30.0f * static_cast<float>(i), Vector3(size));
    }
    const std::array<Vector3, 4> beds = {Vector3(-4.0f, 0.0f, 2.5f), Vector3(4.2f, 0.0f, 2.0f),
                                         Vector3(-5.5f, 0.0f, -1.5f), Vector3(5.8f, 0.0f, -1.0f)};
    for (const Vector3& at : beds)
        Place(garden, "Flowers", Scenery::Flowers(), at, at.x * 20.0f, Vector3(1.3f));
}

// One animal on the stand: the runner's model and state machine (it hops when chosen and cheers
// when it gets new clothes) and its outfit.
GameObject& BuildAnimal(GameObject& stand, int index, SelectPlayer& select) {
    const auto animal = static_cast<Animal>(index);
    GameObject* model = Child(stand, kAnimalNames[index]);
    model->transform().SetLocalPosition(Vector3(0.0f, DressUpContent::kStandTop, 0.0f));
    auto& animator = model->AddComponent<Animator>();
    animator.controller = &RunnerAnimatorController();
    Animals::BuildModel(*model, animal);
    auto& outfit = model->AddComponent<Swapper>();
    Outfits::Fit(*model, animal, outfit);
    outfit.PlayerAni = &animator;
    outfit.SelectSet = &select;
    return *model;
}

GameObject& BuildStand(SelectPlayer& select) {
    GameObject* root = GameObject::Create("Stand");
    Place(*root, "StandBase", StandBase(), Vec3::zero);
    GameObject* top = Child(*root, "Turntable");
    top->AddComponent<Turntable>();
    Place(*top, "StandTop", StandTop(), Vec3::zero);
    std::array<Swapper*, 3> outfits{};
    for (int i = 0; i < 3; ++i) {
        GameObject& model = BuildAnimal(*top, i, select);
        select.Players.emplace_back(&model);
        outfits[static_cast<std::size_t>(i)] = model.GetComponent<Swapper>();
    }
    select.BunnySwapper = outfits[0];
    select.CatSwapper = outfits[1];
    select.BearSwapper = outfits[2];
    return *root;
}

// The camera starts in front of the animals, where its orbit puts it, so the first drag turns it
// from where it is.
void BuildCamera() {
    GameObject* target = GameObject::Create("CameraTarget");
    target->transform().SetPosition(kTarget);
    GameObject* cam = GameObject::Create("DressUpCamera");
    cam->tag = "MainCamera";
    const Quaternion rotation = Quat::Euler(DressUpContent::kCameraPitch, DressUpContent::kCameraYaw, 0.0f);
    cam->transform().SetRotation(rotation);
    cam->transform().SetPosition(kTarget + rotation * Vector3(0.0f, 0.0f, -DressUpContent::kCameraDistance));
    auto& view = cam->AddComponent<Camera>();
    view.fieldOfView = 38.0f;
    view.farClipPlane = 90.0f;
    auto& orbit = cam->AddComponent<CameraMove>();
    orbit.target = &target->transform();
    orbit.distance = DressUpContent::kCameraDistance;
    // A drag across a phone's width turns the view about half a turn; the pitch stays above the lawn.
    orbit.xSpeed = 15.0f;
    orbit.ySpeed = 8.0f;
    orbit.yMinLimit = -4.0f;
    orbit.yMaxLimit = 45.0f;
}

// A warm key light from in front and above the camera's right, so the faces read; a bright
// ambient fills the shadows; the fog softens the far lawn into the sky.
void ApplyLight() {
    ChapterLook::Apply(0);
    RenderSettings::sunDirection = glm::normalize(Vector3(-0.45f, -0.75f, -0.55f));
    RenderSettings::sunColor = FromHex(0xC9B48F);
    RenderSettings::ambientLight = FromHex(0x8C94A6);
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 55.0f;
}
}  // namespace

void DressUpContent::Build() {
    ApplyLight();
    MenuSound::Build();
    BuildGarden(*GameObject::Create("Garden"));
    BuildCamera();
    const PageTables::Built pages = PageTables::Build(PageTables::DressingRoom());
    GameObject* go = GameObject::Create("SelectPlayer");
    auto& select = go->AddComponent<SelectPlayer>();
    go->AddComponent<TotalCoins>();
    BuildStand(select);
    DressUpPage::Build(pages, select);
}

}  // namespace lanehop
