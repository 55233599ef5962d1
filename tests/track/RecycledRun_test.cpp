// Recycling changes nothing a player can see: a seeded run played by the built-in player lays the
// same track with recycled copies as with every copy built anew (the same obstacles, coins and
// pickups at the same places, frame after frame), every laid block draws its own layout, and the
// runs end alike.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

namespace lanehop::test {
namespace {

// What a run laid and how it went.
struct Trace {
    std::vector<std::uint64_t> samples;  // what stood on the track every few frames, as one number each
    std::vector<std::string> layouts;    // each laid block's draw, in laying order
    std::vector<std::string> runs;       // each run's distance, coins, blocks and cause of death
    std::size_t liveMax = 0;
};

// Every switched-on copy of a template (blocks, obstacles, pickups, furnishing parts) and every coin,
// by name and world position in thousandths, in an order of their own.
std::uint64_t Snapshot() {
    std::vector<std::string> seen;
    World::ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        if (!go.prefab() && go.tag != "Coin") return;
        const Vector3 p = go.transform().position();
        std::ostringstream s;
        s << go.name << "@" << std::lround(p.x * 1000.0) << "," << std::lround(p.y * 1000.0) << ","
          << std::lround(p.z * 1000.0);
        seen.push_back(s.str());
    });
    std::sort(seen.begin(), seen.end());
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string& one : seen) {
        for (const char ch : one) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        h = (h ^ 0xFFu) * 1099511628211ull;
    }
    return h;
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

void Save(const Trace& t, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << t.liveMax << "\n" << t.samples.size() << "\n";
    for (const std::uint64_t h : t.samples) out << h << "\n";
    out << t.layouts.size() << "\n";
    for (const std::string& l : t.layouts) out << l << "\n";
    out << t.runs.size() << "\n";
    for (const std::string& r : t.runs) out << r << "\n";
}

Trace Load(const std::filesystem::path& file) {
    Trace t;
    std::ifstream in(file);
    std::size_t n = 0;
    in >> t.liveMax >> n;
    t.samples.resize(n);
    for (std::uint64_t& h : t.samples) in >> h;
    const auto lines = [&in](std::vector<std::string>& out) {
        std::size_t count = 0;
        in >> count;
        in.ignore();
        out.resize(count);
        for (std::string& line : out) std::getline(in, line);
    };
    lines(t.layouts);
    lines(t.runs);
    return t;
}

class RecycledRunTest : public GameSceneFixture {
protected:
    static constexpr int kSampleEvery = 10;
    static constexpr int kFrames = 6000;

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

    // Plays a chapter from the game's start with the built-in player, with the given seed.
    Trace Play(int chapter, bool recycled) {
        Recycler::SetEnabled(recycled);
        Random::InitState(7);
        GameData::CurrentScenePlayer = chapter;
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        GameObject* pilot = GameObject::Create("AutoPilot");
        DontDestroyOnLoad(*pilot);
        pilot->AddComponent<AutoPilot>();
        AutoPilot::input = &input;

        Trace trace;
        const BlockFurnishing* lastLaid = nullptr;
        for (int i = 0; i < kFrames; ++i) {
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
            std::ostringstream s;
            s << r.distance << " " << r.coins << " " << r.blocks_created << " " << r.cause_of_death;
            trace.runs.push_back(s.str());
        }
        return trace;
    }

    // Each run plays in a process of its own, started afresh: what a process keeps from one run to the
    // next (the physics world's slots, the handles' numbers) decides among things equally near, so two
    // runs in one process may differ for that alone, recycled or not.
    Trace PlayApart(int chapter, bool recycled) {
        const std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) /
            ("lanehop-run-" + std::to_string(chapter) + (recycled ? "-recycled" : "-fresh") + ".txt");
        std::filesystem::remove(file);
        EXPECT_EXIT(
            {
                Save(Play(chapter, recycled), file);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        Trace t = Load(file);
        std::filesystem::remove(file);
        return t;
    }

    std::unique_ptr<RenderSystem> render;
};

TEST_F(RecycledRunTest, ASeededRunLaysTheSameTrackWithRecycledCopiesAsWithFreshOnes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Every run first: a process that plays one of them runs this test only as far as that one.
    std::vector<Trace> fresh, reused;
    for (const int chapter : {0, 1, 2, 3}) {
        fresh.push_back(PlayApart(chapter, false));
        reused.push_back(PlayApart(chapter, true));
    }
    for (std::size_t chapter = 0; chapter < fresh.size(); ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const Trace& a = fresh[chapter];
        const Trace& b = reused[chapter];
        ASSERT_EQ(a.samples.size(), static_cast<std::size_t>(kFrames / kSampleEvery));
        ASSERT_FALSE(a.runs.empty());
        if (chapter < 3) {
            EXPECT_GT(a.layouts.size(), 40u) << "blocks were laid";
        }
        const auto differ =
            std::mismatch(a.samples.begin(), a.samples.end(), b.samples.begin(), b.samples.end());
        EXPECT_TRUE(differ.first == a.samples.end())
            << "the track differs from frame " << (differ.first - a.samples.begin()) * kSampleEvery;
        EXPECT_EQ(b.layouts, a.layouts);
        EXPECT_EQ(b.runs, a.runs);
        // The copies kept are what a run needs at once, not one of everything it ever laid.
        EXPECT_LT(b.liveMax, a.liveMax * 5 / 2);
    }
}

}  // namespace
}  // namespace lanehop::test
