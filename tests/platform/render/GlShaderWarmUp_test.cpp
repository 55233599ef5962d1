#include "platform/render/gl/GlShaderWarmUp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

using Build = GlShaderWarmUp::Target::Build;

// A backend that builds programs on paper: each starts, compiles for a number of frames on the driver's
// threads, then links or fails. The steps of each frame are written down.
struct PaperBackend : GlShaderWarmUp::Target {
    struct Program {
        bool started = false;
        int compilingFrames = 0;
        bool fails = false;
    };
    Build BuildProgram(GlProgramId id) override {
        Program& p = programs[id];
        if (!p.started) {
            p.started = true;
            steps.push_back("start " + Name(id));
            return Build::Started;
        }
        if (p.compilingFrames > 0) {
            --p.compilingFrames;
            return Build::Compiling;
        }
        return p.fails ? Build::Failed : Build::Linked;
    }
    void DrawUnseen(const GlDrawKind& kind) override { steps.push_back("draw " + kind.Describe()); }
    static std::string Name(GlProgramId id) { return GlDrawKind{id, false, {}}.Describe(); }
    // The steps of one frame.
    std::vector<std::string> Frame(GlShaderWarmUp& warmUp, double budget = 1.0) {
        steps.clear();
        warmUp.RunFrame(*this, GlShaderWarmUp::kStepsPerFrame, budget);
        return steps;
    }

    std::map<GlProgramId, Program> programs;
    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

TEST(GlShaderWarmUpTest, EachKindIsDrawnOnceAfterItsProgramIsBuiltAtMostTwoStepsAFrame) {
    const GlDrawKind kinds[] = {GlDrawKind::CanvasPlain(), GlDrawKind::Lit(false, nullptr),
                                GlDrawKind::Lit(true, nullptr), GlDrawKind::Sky()};
    GlShaderWarmUp warmUp(kinds);
    PaperBackend paper;
    paper.programs[GlProgramId::CanvasPlain].started = true;  // as Init leaves it
    EXPECT_EQ(paper.Frame(warmUp, 0.0), Steps{}) << "no budget, no step";
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"draw canvas plain, blended", "start lit plain, opaque"}));
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"draw lit plain, opaque", "draw lit plain, blended"}));
    EXPECT_FALSE(warmUp.done());
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"start sky, opaque", "draw sky, opaque"}));
    EXPECT_TRUE(warmUp.done());
    EXPECT_EQ(paper.Frame(warmUp), Steps{});
    EXPECT_TRUE(warmUp.Covers(GlDrawKind::Lit(true, nullptr)));
    EXPECT_FALSE(warmUp.Covers(GlDrawKind::Lit(true, &kinds[0].texture)));
}

// A program on the driver's threads is asked about again next frame, and nothing after it is started
// meanwhile; a program that does not build has nothing to draw with, and its kinds are passed over.
TEST(GlShaderWarmUpTest, ACompilingProgramWaitsForTheNextFrameAndAFailedOneIsPassedOver) {
    const GlDrawKind kinds[] = {GlDrawKind::Lit(false, nullptr), GlDrawKind::Sky(), GlDrawKind::Sky(),
                                GlDrawKind::CanvasPlain()};
    GlShaderWarmUp warmUp(kinds);
    PaperBackend paper;
    paper.programs[GlProgramId::LitPlain].fails = true;
    paper.programs[GlProgramId::Sky].compilingFrames = 2;
    paper.programs[GlProgramId::CanvasPlain].started = true;
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"start lit plain, opaque", "start sky, opaque"}));
    EXPECT_EQ(paper.Frame(warmUp), Steps{});
    EXPECT_EQ(paper.Frame(warmUp), Steps{});
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"draw sky, opaque", "draw sky, opaque"}));
    EXPECT_EQ(paper.Frame(warmUp), (Steps{"draw canvas plain, blended"}));
    EXPECT_TRUE(warmUp.done());
}

// The backend's own warm-up, on both profiles: from the second frame on it builds every program and
// draws each kind of the game's list where nothing of it shows. A steady picture stays the very same
// while it runs, with a camera that clears and with the canvas alone.
class GlShaderWarmUpGlTest : public GlTestFixture {
protected:
    static constexpr int kSide = 64;
    GlShaderWarmUpGlTest() : GlTestFixture(kSide, kSide) {}

    std::vector<std::uint8_t> Frame() {
        system->canvas().FillRect(ScreenRect{20, 20, 10, 10}, Colors::red);
        Frames(1);
        return ReadFrame();
    }

    void WarmUpShowsNothing() {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform().SetPosition(Vector3(0, 0, -5));
        Camera& cam = go->AddComponent<Camera>();
        cam.clearFlags = Camera::ClearFlags::SolidColor;
        cam.backgroundColor = Colors::blue;
        GameObject::Create("Cube")->AddComponent<MeshRenderer>(Mesh::Box(Vector3(1.0f)),
                                                               std::make_shared<Material>(Colors::green));
        const std::vector<std::uint8_t> first = Frame();
        ASSERT_FALSE(backend->warmedUp()) << "the first frame is left alone";
        int unbuilt = 0;  // the canvas's programs come with Init, the cube's was built for it
        for (int i = 0; i < kGlProgramCount; ++i)
            unbuilt += backend->linked(static_cast<GlProgramId>(i)) ? 0 : 1;
        EXPECT_EQ(unbuilt, 2);
        const std::size_t bottomLeft = static_cast<std::size_t>(kSide - 1) * kSide * 4;
        int frames = 0;
        for (; !backend->warmedUp() && frames < 100; ++frames) {
            if (frames == 2) go->SetActive(false);  // no camera: the canvas's draw clears
            const std::vector<std::uint8_t> frame = Frame();
            if (frames < 2) {
                EXPECT_EQ(frame, first) << "frame " << frames + 2;
            } else {
                EXPECT_EQ(frame[bottomLeft] + frame[bottomLeft + 1] + frame[bottomLeft + 2], 0)
                    << "black in the bottom-left corner, frame " << frames + 2;
            }
        }
        ASSERT_TRUE(backend->warmedUp());
        // Each kind's draw and each program's build is a step, and a frame takes one at least.
        const int steps = static_cast<int>(GlShaderWarmUp::GameKinds().size()) + unbuilt;
        EXPECT_GE(frames, (steps + 1) / 2) << "two steps a frame at most";
        EXPECT_LE(frames, steps);
        for (int i = 0; i < kGlProgramCount; ++i)
            EXPECT_TRUE(backend->linked(static_cast<GlProgramId>(i))) << "program " << i;
    }
};

TEST_F(GlShaderWarmUpGlTest, BuildsEveryProgramAndShowsNothing) {
    WarmUpShowsNothing();
}

class GlesShaderWarmUpGlTest : public GlShaderWarmUpGlTest {
protected:
    bool PreferEs() const override { return true; }
};

TEST_F(GlesShaderWarmUpGlTest, BuildsEveryProgramAndShowsNothing) {
    WarmUpShowsNothing();
}

}  // namespace
}  // namespace lanehop::test
