/*
 * Builds the models of the three animals and checks their parts, proportions, draw cost and
 * sharing of meshes. Build makes a root object and lets Animals::BuildModel fill it; the tests
 * then find parts by name and measure them through their renderers' bounds. The draw test also
 * needs a camera and a registered RenderSystem, and runs frames to get its counts. The other tests
 * call no Frames, so they measure a model just as BuildModel leaves it.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/look/Animals.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "runner/AnimalPoser.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// The order matters: the silhouette test reads its results by position, 0 as the bunny, 1 as the
// cat and 2 as the bear.
constexpr Animal kAnimals[] = {Animal::Bunny, Animal::Cat, Animal::Bear};

class AnimalModelTest : public EngineFixture {
protected:
    // The returned reference is to an object made by GameObject::Create, not owned by the test. It
    // stays usable until the object is destroyed, as the draw test does after each animal.
    GameObject& Build(Animal animal, const Vector3& at = Vector3(0.0f)) {
        GameObject* model = GameObject::Create("Model");
        model->transform().SetPosition(at);
        Animals::BuildModel(*model, animal);
        return *model;
    }
    static Transform* Part(const GameObject& model, std::string_view name) {
        return model.transform().Find(name);
    }
    // A missing part, or one with no renderer, gives a default Bounds instead of a null
    // dereference. That the drawn parts exist is checked by the first test, so a wrong name here
    // would show up merely as odd sizes.
    static Bounds PartBounds(const GameObject& model, std::string_view name) {
        const Transform* t = Part(model, name);
        const MeshRenderer* r = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
        return r ? r->bounds() : Bounds{};
    }
    // Starts from a real box, not a default one, so that no point outside the model is pulled in.
    // Adding the two opposite corners of a box is enough to cover it. A model without renderers
    // makes at(0) throw.
    static Bounds AllBounds(const GameObject& model) {
        std::vector<MeshRenderer*> renderers;
        model.GetComponentsInChildren(renderers);
        Bounds b = renderers.at(0)->bounds();
        for (MeshRenderer* r : renderers) {
            b.Encapsulate(r->bounds().min());
            b.Encapsulate(r->bounds().max());
        }
        return b;
    }
};

TEST_F(AnimalModelTest, EveryAnimalHasItsNamedPartsAsChildrenOfTheModel) {
    // Names that must carry a mesh. Any other name in kPartNames is an attachment point and must
    // exist without a MeshRenderer.
    const std::set<std::string> drawn = {"Body", "Head", "EarL", "EarR", "ArmL",
                                         "ArmR", "LegL", "LegR", "Tail"};
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        GameObject& model = Build(animal);
        // The count and the lookups below work together: the lookups find a missing part, the
        // count an extra one.
        ASSERT_EQ(model.transform().childCount(), AnimalPoser::kPartNames.size());
        for (std::string_view name : AnimalPoser::kPartNames) {
            Transform* part = Part(model, name);
            ASSERT_NE(part, nullptr) << name;
            const bool hasMesh = part->gameObject().GetComponent<MeshRenderer>() != nullptr;
            // Compares both ways, so it fails for a drawn part without a mesh and also for an
            // attachment point that has gained one.
            EXPECT_EQ(hasMesh, drawn.count(std::string(name)) == 1) << name;
        }
        const AnimalPoser* poser = model.GetComponent<AnimalPoser>();
        ASSERT_NE(poser, nullptr);
        EXPECT_EQ(poser->animal(), animal);
    }
}

// Standing at rest: feet on the ground, the head in the 1.6-1.95 band, attachment points where props go.
TEST_F(AnimalModelTest, StandsOnItsFeetWithAttachmentPointsInPlace) {
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        GameObject& model = Build(animal);
        const Bounds all = AllBounds(model);
        EXPECT_NEAR(all.min().y, 0.0f, 0.03f);
        const Bounds head = PartBounds(model, "Head");
        EXPECT_GT(head.max().y, 1.6f);
        EXPECT_LT(head.max().y, 1.95f);
        const Bounds body = PartBounds(model, "Body");
        const Vector3 mount = Part(model, "JetPackMount")->position();
        // The model faces +z, so its back is at low z. With a body centred at z 0 and 0.2 deep to
        // each side, the mount must lie beyond -0.16, close to the surface or behind it.
        EXPECT_LT(mount.z, body.center.z - body.extents.z * 0.8f) << "on the back";
        EXPECT_GT(mount.y, body.min().y);
        EXPECT_LT(mount.y, body.max().y);
        EXPECT_NEAR(Part(model, "HeadTop")->position().y, head.max().y, 0.05f);
        EXPECT_GT(Part(model, "HandR")->position().x, 0.1f);
        EXPECT_LT(Part(model, "HandR")->position().y, body.center.y);
    }
}

// What tells them apart from behind: long ears, a long tail, bulk.
TEST_F(AnimalModelTest, SilhouettesDifferInEarsTailAndBulk) {
    // Sizes taken from the bounds, in world units, except earPoint, which is ear height over
    // width: an ear 0.3 high and 0.15 wide scores 2, a round one about 1.
    struct Look {
        float earHeight, earPoint, tailLength, bodyWidth, top;
    };
    std::vector<Look> looks;
    for (Animal animal : kAnimals) {
        GameObject& model = Build(animal);
        const Bounds ear = PartBounds(model, "EarL"), tail = PartBounds(model, "Tail");
        // The tail counts by the larger of its height and depth, so one held upright and one
        // trailing behind are measured alike.
        looks.push_back({ear.size().y, ear.size().y / ear.size().x, std::max(tail.size().y, tail.size().z),
                         PartBounds(model, "Body").size().x, AllBounds(model).max().y});
    }
    const Look &bunny = looks[0], &cat = looks[1], &bear = looks[2];
    EXPECT_GT(bunny.earHeight, 1.8f * cat.earHeight);
    EXPECT_GT(cat.earPoint, 1.2f * bear.earPoint) << "pointed against round";
    EXPECT_GT(bunny.top, 2.1f) << "ears well above the head";
    EXPECT_GT(cat.tailLength, 0.5f);
    EXPECT_LT(bunny.tailLength, 0.3f);
    EXPECT_LT(bear.tailLength, 0.3f);
    EXPECT_GT(bear.bodyWidth, 1.25f * bunny.bodyWidth);
    EXPECT_GT(bear.bodyWidth, 1.25f * cat.bodyWidth);
}

// Counted by the renderer: mirrored parts share a mesh, so each animal draws in a handful of calls.
TEST_F(AnimalModelTest, EachAnimalDrawsInFewCallsAndTriangles) {
    // The game loop is given the address of this local, so ClearSystems has to run before the test
    // returns. The checks below are EXPECTs, which carry on after a failure; an ASSERT would leave
    // early and skip that call.
    RenderSystem render;
    GameLoop::AddSystem(&render);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vector3(0.0f, 2.8f, -5.2f));
    cam->transform().LookAt(Vector3(0.0f, 1.0f, 0.0f));
    cam->AddComponent<Camera>().clearFlags = Camera::ClearFlags::SolidColor;
    for (Animal animal : kAnimals) {
        SCOPED_TRACE(static_cast<int>(animal));
        GameObject& model = Build(animal);
        Frames(1);
        EXPECT_LE(render.stats().drawCalls, 12);
        EXPECT_LE(render.stats().triangles, 3000);
        EXPECT_GT(render.stats().triangles, 500) << "drawn, and not a blob";
        // Goes into the test report for comparison between runs and has no say in whether the test
        // passes.
        RecordProperty("draw_calls_" + std::to_string(static_cast<int>(animal)), render.stats().drawCalls);
        RecordProperty("triangles_" + std::to_string(static_cast<int>(animal)),
                       static_cast<int>(render.stats().triangles));
        // The model has to be gone before the next one is built, or the next counts would include
        // both. The frame after Destroy sees to that.
        Object::Destroy(&model);
        Frames(1);
    }
    GameLoop::ClearSystems();
}

// Compares pointers, not contents: two equal meshes built separately would fail. The material
// check takes different parts of different animals, so sharing within one animal is not enough to
// pass.
TEST_F(AnimalModelTest, ModelsOfOneAnimalShareMeshesAndAllShareTheMaterial) {
    GameObject& a = Build(Animal::Cat);
    GameObject& b = Build(Animal::Cat, Vector3(2, 0, 0));
    GameObject& c = Build(Animal::Bear, Vector3(-2, 0, 0));
    auto renderer = [](const GameObject& m, std::string_view part) {
        return m.transform().Find(part)->gameObject().GetComponent<MeshRenderer>();
    };
    EXPECT_EQ(renderer(a, "Head")->mesh.get(), renderer(b, "Head")->mesh.get());
    EXPECT_NE(renderer(a, "Head")->mesh.get(), renderer(c, "Head")->mesh.get());
    EXPECT_EQ(renderer(a, "ArmL")->mesh.get(), renderer(a, "ArmR")->mesh.get());
    EXPECT_EQ(renderer(a, "Body")->material(), renderer(c, "Tail")->material());
}

}  // namespace
}  // namespace lanehop::test
