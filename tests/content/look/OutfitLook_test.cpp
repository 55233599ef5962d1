/*
 * Dresses three animals from saved outfit choices, renders them and checks by their bounds that
 * hats, glasses and neckwear sit where they belong. MakeScene writes the choices, builds the
 * models and fills the shared camera and model list, so it has to run before the posing, camera
 * and capture helpers. A test then sets a pose, places the camera and shoots a frame, and the fit
 * is measured on whatever pose was shown last. The pictures are optional output; the pass or fail
 * comes from the bounds.
 */
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/RunnerAnimator.h"
#include "content/look/Animals.h"
#include "content/look/Outfits.h"
#include "core/PrefsKeys.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PrefsStore.h"
#include "runner/AnimalPoser.h"
#include "runner/PlayerState.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 400;
const Color kBackground = Colors::FromHex(0x8FCBEA);
constexpr Animal kAnimals[] = {Animal::Bunny, Animal::Cat, Animal::Bear};

// The three animals dressed for real, from the chase camera and from the front, in a few poses. Runs
// where SDL's offscreen driver or a display gives a GL context; skips elsewhere. With
// LANEHOP_SNAPSHOT_DIR set the frames are saved there to look at.
class OutfitLookTest : public GlTestFixture {
protected:
    OutfitLookTest() : GlTestFixture(kWidth, kHeight) {}
    void TearDown() override {
        GlTestFixture::TearDown();
        // The worn items live in the preferences, not in the world, so they are cleared separately
        // or the next test would start dressed.
        PrefsStore::ResetForTests();
    }

    // Every animal wears item worn[slot] of each slot.
    void MakeScene(const std::array<int, Outfits::kSlots>& worn) {
        PrefsStore::ResetForTests();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = &cam->AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshRenderer>(Mesh::Plane(Vector2(30.0f, 30.0f)),
                                           std::make_shared<Material>(Colors::FromHex(0x9AD07A)));
        // The animals stand side by side: i = 0, 1, 2 gives x = -1.7, 0 and 1.7.
        for (std::size_t i = 0; i < std::size(kAnimals); ++i) {
            const Animal a = kAnimals[i];
            for (int slot = 0; slot < Outfits::kSlots; ++slot) {
                // The choice is saved before the model is built and started, because the outfit
                // put on is the one found in the preferences.
                PrefsStore::SetInt(PrefsKeys::OutfitWorn(Outfits::SavePath(a), slot),
                                   worn[static_cast<std::size_t>(slot)]);
            }
            GameObject* m = GameObject::Create("Model");
            m->transform().SetPosition(Vector3((static_cast<float>(i) - 1.0f) * 1.7f, 0.0f, 0.0f));
            Animals::BuildModel(*m, a);
            Outfits::Fit(*m, a, m->AddComponent<PlayerState>());
            // With no cross-fade, a pose set by Pose shows whole in the next frame instead of
            // blended with the one before.
            m->GetComponent<AnimalPoser>()->crossFadeSeconds = 0.0f;
            models.push_back(m);
        }
        // One frame lets the new components start, so the outfits are on before anything is posed
        // or measured.
        Frames(1);
    }
    void FromBehind() {
        camera->fieldOfView = 40.0f;
        camera->transform().SetPosition(Vector3(0.0f, 3.8f, -5.2f));
        camera->transform().SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
    }
    void FromTheFront() {
        camera->fieldOfView = 26.0f;
        // The models face +z: this camera stands at z = 7.5 and is turned 180 degrees to look back
        // at them, while FromBehind looks along +z from z = -5.2.
        camera->transform().SetPosition(Vector3(0.0f, 1.5f, 7.5f));
        camera->transform().SetEulerAngles(Vector3(3.0f, 180.0f, 0.0f));
    }
    void Pose(std::string_view state, float normalizedTime) {
        const AnimatorController& c = RunnerAnimatorController();
        // The state is looked up by name in layer 0; at() throws on an index outside the list, so
        // a misspelt name cannot pose the models from stray memory.
        const auto& s = c.layer(0).states.at(static_cast<std::size_t>(c.FindState(0, state)));
        for (GameObject* m : models) m->GetComponent<AnimalPoser>()->ShowState(s, normalizedTime);
    }
    std::vector<std::uint8_t> Shoot() {
        // A frame is drawn first so that the picture has the latest pose and camera.
        Frames(1);
        return ReadFrame();
    }
    static void Save(const std::string& name, const std::vector<std::vector<std::uint8_t>>& frames) {
        const char* dir = std::getenv("LANEHOP_SNAPSHOT_DIR");
        if (!dir) return;
        std::vector<std::uint8_t> sheet;
        // Frames of equal width are joined end to end, which stacks them vertically: three frames
        // make one 540 x 1200 picture.
        for (const auto& f : frames) sheet.insert(sheet.end(), f.begin(), f.end());
        ImageFile::SavePng(std::string(dir) + "/" + name + ".png", sheet, kWidth,
                           kHeight * static_cast<int>(frames.size()));
    }

