/*
 * Builds the chapter map in one pass: light and sound, the camera with its SelectScene, the pages,
 * the menu object, the dioramas, then the page wiring. The camera controller and the menu are made
 * before the dioramas because each diorama is appended to the controller's list and its gift to
 * the menu's. ChapterMapPage::Build runs after that loop, so it receives both with their lists
 * filled. Lists filled per chapter share one index, 0 to kChapters - 1.
 */
#include "content/ChapterMapContent.h"

#include <string>
#include <vector>

#include "content/MenuSound.h"
#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "content/look/ChapterLook.h"
#include "content/look/Props.h"
#include "content/look/Scenery.h"
#include "content/ui/ChapterMapPage.h"
#include "content/ui/PageTables.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "menus/MainMenuScreens.h"
#include "menus/RestartLevel.h"
#include "menus/SelectScene.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
// Half of 24 is 12: a plot reaches 12 either way from its root, so chapter 0 covers z -12 to 12
// and chapter 1 carries on from 12 to 36 without a gap.
constexpr float kHalf = ChapterMapContent::kBetweenDistance * 0.5f;
// The camera looks down on the road from above its right-hand side, the side the sun lights.
const Vector3 kCameraStart{13.0f, 15.0f, 0.0f};
// Pitched 45 degrees down towards -x, the view drops 15 while moving 15 sideways, so its centre
// meets the ground at x = 13 - 15 = -2, the house's x.
const Vector3 kCameraAngles{45.0f, -90.0f, 0.0f};
constexpr float kNearSideClear = 5.0f;  // nothing stands on the camera's side of the road
const Vector3 kHouse{-2.0f, 0.0f, -3.0f};
const Vector3 kAnimal{0.8f, 0.0f, 1.5f};
const Vector3 kGift{1.5f, 2.2f, -2.0f};

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform());
}

Animal ChosenAnimal() {
    const int chosen = PrefsStore::GetInt(PrefsKeys::CurrentPlayer, 0);
    // The range check comes before the cast: a stored 3 or -1 falls back to the bunny instead of
    // becoming an Animal outside the three.
    return chosen >= 0 && chosen <= 2 ? static_cast<Animal>(chosen) : Animal::Bunny;
}

void AddBox(GameObject& object, const Vector3& size, const Vector3& center) {
    auto& box = object.AddComponent<BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
}

// The chosen animal stands on the road facing the camera; touching it opens the dressing room.
void BuildAnimal(GameObject& diorama) {
    GameObject* player = Child(diorama, "Player");
    player->tag = "Player";
    player->transform().SetLocalPosition(kAnimal);
    player->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    // Two high and centred at 1, the box spans y 0 to 2, from the animal's origin on the road
    // upwards.
    AddBox(*player, Vector3(1.4f, 2.0f, 1.4f), Vector3(0.0f, 1.0f, 0.0f));
    GameObject* model = Child(*player, "Model");
    model->AddComponent<Animator>().controller = &RunnerAnimatorController();
    Animals::BuildModel(*model, ChosenAnimal());
}

// A big coin over the road, up only while a video is ready to pay for it.
GameObject& BuildGift(GameObject& diorama) {
    GameObject* gift = Child(diorama, "VideoGift");
    gift->tag = "VideoGift";
    gift->transform().SetLocalPosition(kGift);
    gift->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    gift->transform().SetLocalScale(Vector3(2.5f));
    AddBox(*gift, Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f));
    Props::Build(PropKind::Coin, *gift);
    gift->SetActive(false);
    return *gift;
}

// The roadside under the camera would stand between it and the chapter: only its ground stays.
void ClearNearSide(GameObject& plot) {
    // Pieces are gathered first and destroyed afterwards, so removing one cannot shift the child
    // indices while the loop still uses them. Only direct children are tested, by their origin:
    // one at exactly x = 5 stays.
    std::vector<GameObject*> near;
    for (std::size_t i = 0; i < plot.transform().childCount(); ++i) {
        GameObject& piece = plot.transform().GetChild(i)->gameObject();
        if (piece.transform().localPosition().x > kNearSideClear) near.push_back(&piece);
    }
    for (GameObject* piece : near) Object::Destroy(piece);
}

GameObject& BuildDiorama(int chapter, MainMenuScreens& menu) {
    GameObject* root = GameObject::Create("Chapter" + std::to_string(chapter + 1));
    root->transform().SetPosition(Vector3(0.0f, 0.0f, ChapterMapContent::kBetweenDistance * chapter));
    GameObject* plot = Child(*root, "Plot");
    Scenery::DecorateStartArea(*plot, chapter, -kHalf, kHalf);
    ClearNearSide(*plot);
    GameObject* house = Child(*root, "House");
    house->transform().SetLocalPosition(kHouse);
    Scenery::BuildHouse(*house, chapter);
    BuildAnimal(*root);
    // Handed over while still inactive. Chapters are built in ascending order, so entry c is
    // chapter c's gift.
    menu.VideoGift.emplace_back(&BuildGift(*root));
    return *root;
}

SelectScene& BuildCamera() {
    GameObject* cam = GameObject::Create("MapCamera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(kCameraStart);
    cam->transform().SetEulerAngles(kCameraAngles);
    auto& view = cam->AddComponent<Camera>();
    view.fieldOfView = 60.0f;
    view.farClipPlane = 120.0f;
    auto& map = cam->AddComponent<SelectScene>();
    // Count and spacing come from the constants that place the dioramas, so the camera's
    // controller and the row agree.
    map.totalChapter = ChapterMapContent::kChapters;
    map.betweenDistance = ChapterMapContent::kBetweenDistance;
    for (int c = 0; c < ChapterMapContent::kChapters; ++c) {
        const ChapterStyle& s = ChapterLook::Style(c);
        map.skyboxs.push_back(Material::Sky(s.skyTop, s.skyHorizon, s.skyBottom));
        map.fogColors.push_back(s.fog);
    }
    return map;
}

// The map's light is chapter 1's; the fog starts past the chapter in view, so its neighbours fade.
void ApplyLight() {
    ChapterLook::Apply(0);
    // Set after Apply so that these distances stand. From the starting camera the view's centre is
    // about 21 units away, the same point one chapter on about 32 and two on about 52, so fading
    // begins at the neighbour. Fog is full at 75, well before the far plane at 120.
    RenderSettings::fogStartDistance = 30.0f;
    RenderSettings::fogEndDistance = 75.0f;
}
}  // namespace

void ChapterMapContent::Build() {
    ApplyLight();
    MenuSound::Build();
    SelectScene& map = BuildCamera();
    const PageTables::Built pages = PageTables::Build(PageTables::ChapterMap());
    GameObject* go = GameObject::Create("MainMenu");
    auto& menu = go->AddComponent<MainMenuScreens>();
    menu.MainMenuParent = pages.Panel("MainPanel");
    go->AddComponent<TotalCoins>();
    // The callback keeps a handle, not the reference, and tests it, so a call after the map
    // controller is gone does nothing.
    const Handle<SelectScene> handle(&map);
    menu.closeLockPanel = [handle] {
        if (handle) handle->CloseLockPanel();
    };
    for (int c = 0; c < kChapters; ++c) map.Chapters.emplace_back(&BuildDiorama(c, menu));
    ChapterMapPage::Build(pages, menu, map);
    // R starts the map over.
    GameObject::Create("RestartLevel")->AddComponent<RestartLevel>();
}

}  // namespace lanehop
