/*
 * Draws on a Canvas2D and then reads back the triangles, batches and state it recorded, so shapes,
 * text, fills, clips and opacity are checked as plain numbers and not as pixels. Vertices come in
 * threes as triangles, six to a quad, and batches count vertices in draw order. GoogleTest builds
 * a new fixture, and so a new canvas, for each test; a test that goes through several cases on one
 * canvas calls Clear between them. Checks that need glyphs are skipped or relaxed on a machine
 * without a usable font.
 */
#include "platform/render/Canvas2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "platform/render/Texture.h"

namespace lanehop::test {
namespace {

class Canvas2DTest : public ::testing::Test {
protected:
    Canvas2D canvas;
    // Adds up half the absolute cross product of two edges of each triangle. For (0,0), (10,0),
    // (0,10) that is |10 * 10 - 0 * 0| / 2 = 50. The absolute value makes winding irrelevant, and
    // overlapping triangles count twice, so a fill that covers some spot twice comes out too
    // large. Clips play no part here.
    float Area() const {
        float area = 0.0f;
        const auto v = canvas.vertices();
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round to a
        // huge number on an empty canvas.
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(Canvas2DTest, TextWidthsGrowWithLengthAndSize) {
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    const Vector2 one = canvas.MeasureText("W", 20);
    const Vector2 word = canvas.MeasureText("Lanehop", 20);
    const Vector2 big = canvas.MeasureText("Lanehop", 40);
    EXPECT_GT(one.x, 8.0f);
    EXPECT_LT(one.x, 30.0f);
    // The right side comes to two W widths, a loose lower bound for seven letters that holds
    // across differing sans fonts.
    EXPECT_GT(word.x, 4 * one.x * 0.5f);
    EXPECT_NEAR(big.x / word.x, 2.0f, 0.25f);
    EXPECT_GT(word.y, 18.0f);
    EXPECT_LT(word.y, 32.0f);
    const Vector2 twoLines = canvas.MeasureText("Lanehop\nrun", 20);
    EXPECT_FLOAT_EQ(twoLines.x, word.x) << "the widest line";
    // Line heights add up with no extra gap between them, and a single line already measures one
    // full line height.
    EXPECT_FLOAT_EQ(twoLines.y, 2 * word.y);
    EXPECT_FLOAT_EQ(canvas.MeasureText("", 20).x, 0.0f);
    EXPECT_GT(canvas.MeasureText("Zürich €", 20).x, canvas.MeasureText("Zurich", 20).x) << "UTF-8 is decoded";
}

TEST_F(Canvas2DTest, AlignmentMovesTextAroundItsAnchor) {
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    // Measured at the same size, 24, that the lambda draws with; the expected positions below hold
    // only while the two agree.
    const float width = canvas.MeasureText("Score", 24).x;
    auto leftmost = [&](TextAlign align) {
        canvas.Clear();
        canvas.DrawText("Score", Vector2(200, 100), TextStyle{24, Colors::white, align});
        // Starts far to the right, so a draw that produced no vertices fails the checks instead of
        // passing by chance.
        float x = 1e9f;
        for (const CanvasVertex& v : canvas.vertices()) x = std::min(x, v.position.x);
        return x;
    };
    // The slack of 3 is there because a glyph's quad need not begin exactly at the pen position.
    EXPECT_NEAR(leftmost(TextAlign::Left), 200.0f, 3.0f);
    EXPECT_NEAR(leftmost(TextAlign::Center), 200.0f - width / 2, 3.0f);
    EXPECT_NEAR(leftmost(TextAlign::Right), 200.0f - width, 3.0f);
}

// The outline is one quad a glyph, the glyph's shape grown evenly all round, so it frames the text.
TEST_F(Canvas2DTest, AnOutlineIsEachGlyphGrownAllRoundAndCentredOnIt) {
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    for (const char* letter : {"O", "g", "1"}) {
        canvas.Clear();
        TextStyle style{40, Colors::white, TextAlign::Left};
        canvas.DrawText(letter, Vector2(100, 100), style);
        style.outline = 4;
        // With an outline set, the call adds the outline quad alone and not the fill, hence 6 + 6
        // = 12 vertices: the glyph at 0 to 5, its outline at 6 to 11.
        canvas.DrawText(letter, Vector2(100, 100), style);
        const auto v = canvas.vertices();
        // Has to stop the test on failure, since box(6) reads up to index 11.
        ASSERT_EQ(v.size(), 12u) << letter;
        auto box = [&](std::size_t first) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (std::size_t i = first; i < first + 6; ++i) {
                x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
                y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
            }
            return ScreenRect{x0, y0, x1 - x0, y1 - y0};
        };
        const ScreenRect glyph = box(0), outline = box(6);
        // An outline of 4 grows the box on both sides, so each dimension gains 4 + 4 = 8.
        EXPECT_NEAR(outline.width - glyph.width, 8.0f, 2.0f) << letter;
        EXPECT_NEAR(outline.height - glyph.height, 8.0f, 2.0f) << letter;
        EXPECT_NEAR(outline.center().x, glyph.center().x, 1.0f) << letter;
        EXPECT_NEAR(outline.center().y, glyph.center().y, 1.0f) << letter;
    }
}

TEST_F(Canvas2DTest, FillAmountCoversThatShareOfTheRectangle) {
    // Radial fill is by angle, so a square's area share equals the amount at eighths of a turn.
    const struct {
        FillMethod method;
        float amount;
        bool reverse;
    } cases[] = {
        {FillMethod::Horizontal, 0.0f, false}, {FillMethod::Horizontal, 0.3f, false},
        {FillMethod::Horizontal, 1.0f, true},  {FillMethod::Vertical, 0.5f, false},
        {FillMethod::Vertical, 0.9f, true},    {FillMethod::Radial360, 0.125f, false},
        {FillMethod::Radial360, 0.5f, true},   {FillMethod::Radial360, 0.875f, false},
        {FillMethod::Radial360, 1.0f, false},  {FillMethod::Radial360, 1.5f, false},
    };
    const ScreenRect square{10, 20, 60, 60};
    for (const auto& c : cases) {
        canvas.Clear();
        canvas.DrawFilled(square, nullptr, Colors::white, c.method, c.amount, c.reverse);
        // The square's area is 60 * 60 = 3600, so 0.3 expects 1080. At 0.125 the radial edge runs
        // from the centre through a corner and leaves a triangle of 30 * 30 / 2 = 450. The min
        // expects an amount of 1.5 to fill the square once and no more.
        EXPECT_NEAR(Area(), std::min(c.amount, 1.0f) * 3600.0f, 1.0f)
            << "method " << static_cast<int>(c.method) << " amount " << c.amount;
    }
}

TEST_F(Canvas2DTest, FillsStartFromTheirDocumentedEdge) {
    auto extent = [&](FillMethod m, bool reverse) {
        canvas.Clear();
        canvas.DrawFilled(ScreenRect{0, 0, 100, 100}, nullptr, Colors::white, m, 0.25f, reverse);
        // The bounds start inside out, so an empty draw keeps its huge values and fails the
        // comparison.
        Vector2 lo(1e9f), hi(-1e9f);
        for (const CanvasVertex& v : canvas.vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair(lo, hi);
    };
    const struct {
        FillMethod method;
        bool reverse;
        // Opposite corners of the filled part. Y grows upwards here, so the top-right quadrant is
        // (50,50) to (100,100) and a vertical fill starts at the bottom.
        Vector2 lo, hi;
    } cases[] = {
        {FillMethod::Horizontal, false, {0, 0}, {25, 100}},
        {FillMethod::Horizontal, true, {75, 0}, {100, 100}},
        {FillMethod::Vertical, false, {0, 0}, {100, 25}},
        // A quarter clockwise from the top is the top-right quadrant; reversed, the top-left.
        {FillMethod::Radial360, false, {50, 50}, {100, 100}},
        {FillMethod::Radial360, true, {0, 50}, {50, 100}},
    };
    for (const auto& c : cases) {
        const auto [lo, hi] = extent(c.method, c.reverse);
        EXPECT_LT(glm::length(lo - c.lo) + glm::length(hi - c.hi), 1e-3f)
            << "method " << static_cast<int>(c.method) << (c.reverse ? " reversed" : "");
    }
}

TEST_F(Canvas2DTest, ShapesAndTextShareOneBatchUntilATextureChanges) {
    Texture icon(4, 4);
    canvas.FillRect(ScreenRect{0, 0, 10, 10}, Colors::red);
    canvas.FillRoundedRect(ScreenRect{0, 0, 50, 20}, 8, Colors::white);
    canvas.DrawText("ok", Vector2(5, 5), TextStyle{});
    canvas.DrawTexture(ScreenRect{0, 0, 16, 16}, icon);
    canvas.FillRect(ScreenRect{0, 0, 10, 10}, Colors::red);
    // The first two shapes and the text sample the atlas and share batch 0, the icon takes batch
    // 1, and the last rectangle opens batch 2. It can't rejoin batch 0, because it must be painted
    // after the icon.
    ASSERT_EQ(canvas.batches().size(), 3u);
    EXPECT_EQ(canvas.batches()[1].texture, &icon);
    EXPECT_EQ(canvas.batches()[0].texture, &canvas.atlasTexture());
    canvas.Clear();
    EXPECT_TRUE(canvas.vertices().empty());
    EXPECT_TRUE(canvas.batches().empty());
}

// Plain shapes come from the atlas's white corner, so a backend may skip their lookup; anything that
// shows texels must never be marked, or it would draw as a flat block.
TEST_F(Canvas2DTest, OnlyShapesDrawnFromTheWhiteCornerAreMarkedPlain) {
    Texture icon(4, 4);
    const ScreenRect r{0, 0, 20, 20};
    const struct {
        const char* what;
        std::function<void()> draw;
        // The expected flag depends on how a thing was drawn, not on its texture: DrawTexture of
        // the atlas uses the same texture as FillRect, yet must come out unmarked.
        bool plain;
    } cases[] = {
        {"FillRect", [&] { canvas.FillRect(r, Colors::red); }, true},
        {"FillRoundedRect", [&] { canvas.FillRoundedRect(r, 5, Colors::red); }, true},
        {"DrawFilled without a texture",
         [&] { canvas.DrawFilled(r, nullptr, Colors::red, FillMethod::Radial360, 0.6f); }, true},
        {"DrawFilled with a texture",
         [&] { canvas.DrawFilled(r, &icon, Colors::red, FillMethod::Horizontal, 0.6f); }, false},
        {"DrawTexture", [&] { canvas.DrawTexture(r, icon); }, false},
        {"DrawTexture of the atlas itself", [&] { canvas.DrawTexture(r, canvas.atlasTexture()); }, false},
        {"DrawText", [&] { canvas.DrawText("Hi", Vector2(5, 5), TextStyle{}); }, false},
    };
    for (const auto& c : cases) {
        canvas.Clear();
        canvas.FillRect(r, Colors::white);  // a plain shape first: what follows must not inherit it
        // Skips the vertices of the white rectangle, so the loop below looks at the case's own.
        const std::size_t first = canvas.vertices().size();
        c.draw();
        // Drawing nothing is accepted only when there is no font, as then text has no glyphs to
        // show.
        if (canvas.vertices().size() == first) {
            EXPECT_FALSE(canvas.hasFont()) << c.what << " drew nothing";
            continue;
        }
        for (std::size_t i = first; i < canvas.vertices().size(); ++i) {
            ASSERT_EQ(canvas.vertices()[i].plain, c.plain) << c.what << ", vertex " << i;
        }
    }
    canvas.Clear();
    canvas.DrawText("Hi", Vector2(5, 5), TextStyle{});
    canvas.FillRect(r, Colors::red);
    canvas.DrawText("Hi", Vector2(5, 5), TextStyle{});
    // The flag sits on the vertices, so going from text to plain shape and back needs no new
    // batch.
    EXPECT_EQ(canvas.batches().size(), 1u) << "marking plain shapes never splits a batch";
}

TEST_F(Canvas2DTest, ClipsNestByIntersectionAndSplitBatchesOnlyWhereTheyChange) {
    const ScreenRect outer{0, 0, 100, 100}, inner{50, 50, 100, 100};
    const ScreenRect both{50, 50, 50, 50};
    const ScreenRect everywhere{0, 0, 200, 200};
    canvas.FillRect(everywhere, Colors::red);
    canvas.PushClip(outer);
    canvas.FillRect(everywhere, Colors::red);
    canvas.PushClip(inner);
    // Rectangles are x, y, width, height: outer spans 0 to 100 and inner 50 to 150 on both axes,
    // which leaves 50 to 100, a size of 50.
    EXPECT_EQ(canvas.clip(), both);
    canvas.FillRect(everywhere, Colors::red);
    canvas.PopClip();
    canvas.FillRect(everywhere, Colors::red);
    // Popping and pushing the same clip again, with nothing drawn between, changes nothing.
    canvas.PopClip();
    canvas.PushClip(outer);
    canvas.FillRect(everywhere, Colors::red);
    canvas.PopClip();
    canvas.FillRect(everywhere, Colors::red);
    const struct {
        bool clipped;
        ScreenRect clip;
        // The second outer row has two quads: one drawn after the inner clip was popped, one after
        // outer was popped and pushed again.
        std::uint32_t quads;
    } expected[] = {{false, {}, 1}, {true, outer, 1}, {true, both, 1}, {true, outer, 2}, {false, {}, 1}};
    ASSERT_EQ(canvas.batches().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CanvasBatch& b = canvas.batches()[i];
        EXPECT_EQ(b.clipped, expected[i].clipped) << "batch " << i;
        if (b.clipped) {
            EXPECT_EQ(b.clip, expected[i].clip) << "batch " << i;
        }
        EXPECT_EQ(b.vertexCount, expected[i].quads * 6) << "batch " << i;
    }
    EXPECT_FALSE(canvas.clipped());
}

TEST_F(Canvas2DTest, QuadsWhollyOutsideTheClipAreDropped) {
    canvas.PushClip(ScreenRect{0, 0, 100, 100});
    canvas.FillRect(ScreenRect{150, 0, 20, 20}, Colors::red);
    canvas.FillRoundedRect(ScreenRect{0, 120, 20, 20}, 5, Colors::red);
    canvas.DrawFilled(ScreenRect{-50, 0, 40, 40}, nullptr, Colors::red, FillMethod::Radial360, 0.5f);
    EXPECT_TRUE(canvas.vertices().empty());
    canvas.FillRect(ScreenRect{90, 90, 20, 20}, Colors::red);  // straddles the edge: the GPU cuts it
    EXPECT_EQ(canvas.vertices().size(), 6u);
    canvas.PushClip(ScreenRect{200, 200, 10, 10});  // no overlap with the outer clip: nothing shows
    // Without overlap the size must stop at zero. Plain subtraction would give 100 - 200 = -100 on
    // both axes, and the product would be 10000.
    EXPECT_EQ(canvas.clip().width * canvas.clip().height, 0.0f);
    canvas.FillRect(ScreenRect{0, 0, 300, 300}, Colors::red);
    EXPECT_EQ(canvas.vertices().size(), 6u);
    // Two clips are still pushed at this point; Clear has to drop them both.
    canvas.Clear();
    EXPECT_FALSE(canvas.clipped()) << "a new frame starts unclipped";
}

TEST_F(Canvas2DTest, OpacityScalesTheAlphaOfWhatIsDrawnAfterIt) {
    canvas.SetOpacity(0.5f);
    canvas.FillRect(ScreenRect{0, 0, 10, 10}, Color(1.0f, 1.0f, 1.0f, 0.5f));
    canvas.SetOpacity(1.0f);
    canvas.FillRect(ScreenRect{0, 0, 10, 10}, Colors::white);
    ASSERT_EQ(canvas.vertices().size(), 12u);
    // Alpha is the top byte: 0.5 * 0.5 * 255 = 63.75, rounded to 64. It was fixed when the quad
    // was drawn, so the later SetOpacity(1.0f) leaves it alone.
    EXPECT_EQ(canvas.vertices()[0].color >> 24, 64u);
    EXPECT_EQ(canvas.vertices()[0].color & 0xFFFFFFu, 0xFFFFFFu) << "colour itself untouched";
    EXPECT_EQ(canvas.vertices()[6].color >> 24, 255u);
    EXPECT_EQ(canvas.batches().size(), 1u) << "opacity never splits a batch";
    canvas.SetOpacity(0.2f);
    canvas.Clear();
    EXPECT_FLOAT_EQ(canvas.opacity(), 1.0f);
}

}  // namespace
}  // namespace lanehop::test
