// The catalogue's templates carry the names and tags the runner and the groups read: a "Pf_" root
// tagged "Destroy" over a body whose tag and collider say what the obstacle does.
#include "content/ObstacleCatalogue.h"

#include <vector>

#include "content/Content.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"
#include "track/ObjectGroupCreator.h"

namespace lanehop::test {
namespace {

using K = TrackObstacle;

class ObstacleCatalogueTest : public EngineFixture {
protected:
    // Registration follows the base set-up, so each test starts with the engine up and the content
    // in place before it asks the catalogue for prefabs.
    void SetUp() override {
        EngineFixture::SetUp();
        Content::RegisterAll();
    }
};

TEST_F(ObstacleCatalogueTest, EveryEntryHasTheNamesTagsAndColliderItsKindNeeds) {
    struct Case {
        K kind;
        const char* tag;
        bool trigger;
        bool blocker;  // counted by the groups' three-blocker rule
    };
    // Blocker and Hurdle share the tag "Obstacle", yet only Blocker counts for the three-blocker
    // rule, which reads the root's name and not the tag.
    const Case cases[] = {
        {K::Blocker, "Obstacle", false, true},   {K::Hurdle, "Obstacle", false, false},
        {K::HighBar, "Obstacle", false, false},  {K::Train, "Obstacle", false, false},
        {K::Car, "MoveCar", false, false},       {K::Cart, "Obstacle", false, false},
        {K::Rocket, "Attacker", false, false},   {K::Attacker, "Attacker", false, false},
        {K::Barrel, "Barrel", true, false},      {K::Pot, "Pots", true, false},
        {K::JumpPad, "DoubleJump", true, false},
    };
    std::vector<const Prefab*> all;
    ObstacleCatalogue::Load(all);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(ObstacleCatalogue::kCount));
    for (const Case& c : cases) {
        // The kind's own value is the index into what Load filled, so the rows may stand in any
        // order. The size check above ends the test before a short list could be indexed past its
        // end.
        const Prefab* p = all[static_cast<std::size_t>(c.kind)];
        ASSERT_NE(p, nullptr) << ObstacleCatalogue::Name(c.kind);
        GameObject* root = p->Instantiate();
        // Searching backwards from position 0 can match only at the start: the result is 0 for a
        // name that begins with "Pf_" and npos for one that has it further in.
        EXPECT_EQ(root->name.rfind("Pf_", 0), 0u) << root->name;
        EXPECT_EQ(root->tag, "Destroy") << root->name;
        EXPECT_EQ(ObjectGroupCreator::IsBlocker(root->name), c.blocker) << root->name;
        Transform* body = root->transform().Find("Body");
        ASSERT_NE(body, nullptr) << root->name;
        EXPECT_EQ(body->gameObject().tag, c.tag) << root->name;
        const BoxCollider* box = body->gameObject().GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << root->name;
        EXPECT_EQ(box->isTrigger, c.trigger) << root->name;
        // Destroyed last, because the body and the box checked above hang from this root.
        Object::Destroy(root);
    }
    const bool train = std::string(ObstacleCatalogue::Name(K::Train)).find("Pf_Train") == 0;
    EXPECT_TRUE(train);
}

}  // namespace
}  // namespace lanehop::test
