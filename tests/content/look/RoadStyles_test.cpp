/*
 * Checks each chapter's road marks against the ground tile they are painted on and the width the
 * lanes need, then checks which style is handed out for chapter numbers outside 0 to 3. The tests
 * only read styles and ground data, and the fixture empties the look library before the engine
 * itself is torn down.
 */
#include "content/look/RoadStyles.h"

#include <cmath>

#include "content/look/LookLibrary.h"
#include "content/look/Scenery.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class RoadStylesTest : public EngineFixture {
protected:
    void TearDown() override {
        LookLibrary::Clear();
        EngineFixture::TearDown();
    }
};

// A dash period that does not divide its chapter's tile would stretch the dashes at every tile seam.
TEST_F(RoadStylesTest, EveryChapterDashPeriodDividesItsTileAndTheMarksFitTheRoad) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const RoadStyle& s = RoadStyles::Of(chapter);
        const float tile = Scenery::Ground(chapter, false).length;
        const float periods = tile / s.period;
        // The quotient must be whole: a tile of 12 with a period of 3 gives 4 and passes, a period
        // of 5 gives 2.4 and fails.
        EXPECT_FLOAT_EQ(periods, std::round(periods));
        EXPECT_LT(s.dash, s.period);
        EXPECT_GT(s.edgeX, 1.25f + s.markWidth);
        EXPECT_LE(s.edgeX + s.edgeWidth * 0.5f, Scenery::kClearHalfWidth);
    }
}

TEST_F(RoadStylesTest, ChaptersOutsideTheFourTakeTheNearestRoad) {
    // Comparing addresses shows that out-of-range chapters get the very same style object, not an
    // equal copy.
    EXPECT_EQ(&RoadStyles::Of(-1), &RoadStyles::Of(0));
    EXPECT_EQ(&RoadStyles::Of(7), &RoadStyles::Of(3));
    EXPECT_NE(&RoadStyles::Of(1), &RoadStyles::Of(2));
}

}  // namespace
}  // namespace lanehop::test
