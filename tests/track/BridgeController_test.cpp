/*
 * Checks how the bridge's trigger answers a visitor's tag: it keeps the tag in incomingTag, and it
 * frees the visitor and logs one line when the tag contains "Destroy" in exactly that case.
 * Enter() walks a fresh visitor into the one bridge for each row of the table. Each visitor hangs
 * under a holder of its own, so a removal that reached up to the parent would show.
 */
#include "track/BridgeController.h"

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr const char* kRemovalLine = "-------------------------------";

class BridgeControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
        GameObject* go = GameObject::Create("Bridge");
        go->transform().SetPosition({0, 1, 10});
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize({6, 2, 2});
        box.isTrigger = true;
        bridge = &go->AddComponent<BridgeController>();
    }
    // Something moving into the bridge's trigger, under a parent that must survive it.
    Handle<GameObject> Enter(const std::string& tag) {
        GameObject* holder = GameObject::Create("Holder");
        GameObject* go = GameObject::Create("Visitor", &holder->transform());
        go->tag = tag;
        // Starts clear of the trigger, which spans z 9 to 11. After one frame outside, the move of
        // 6 puts the visitor at z = 10, and the next frame delivers the entry.
        go->transform().SetPosition({0, 0, 4});
        auto& cc = go->AddComponent<CharacterController>();
        cc.setCenter({0, 1, 0});
        holders.push_back(holder);
        Handle<GameObject> visitor(go);  // the bridge may free it within the frames below
        Frames(1);
        cc.Move({0, 0, 6});
        Frames(1);
        return visitor;
    }
    BridgeController* bridge = nullptr;
    std::vector<Handle<GameObject>> holders;
};

TEST_F(BridgeControllerTest, RemembersEveryTagAndRemovesOnlyThoseMarkedDestroy) {
    const struct {
        const char* tag;
        bool removed;
    } cases[] = {{"Destroy", true},  {"ObstacleDestroy", true}, {"DestroyMe", true},
                 {"destroy", false}, {"Player", false},         {"Untagged", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The count runs on from row to row, so only the difference tells what this visitor
        // caused.
        const long linesBefore = Debug::LineCount();
        Handle<GameObject> visitor = Enter(c.tag);
        EXPECT_EQ(bridge->incomingTag, c.tag);
        // A handle turns false once its object is freed.
        EXPECT_EQ(!visitor, c.removed);
        EXPECT_TRUE(holders.back()) << "only the collider's own object goes";
        EXPECT_EQ(Debug::LineCount() - linesBefore, c.removed ? 1 : 0);
        if (c.removed) {
            EXPECT_EQ(Debug::LastLine(), kRemovalLine);
        }
    }
}

}  // namespace
}  // namespace lanehop::test