    static const MeshRenderer* Worn(const std::vector<Handle<GameObject>>& set) {
        for (const Handle<GameObject>& item : set) {
            // Null means nothing to measure: either no item is active or the active one has no
            // renderer, as with item 0. ExpectFitted then skips that slot.
            if (item->activeSelf()) return item->GetComponent<MeshRenderer>();
        }
        return nullptr;
    }
    // The hat sits on the head, the glasses in front of it at eye height, the neckwear round the
    // top of the body: each animal's head and body size, in the pose shown.
    static void ExpectFitted(const GameObject& model) {
        const PlayerState& s = *model.GetComponent<PlayerState>();
        const Bounds head =
            model.transform().Find("Head")->gameObject().GetComponent<MeshRenderer>()->bounds();
        const Bounds body = s.rend->bounds();
        if (const MeshRenderer* hat = Worn(s.ClothesOne)) {
            // The brim may come down over the head, but not below its middle, and the crown must
            // rise above the top.
            EXPECT_GT(hat->bounds().min().y, head.center.y);
            EXPECT_GT(hat->bounds().max().y, head.max().y);
            EXPECT_NEAR(hat->bounds().center.x, head.center.x, 0.05f);
        }
        if (const MeshRenderer* glasses = Worn(s.ClothesTwo)) {
            EXPECT_GT(glasses->bounds().max().z, head.max().z - 0.02f);
            EXPECT_GT(glasses->bounds().center.y, head.min().y);
            EXPECT_LT(glasses->bounds().center.y, head.max().y);
        }
        if (const MeshRenderer* neck = Worn(s.ClothesThree)) {
            EXPECT_GT(neck->bounds().max().y, body.center.y);
            EXPECT_LT(neck->bounds().min().y, head.min().y + 0.05f);
            // Extents are half sizes, so the neckwear may stick out about 0.1 on each side of the
            // body.
            EXPECT_LT(neck->bounds().extents.x, body.extents.x + 0.1f);
        }
    }

    Camera* camera = nullptr;
    std::vector<GameObject*> models;
};

TEST_F(OutfitLookTest, OutfitsShowFromBehindAndFromTheFront) {
    // Each row holds one item number per slot. The last row mixes item 5 with empty slots, so bare
    // eyes are covered too.
    const std::array<int, Outfits::kSlots> outfits[] = {
        {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, {5, 0, 5, 5, 0}};
    for (const auto& worn : outfits) {
        MakeScene(worn);
        std::vector<std::vector<std::uint8_t>> frames;
        for (const char* state : {"Run", "Jump"}) {
            Pose(state, 0.3f);
            FromBehind();
            frames.push_back(Shoot());
        }
        Pose("Idle", 0.3f);
        FromTheFront();
        frames.push_back(Shoot());
        for (GameObject* m : models) ExpectFitted(*m);
        Save("outfit_" + std::to_string(worn[0]) + std::to_string(worn[1]) + std::to_string(worn[2]), frames);
        World::DestroyAll();
        // The list holds plain pointers to objects just destroyed; left in place, they would be
        // posed again along with the next outfit's models.
        models.clear();
    }
}

}  // namespace
}  // namespace lanehop::test
