// Every scene of the game runs headless on the null renderer: it draws, and culls what it should.
#include "content/ChapterMapContent.h"
#include "content/DressUpContent.h"
#include "content/TrackContent.h"
#include "menus/SelectPlayer.h"
#include "menus/SelectScene.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

class AllScenesTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The runs below go on for seconds without anyone dodging: the blocks carry no obstacles.
        TrackContent::bareBlocks = true;
        render = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
        GameLoop::AddSystem(render.get());
    }
    void TearDown() override {
        GameLoop::RemoveSystem(render.get());
        World::DestroyAll();
        render.reset();
        GameSceneFixture::TearDown();
        TrackContent::bareBlocks = false;
    }
    std::unique_ptr<RenderSystem> render;
};

TEST_F(AllScenesTest, LaunchSceneHandsOverToTheGameScene) {
    SceneManager::LoadImmediately(Content::kFirstScene);
    Frames(60);  // a second of splash, then the loading screen's 0.7 s
    EXPECT_EQ(SceneManager::GetActiveScene().name, GameSceneContent::kSceneName);
    EXPECT_NE(MainMenuScreens::main, nullptr);
}

TEST_F(AllScenesTest, EveryChapterRunsAndDrawsWithinItsBudget) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        TearDown();
        SetUp();
        PlayerController* pc = StartRun(chapter);
        ASSERT_NE(pc, nullptr) << chapter;
        WaitUntilPlaying();
        Frames(300);
        const RenderStats& stats = render->stats();
        EXPECT_GT(stats.drawCalls, 0) << chapter;
        EXPECT_LE(stats.drawCallsMax, 150) << chapter;
        EXPECT_GT(pc->transform().position().z, 100.0f * chapter + 150.0f) << chapter;
    }
}

// With the track's obstacles, coins and pickups in view the frame stays within the same budget.
TEST_F(AllScenesTest, EveryChapterWithItsTrackContentDrawsWithinItsBudget) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        TearDown();
        SetUp();
        TrackContent::bareBlocks = false;
        PlayerController* pc = StartRun(chapter);
        ASSERT_NE(pc, nullptr) << chapter;
        WaitUntilPlaying();
        Frames(120);
        const RenderStats& stats = render->stats();
        EXPECT_GT(stats.drawCalls, 0) << chapter;
        EXPECT_LE(stats.drawCallsMax, 150) << chapter;
    }
}

// The chapter map, travelled end to end, stays within a run's budget.
TEST_F(AllScenesTest, TheChapterMapDrawsWithinTheBudgetOfARun) {
    SceneManager::LoadImmediately(ChapterMapContent::kSceneName);
    Frames(2);
    ASSERT_NE(SelectScene::main, nullptr);
    SelectScene& map = *SelectScene::main;
    for (int chapter = 2; chapter <= ChapterMapContent::kChapters; ++chapter) {
        map.NextScene();
        for (int i = 0; i < 60 && map.moving; ++i) Frames(1);
        EXPECT_EQ(map.currentChapter, chapter);
    }
    const RenderStats& stats = render->stats();
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_LE(stats.drawCallsMax, 150);
}

// The dressing room, with each animal chosen in turn, stays within the same budget.
TEST_F(AllScenesTest, TheDressingRoomDrawsWithinTheBudgetOfARun) {
    PrefsStore::SetInt(PrefsKeys::PlayerCatState, 1);
    PrefsStore::SetInt(PrefsKeys::PlayerBearState, 1);
    SceneManager::LoadImmediately(DressUpContent::kSceneName);
    Frames(2);
    ASSERT_NE(SelectPlayer::main, nullptr);
    for (int animal = 0; animal < 3; ++animal) {
        SelectPlayer::main->SetPlayer(animal);
        Frames(30);
        EXPECT_EQ(SelectPlayer::main->CurrentPlayer, animal);
    }
    const RenderStats& stats = render->stats();
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_LE(stats.drawCallsMax, 150);
}

}  // namespace
}  // namespace lanehop::test
