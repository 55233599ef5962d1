// The real game scene, driven headless: every engine system installed, the null audio backend,
// a phone-sized screen, and helpers to start a run in a chapter.
#pragma once

#include "content/Content.h"
#include "content/GameSceneContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "menus/MainMenuScreens.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PrefsStore.h"
#include "runner/InputController.h"
#include "runner/PlayerController.h"
#include "support/EngineFixture.h"

namespace lanehop::test {

class GameSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        // A returning player: the first-run lesson is its own test's business.
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        GameData::ResetToLaunch();
        AudioBackend::SetCurrent(nullptr);
        Screen::width = 1080;
        Screen::height = 1920;
        input.Reset();
        GameLoop::AddSystem(&input);
        PhysicsWorld::Install();
        AnimatorSystem::Install();
        GameLoop::AddSystem(&audio);
        Content::RegisterAll();
    }
    void TearDown() override {
        World::DestroyAll();
        PhysicsWorld::Uninstall();
        AnimatorSystem::Uninstall();
        Physics::ResetLayerCollisions();
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
        Time::timeScale = 1.0f;
    }

    // Loads the game scene for a chapter and presses Play; returns the runner.
    PlayerController* StartRun(int chapter) {
        GameData::CurrentScenePlayer = chapter;
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        Frames(1);
        MainMenuScreens::main->OnButtunClick("PlayButton");
        Frames(1);
        return InputController::Static ? InputController::Static->playerScript.get() : nullptr;
    }
    // Runs frames until the camera intro has set the run playing.
    void WaitUntilPlaying(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && GameController::Static->currentGameState != GameState::Playing;
             ++i) {
            Frames(1);
        }
    }
    void Tap(KeyCode key) {
        input.QueueKeyDown(key);
        Frames(1);
        input.QueueKeyUp(key);
        Frames(1);
    }

    InputSystem input;
    AudioSystem audio;
};

}  // namespace lanehop::test
