// Recycling changes nothing a player can see: a seeded run played by the built-in player lays the
// same track with recycled copies as with every copy built anew (the same obstacles, coins and
// pickups at the same places, frame after frame), and every laid block draws its own layout.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/BlockFurnishing.h"
#include "core/RunStats.h"
#include "platform/engine/Recycler.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"
#include "runner/AutoPilot.h"
#include "support/GameSceneFixture.h"
#include "track/RandomPowerUpSelect.h"
#include "track/coinControl.h"

namespace lanehop::test {
namespace {

// One object of the track as the runner meets it.
struct Seen {
    std::string name;
    long x = 0, y = 0, z = 0;  // world position in thousandths
    bool operator<(const Seen& o) const { return std::tie(name, x, y, z) < std::tie(o.name, o.x, o.y, o.z); }
    bool operator==(const Seen& o) const = default;
};

struct Trace {
    std::vector<std::vector<Seen>> samples;                    // what stood on the track, every few frames
    std::vector<std::string> layouts;                          // each laid block's draw, in laying order
    std::vector<std::tuple<int, int, int, std::string>> runs;  // distance, coins, blocks, cause of death
    std::size_t liveMax = 0;
};

long Milli(float v) {
    return std::lround(static_cast<double>(v) * 1000.0);
}

// Every switched-on copy of a template (blocks, obstacles, pickups, furnishing parts) and every coin.
std::vector<Seen> Snapshot() {
    std::vector<Seen> out;
    World::ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        if (!go.prefab() && go.tag != "Coin") return;
        const Vector3 p = go.transform().position();
        out.push_back({go.name, Milli(p.x), Milli(p.y), Milli(p.z)});
    });
    std::sort(out.begin(), out.end());
    return out;
}

std::string Describe(const BlockFurnishing& f) {
    std::ostringstream s;
    s << f.gameObject().name << ":";
    for (const LayoutRow& r : f.layout().rows) {
        s << " " << r.d << "[" << static_cast<int>(r.lanes[0]) << static_cast<int>(r.lanes[1])
          << static_cast<int>(r.lanes[2]) << "]";
    }
    s << " coins " << f.layout().coinPairs.size() << " markers " << f.layout().markers.size();
    return s.str();
}

class RecycledRunTest : public GameSceneFixture {
protected:
    static constexpr int kSampleEvery = 10;

    void SetUp() override {
        GameSceneFixture::SetUp();
        render = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
        GameLoop::AddSystem(render.get());
    }
    void TearDown() override {
        GameLoop::RemoveSystem(render.get());
        World::DestroyAll();
        render.reset();
        AutoPilot::input = nullptr;
        Recycler::SetEnabled(true);
        GameSceneFixture::TearDown();
    }

    // Plays a chapter from a clean start with the built-in player for `frames` frames.
    Trace Play(int chapter, int frames, bool recycled) {
        World::DestroyAll();
        Recycler::SetEnabled(recycled);
        PrefsStore::ResetForTests();
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        GameData::ResetToLaunch();
        RandomPowerUpSelect::ObjectCount = 0;
        coinControl::isONMagetPower = false;
        RunStats::Runs().clear();
        GameLoop::ResetCounters();
        SceneManager::ResetForTests();
        Time::Reset();
        Time::timeScale = 1.0f;
        Random::InitState(7);
        GameData::CurrentScenePlayer = chapter;
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        GameObject* pilot = GameObject::Create("AutoPilot");
        DontDestroyOnLoad(*pilot);
        pilot->AddComponent<AutoPilot>();
        AutoPilot::input = &input;

        Trace trace;
        const BlockFurnishing* lastLaid = nullptr;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            trace.liveMax = std::max(trace.liveMax, World::ObjectCount());
            if (GameController* gc = GameController::Static; gc && gc->CreatedObj) {
                const auto* f = gc->CreatedObj->GetComponent<BlockFurnishing>();
                if (f && f != lastLaid) trace.layouts.push_back(Describe(*f));
                lastLaid = f;
            }
            if (i % kSampleEvery == 0) trace.samples.push_back(Snapshot());
        }
        World::DestroyAll();  // the last run is recorded as its scene goes
        for (const RunRecord& r : RunStats::Runs()) {
            trace.runs.emplace_back(r.distance, r.coins, r.blocks_created, r.cause_of_death);
        }
        return trace;
    }

    // The first sample where the two runs differ, with what only one of them has.
    static std::string FirstDifference(const Trace& fresh, const Trace& reused) {
        const std::size_t n = std::min(fresh.samples.size(), reused.samples.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (fresh.samples[i] == reused.samples[i]) continue;
            std::vector<Seen> onlyFresh, onlyReused;
            std::set_difference(fresh.samples[i].begin(), fresh.samples[i].end(), reused.samples[i].begin(),
                                reused.samples[i].end(), std::back_inserter(onlyFresh));
            std::set_difference(reused.samples[i].begin(), reused.samples[i].end(), fresh.samples[i].begin(),
                                fresh.samples[i].end(), std::back_inserter(onlyReused));
            std::ostringstream s;
            s << "frame " << i * kSampleEvery << ":";
            for (std::size_t k = 0; k < std::min<std::size_t>(onlyFresh.size(), 8); ++k) {
                s << " fresh " << onlyFresh[k].name << "@" << onlyFresh[k].x << "," << onlyFresh[k].y << ","
                  << onlyFresh[k].z;
            }
            for (std::size_t k = 0; k < std::min<std::size_t>(onlyReused.size(), 8); ++k) {
                s << " reused " << onlyReused[k].name << "@" << onlyReused[k].x << "," << onlyReused[k].y
                  << "," << onlyReused[k].z;
            }
            return s.str();
        }
        return "";
    }

    std::unique_ptr<RenderSystem> render;
};

TEST_F(RecycledRunTest, ASeededRunLaysTheSameTrackWithRecycledCopiesAsWithFreshOnes) {
    for (const int chapter : {0, 1, 2, 3}) {
        const Trace fresh = Play(chapter, 9000, false);
        const Trace reused = Play(chapter, 9000, true);
        ASSERT_FALSE(fresh.runs.empty());
        if (chapter < 3) {
            EXPECT_GT(fresh.layouts.size(), 60u) << "chapter " << chapter << ": blocks were laid";
        }
        EXPECT_EQ(FirstDifference(fresh, reused), "") << "chapter " << chapter;
        EXPECT_EQ(reused.samples.size(), fresh.samples.size());
        EXPECT_EQ(reused.layouts, fresh.layouts) << "chapter " << chapter;
        EXPECT_EQ(reused.runs, fresh.runs) << "chapter " << chapter;
        // The copies kept are what a run needs at once, not one of everything it ever laid.
        EXPECT_LT(reused.liveMax, fresh.liveMax * 5 / 2) << "chapter " << chapter;
    }
}

}  // namespace
}  // namespace lanehop::test
