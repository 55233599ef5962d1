// The runner in the real game scene wears the outfit confirmed in the dressing room for its own
// animal: the confirmed items, not the ones browsed after, and nothing of another animal's outfit.
#include "runner/PlayerState.h"

#include <string>
#include <vector>

#include "content/look/Animals.h"
#include "content/look/Outfits.h"
#include "menus/Swapper.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

namespace K = PrefsKeys;

// Outfits are confirmed through a real dressing-room Swapper or written straight to the prefs, and
// the run is started afterwards so that the runner's PlayerState reads what was saved.
class PlayerStateTest : public GameSceneFixture {
protected:
    // The runner model's outfit component once the run's scene has started.
    PlayerState& Runner() {
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        PlayerController* pc = StartRun(0);
        EXPECT_NE(pc, nullptr);
        Transform* model = pc->transform().Find("Model");
        EXPECT_NE(model, nullptr);
        PlayerState* state = model->gameObject().GetComponent<PlayerState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // Returns the indexes of the items that are really visible; activeInHierarchy also counts a
    // hidden parent. An exact result of {4} shows that item 4 is on and the others are off.
    static std::vector<int> ShownItems(const std::vector<Handle<GameObject>>& set) {
        std::vector<int> on;
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (set[i]->activeInHierarchy()) on.push_back(static_cast<int>(i));
        }
        return on;
    }
    // Confirms item of slot in a dressing-room model of the animal, owning it first.
    static void Confirm(Animal animal, int slot, int item) {
        GameObject* room = GameObject::Create("DressingModel");
        Animals::BuildModel(*room, animal);
        Swapper& swapper = room->AddComponent<Swapper>();
        Outfits::Fit(*room, animal, swapper);
        // Ownership is written before the swapper starts on the slot, so the item already counts
        // as owned when it is confirmed.
        PrefsStore::SetInt(K::OutfitOwned(Outfits::SavePath(animal), slot, item), 1);
        swapper.Init(slot);
        while (swapper.CurrentIndex != item) swapper.ChangeNext();
        swapper.ClickConfirm();
        swapper.ChangeNext();  // browsed on, never confirmed
        // The room has done its work once the choice is saved; the runner later builds its own
        // model.
        GameObject::Destroy(room);
    }
};

TEST_F(PlayerStateTest, TheRunnerWearsExactlyTheConfirmedItemsOfItsAnimal) {
    // Indexed by slot. Slots 0 to 2 are objects that are switched on, slot 3 is the body's
    // material and slot 4 the face's, which is why the checks below differ. Slot 0 with item 4,
    // for example, must show ClothesOne item 4.
    const int worn[] = {4, 2, 1, 3, 3};
    for (int slot = 0; slot < Outfits::kSlots; ++slot) Confirm(Animal::Bunny, slot, worn[slot]);
    // The cat's outfit is its own.
    PrefsStore::SetInt(K::OutfitWorn(Outfits::SavePath(Animal::Cat), 0), 5);
    // Lets the destroyed dressing models go before the run's scene is started.
    Frames(1);

    PlayerState& runner = Runner();
    EXPECT_EQ(runner.SavePath, Outfits::SavePath(Animal::Bunny));
    EXPECT_EQ(ShownItems(runner.ClothesOne), std::vector<int>{worn[0]});
    EXPECT_EQ(ShownItems(runner.ClothesTwo), std::vector<int>{worn[1]});
    EXPECT_EQ(ShownItems(runner.ClothesThree), std::vector<int>{worn[2]});
    EXPECT_EQ(runner.ClothesOne.at(4)->name, Outfits::Items(Animal::Bunny, 0).at(4).name);
    // Being visible is not enough: the item must also hang on the right part of the model to
    // follow its movement.
    EXPECT_EQ(runner.ClothesOne.at(4)->transform().parent()->gameObject().name, "HeadTop");
    EXPECT_EQ(runner.rend->material(), runner.ClothesFour.at(worn[3]).get());
    EXPECT_EQ(runner.FaceRend->material(), runner.Face.at(worn[4]).get());
    EXPECT_EQ(runner.FaceRend->transform().parent()->gameObject().name, "Head");
}

TEST_F(PlayerStateTest, ANewProfilesRunnerWearsNothingAndItsOwnColours) {
    PlayerState& runner = Runner();
    for (const auto* set : {&runner.ClothesOne, &runner.ClothesTwo, &runner.ClothesThree}) {
        // Item 0 is the empty choice. It is active like any worn item but has no mesh renderer, so
        // nothing is drawn.
        EXPECT_EQ(ShownItems(*set), std::vector<int>{0});
        EXPECT_EQ(set->at(0)->GetComponent<MeshRenderer>(), nullptr);
    }
    EXPECT_EQ(runner.rend->material(), runner.ClothesFour.at(0).get());
    EXPECT_EQ(runner.rend->material()->name, "Animal");
    EXPECT_EQ(runner.FaceRend->material(), runner.Face.at(0).get());
}

TEST_F(PlayerStateTest, TheChosenCatWearsTheCatsOutfit) {
    PrefsStore::SetInt(K::CurrentPlayer, 1);
    // The bunny's choice in the same slot is a decoy. If the save path were mixed up, item 2 would
    // appear instead of 4.
    PrefsStore::SetInt(K::OutfitWorn(Outfits::SavePath(Animal::Bunny), 1), 2);
    PrefsStore::SetInt(K::OutfitWorn(Outfits::SavePath(Animal::Cat), 1), 4);
    PlayerState& runner = Runner();
    EXPECT_EQ(runner.SavePath, Outfits::SavePath(Animal::Cat));
    EXPECT_EQ(ShownItems(runner.ClothesTwo), std::vector<int>{4});
}

}  // namespace
}  // namespace lanehop::test
