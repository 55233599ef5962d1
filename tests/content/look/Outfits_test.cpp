// The wardrobe's item meshes are made when an item is first shown on a model, not when the model is
// dressed: an item never shown has no renderer, showing one again makes nothing, and the models of one
// animal share an item's mesh.
#include "content/look/Outfits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/look/Animals.h"
#include "core/PrefsKeys.h"
#include "menus/Swapper.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerState.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr Animal kAnimals[] = {Animal::Bunny, Animal::Cat, Animal::Bear};
constexpr int kObjectSlots = 3;

class OutfitsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
    }

    // A run's model of the animal, started (so it wears its saved outfit).
    static PlayerState& Runner(Animal animal) {
        GameObject* model = GameObject::Create("Model");
        Animals::BuildModel(*model, animal);
        PlayerState& state = model->AddComponent<PlayerState>();
        Outfits::Fit(*model, animal, state);
        Frames(1);
        return state;
    }
    static const std::vector<Handle<GameObject>>& Set(const PlayerState& s, int slot) {
        return slot == 0 ? s.ClothesOne : slot == 1 ? s.ClothesTwo : s.ClothesThree;
    }
    static int Renderers(const GameObject& item) {
        std::vector<MeshRenderer*> found;
        item.GetComponents(found);
        return static_cast<int>(found.size());
    }
    // The id the next mesh made gets: two calls with no mesh made in between differ by one.
    static std::uint64_t NextMeshId() { return std::make_shared<Mesh>()->id(); }
};

TEST_F(OutfitsTest, AnItemHasAMeshOnlyOnceShownAndShowingItAgainMakesNone) {
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        PlayerState& runner = Runner(animal);
        for (int slot = 0; slot < kObjectSlots; ++slot) {
            for (const Handle<GameObject>& item : Set(runner, slot)) EXPECT_EQ(Renderers(*item), 0);
        }
        for (int slot = 0; slot < kObjectSlots; ++slot) {
            SCOPED_TRACE(slot);
            const std::vector<Handle<GameObject>>& set = Set(runner, slot);
            for (std::size_t i = 1; i < set.size(); ++i) {
                runner.SetClothesVisible(slot, static_cast<int>(i));
                ASSERT_EQ(Renderers(*set[i]), 1);
                const MeshRenderer& r = *set[i]->GetComponent<MeshRenderer>();
                ASSERT_NE(r.mesh, nullptr);
                EXPECT_GT(r.mesh->triangleCount(), 0);
                EXPECT_TRUE(r.isActiveAndEnabled());
                // The items after it are still never shown.
                for (std::size_t j = i + 1; j < set.size(); ++j) EXPECT_EQ(Renderers(*set[j]), 0);
            }
            // Round again: the same renderers and meshes, and not one mesh made.
            std::vector<const MeshRenderer*> renderers;
            std::vector<const Mesh*> meshes;
            for (const Handle<GameObject>& item : set) {
                const MeshRenderer* r = item->GetComponent<MeshRenderer>();
                renderers.push_back(r);
                meshes.push_back(r ? r->mesh.get() : nullptr);
            }
            const std::uint64_t before = NextMeshId();
            for (std::size_t i = 0; i < set.size(); ++i) {
                runner.SetClothesVisible(slot, static_cast<int>(i));
                EXPECT_EQ(Renderers(*set[i]), i == 0 ? 0 : 1);
                EXPECT_EQ(set[i]->GetComponent<MeshRenderer>(), renderers[i]);
                if (renderers[i]) {
                    EXPECT_EQ(renderers[i]->mesh.get(), meshes[i]);
                }
            }
            EXPECT_EQ(NextMeshId(), before + 1);
        }
        World::DestroyAll();
    }
}

TEST_F(OutfitsTest, TheModelsOfOneAnimalShareAnItemsMeshAndAnotherAnimalHasItsOwn) {
    const std::string bunny(Outfits::SavePath(Animal::Bunny));
    PrefsStore::SetInt(PrefsKeys::OutfitWorn(bunny, 1), 2);
    PrefsStore::SetInt(PrefsKeys::OutfitWorn(Outfits::SavePath(Animal::Cat), 1), 2);
    PlayerState& runner = Runner(Animal::Bunny);
    const MeshRenderer* worn = runner.ClothesTwo.at(2)->GetComponent<MeshRenderer>();
    ASSERT_NE(worn, nullptr);

    // A dressing-room model of the same animal, wearing item 1 there, browses on to the same item:
    // no mesh made for it.
    GameObject* room = GameObject::Create("DressingModel");
    Animals::BuildModel(*room, Animal::Bunny);
    Swapper& swapper = room->AddComponent<Swapper>();
    Outfits::Fit(*room, Animal::Bunny, swapper);
    PrefsStore::SetInt(PrefsKeys::OutfitWorn(bunny, 1), 1);
    swapper.Init(1);
    EXPECT_NE(swapper.ClothesTwo.at(1)->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(swapper.ClothesTwo.at(2)->GetComponent<MeshRenderer>(), nullptr);
    const std::uint64_t before = NextMeshId();
    swapper.ChangeNext();
    EXPECT_EQ(NextMeshId(), before + 1);
    const MeshRenderer* browsed = swapper.ClothesTwo.at(2)->GetComponent<MeshRenderer>();
    ASSERT_NE(browsed, nullptr);
    EXPECT_NE(browsed, worn);
    EXPECT_EQ(browsed->mesh, worn->mesh);
    EXPECT_EQ(browsed->material(), worn->material());

    // The cat's glasses are fitted to the cat's head.
    PlayerState& cat = Runner(Animal::Cat);
    const MeshRenderer* catGlasses = cat.ClothesTwo.at(2)->GetComponent<MeshRenderer>();
    ASSERT_NE(catGlasses, nullptr);
    EXPECT_NE(catGlasses->mesh, worn->mesh);
}

}  // namespace
}  // namespace lanehop::test
