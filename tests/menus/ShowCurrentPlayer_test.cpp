// The display that shows one model of several: the one of the shared scene index, taken from the
// saved "SelectedPlayer" when the display is made.
#include "menus/ShowCurrentPlayer.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class ShowCurrentPlayerTest : public EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
    }
    // A display over three models, made inactive so its models are set before it wakes.
    ShowCurrentPlayer& Make() {
        GameObject* go = GameObject::Create("Display");
        go->SetActive(false);
        auto& display = go->AddComponent<ShowCurrentPlayer>();
        for (int i = 0; i < 3; ++i) {
            display.Players.emplace_back(GameObject::Create("Model" + std::to_string(i), &go->transform()));
        }
        return display;
    }
    static int ShownIndex(const ShowCurrentPlayer& display) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < display.Players.size(); ++i) {
            if (display.Players[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        }
        return count == 1 ? shown : -1 - count;
    }
};

TEST_F(ShowCurrentPlayerTest, ShowsOnlyTheSavedChoiceEachTimeItComesUp) {
    struct Case {
        int saved;  // -1: no key
        int shown;  // -1: none of the models
    };
    const Case cases[] = {{-1, 0}, {2, 2}, {1, 1}, {7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        PrefsStore::ResetForTests();
        if (c.saved >= 0) PrefsStore::SetInt(ShowCurrentPlayer::kSelectedPlayer, c.saved);
        ShowCurrentPlayer& display = Make();
        display.gameObject().SetActive(true);
        EXPECT_EQ(ShowCurrentPlayer::main, &display);
        EXPECT_EQ(GameData::CurrentScenePlayer, c.saved >= 0 ? c.saved : 0);
        EXPECT_EQ(ShownIndex(display), c.shown >= 0 ? c.shown : -1);
        // Shown again after something else woke every model.
        display.gameObject().SetActive(false);
        for (auto& m : display.Players) m->SetActive(true);
        display.gameObject().SetActive(true);
        EXPECT_EQ(ShownIndex(display), c.shown >= 0 ? c.shown : -1);
        World::DestroyAll();
        EXPECT_EQ(ShowCurrentPlayer::main, nullptr);
    }
}

}  // namespace
}  // namespace lanehop::test
