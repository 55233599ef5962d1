// The real game scene with a runner on the run, and ways to put hand-built trigger boxes and
// solid obstacles in its way; the sound backend records every clip it is asked to play.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/TrackContent.h"
#include "hud/Vex_IngameUiControl.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameSceneFixture.h"
#include "track/coinControl.h"

namespace lanehop::test {

class RecordingAudio final : public NullAudioBackend {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back(clip.name());
        return NullAudioBackend::Play(clip, volume, loop);
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

class RunnerContactFixture : public GameSceneFixture {
protected:
    static inline const Vector3 kPickupBox{1.2f, 2.0f, 0.5f};
    static inline const Vector3 kWallBox{1.5f, 4.0f, 0.5f};

    void SetUp() override {
        // The runner meets only the boxes a test puts in its way, not the track's own content.
        TrackContent::bareBlocks = true;
        GameSceneFixture::SetUp();
        coinControl::isONMagetPower = false;
        auto recorder = std::make_unique<RecordingAudio>();
        sounds = recorder.get();
        AudioBackend::SetCurrent(std::move(recorder));
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        AudioBackend::SetCurrent(nullptr);
        sounds = nullptr;
        coinControl::isONMagetPower = false;
        Vex_IngameUiControl::isGameEnd = false;
        TrackContent::bareBlocks = false;
    }

    // A run in the chapter with the runner running and the HUD up; the sound record starts empty.
    PlayerController& Running(int chapter = 0) {
        PlayerController* pc = StartRun(chapter);
        EXPECT_NE(pc, nullptr);
        WaitUntilPlaying();
        for (int i = 0;
             i < 60 && (!Vex_IngameUiControl::Static || pc->CurrentState != PlayerStates::PlayerAlive); ++i) {
            Frames(1);
        }
        EXPECT_NE(Vex_IngameUiControl::Static, nullptr);
        sounds->played.clear();
        return *pc;
    }

    static GameObject& Box(std::string name, std::string tag, const Vector3& at, const Vector3& size,
                           bool trigger, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(std::move(name), parent);
        go->tag = std::move(tag);
        go->transform().SetPosition(at);
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = trigger;
        box.setSize(size);
        return *go;
    }
    static GameObject& Pickup(std::string tag, const Vector3& at) {
        return Box(tag, tag, at, kPickupBox, true);
    }
    static GameObject& Wall(std::string name, std::string tag, const Vector3& at,
                            Transform* parent = nullptr) {
        return Box(std::move(name), std::move(tag), at, kWallBox, false, parent);
    }
    // A coin as the blocks carry it: a trigger box and the coin's own part, built in one go.
    static coinControl& Coin(const Vector3& at) {
        World::BeginConstruction();
        GameObject* go = GameObject::Create("Coin");
        go->tag = "Coin";
        go->transform().SetPosition(at);
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.setSize(Vector3(1.0f, 1.0f, 0.3f));
        auto& coin = go->AddComponent<coinControl>();
        World::EndConstruction();
        return coin;
    }
    static Vector3 Ahead(const PlayerController& pc, float dz) {
        Vector3 p = pc.transform().position();
        p.z += dz;
        return p;
    }
    // Runs frames until done() holds; false when it did not within maxFrames.
    template <class Done>
    static bool RunUntil(Done done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool Dead(const PlayerController& pc) {
        return pc.CurrentState == PlayerStates::PlayerDead || pc.CurrentState == PlayerStates::Idle;
    }
    // The base-layer state the model shows or is fading into.
    static bool Heads(const PlayerController& pc, std::string_view state) {
        const Animator* a = pc.anim.get();
        if (!a) return false;
        const int hash = Animator::StringToHash(std::string("Base Layer.") + std::string(state));
        return a->GetCurrentAnimatorStateInfo(0).fullPathHash == hash ||
               a->GetNextAnimatorStateInfo(0).fullPathHash == hash;
    }

    RecordingAudio* sounds = nullptr;
};

}  // namespace lanehop::test
