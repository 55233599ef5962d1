/*
 * Checks that the component accepts the model's animation event by name, so the message finds a
 * receiver, and that it does nothing else.
 */
#include "track/DownToStandingEvent.h"

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class DownToStandingEventTest : public EngineFixture {};

TEST_F(DownToStandingEventTest, AnswersTheModelsEventByNameAndChangesNothing) {
    GameObject* model = GameObject::Create("Model");
    model->transform().SetPosition({0, 1, 2});
    auto& receiver = model->AddComponent<DownToStandingEvent>();
    // Delivered both directly and through the object; neither way may log a line or move the
    // model.
    const long lines = Debug::LineCount();
    EXPECT_TRUE(receiver.ReceiveMessage("playerisNowOutOfBendDown"));
    model->SendMessage("playerisNowOutOfBendDown");
    EXPECT_EQ(Debug::LineCount(), lines);
    EXPECT_EQ(model->transform().position(), Vector3(0, 1, 2));
}

}  // namespace
}  // namespace lanehop::test
