// The cycling loading line: which text an index shows, and how fast the texts go round.
#include "menus/loadingText.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/UILabel.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

const std::vector<std::string> kDots = {"Loading", "Loading.", "Loading..", "Loading..."};

class loadingTextTest : public EngineFixture {
protected:
    // Each call makes a new object and points label at the newest one, so lines left from earlier
    // calls go on writing to their own labels and do not disturb the check.
    loadingText& Make(float speed) {
        GameObject* go = GameObject::Create("LoadingText");
        label = &go->AddComponent<UILabel>();
        auto& line = go->AddComponent<loadingText>();
        line.loading = label.get();
        line.TextArray = kDots;
        line.speed = speed;
        return line;
    }
    Handle<UILabel> label;
};

// Halves go to the even neighbour.
TEST_F(loadingTextTest, ShowsTheTextNearestTheIndex) {
    struct Case {
        float index;
        int shown;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.49f, 0}, Case{0.5f, 0}, Case{0.51f, 1}, Case{1.5f, 2},
                          Case{2.5f, 2}, Case{2.51f, 3}, Case{3.0f, 3}}) {
        // Speed 0 keeps the index where the test puts it, so the frame only has to choose the
        // text.
        loadingText& line = Make(0.0f);
        line.index = c.index;
        Frames(1);
        EXPECT_EQ(label->text, kDots[static_cast<std::size_t>(c.shown)]) << c.index;
    }
}

TEST_F(loadingTextTest, PastTheLastTextItStartsOver) {
    loadingText& line = Make(5.0f);
    // 2.9 rounds to 3, the last text. One frame at speed 5 adds 5/30, about 0.17, which carries
    // the index past 3, so the same frame ends with it back at 0.
    line.index = 2.9f;
    Frames(1);
    EXPECT_EQ(label->text, "Loading...");
    EXPECT_FLOAT_EQ(line.index, 0.0f);
    Frames(1);
    EXPECT_EQ(label->text, "Loading");
}

// Four texts at five a second: every text in turn, round about every 0.6 to 0.7 s.
TEST_F(loadingTextTest, FourTextsAtSpeedFiveGoRoundAboutOnceInSevenTenthsOfASecond) {
    Make(5.0f);
    std::vector<std::string> seen;
    int rounds = 0;
    const int frames = 7 * 30;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        // A text stays up for several frames; only changes are recorded.
        if (!seen.empty() && seen.back() == label->text) continue;
        // The first text coming back closes a round, and the whole list is compared, so a skipped
        // or swapped text fails here.
        if (!seen.empty() && label->text == kDots.front()) {
            EXPECT_EQ(seen, kDots) << "round " << rounds;
            ++rounds;
            seen.clear();
        }
        seen.push_back(label->text);
    }
    // The unfinished last round is not counted. The bounds accept 10 rounds (0.7 s) or 11 (about
    // 0.64 s); 12 would give 0.58 s.
    const float period = 7.0f / static_cast<float>(rounds);
    EXPECT_GE(period, 0.6f);
    EXPECT_LE(period, 0.7f);
}

TEST_F(loadingTextTest, WithNothingToShowItLeavesTheLabelAlone) {
    loadingText& line = Make(5.0f);
    line.TextArray.clear();
    label->text = "Ready";
    Frames(3);
    EXPECT_EQ(label->text, "Ready");
    line.TextArray = kDots;
    line.loading = Handle<UILabel>();
    Frames(3);  // no label: the index still runs, nothing breaks
    EXPECT_GT(line.index, 0.0f);
}

}  // namespace
}  // namespace lanehop::test
