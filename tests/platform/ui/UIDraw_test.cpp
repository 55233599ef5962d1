// What the widgets draw: labels that never cut their text, fill amounts, group fades, clipping and few
// draw calls.
#include <algorithm>
#include <string>

#include "UIFixture.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Texture.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISpriteLibrary.h"
#include "platform/ui/UIToggle.h"

namespace lanehop::test {
namespace {

// Builds small widget trees, runs a frame or more and measures the triangles that come out, so
// layout, fitting, fading and batching are checked on the finished vertices. In the geometry tests
// a frame runs first and ui.Paint() then fills a canvas owned by the test, which the helpers
// reduce to a bounding box, an area or an alpha. The draw call tests read the system counters and
// the null backend's batches instead. Vertex order and counts are part of what is checked, so
// splitting a shape into triangles differently shows up here.
struct Bounds {
    // The box starts inside out, so the first vertex sets all four sides. With no vertices it
    // stays that way and Inside() returns true for an ordinary rect, so a caller has to check
    // first that something was drawn.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Inside(const ScreenRect& r, float slack = 0.5f) const {
        return x0 >= r.x - slack && y0 >= r.y - slack && x1 <= r.x + r.width + slack &&
               y1 <= r.y + r.height + slack;
    }
};

Bounds VertexBounds(const Canvas2D& canvas) {
    Bounds b;
    for (const CanvasVertex& v : canvas.vertices()) {
        b.x0 = std::min(b.x0, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

// Takes the vertices three at a time as separate triangles and adds half the absolute cross
// product of two edges, so the winding does not matter. Overlapping triangles count twice: the sum
// equals the covered area only while the pieces of the shape do not overlap.
float Area(const Canvas2D& canvas) {
    float area = 0.0f;
    const auto v = canvas.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The name becomes the end of the test's name, so it has to be unique in the list and made of
// letters, digits or underscores.
struct LabelCase {
    const char* name;
    int width;
    int height;
    const char* text;
    bool wrap;
    float outline;
};

class UILabelFits : public UIFixture, public ::testing::WithParamInterface<LabelCase> {
protected:
    Canvas2D canvas;
};

TEST_P(UILabelFits, NeverCutsItsText) {
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    const LabelCase& c = GetParam();
    SetWindow(c.width, c.height);
    UIRect& rect = Rect("Label", nullptr, UIRect::Anchor::TopLeft, {40, -40}, {420, 120});
    UILabel& label = rect.gameObject().AddComponent<UILabel>();
    label.text = c.text;
    label.fontSize = 90;
    label.wrap = c.wrap;
    label.outlineWidth = c.outline;
    label.align = TextAlign::Left;
    Frames(1);
    ui.Paint(canvas);
    ASSERT_GT(canvas.vertices().size(), 0u);
    EXPECT_TRUE(VertexBounds(canvas).Inside(rect.screenRect()))
        << "drawn at " << label.fittedSize() << " px in a " << rect.screenRect().width << " x "
        << rect.screenRect().height << " rect";
    // Every character but the spaces and breaks is drawn (6 vertices a glyph, and its outline shape).
    const std::string t = c.text;
    // "Not enough to buy this" has 18 characters besides its spaces, so with its outline 18 * 6 *
    // 2 = 216 vertices are expected. Only ' ' is left out of the count, so a new case with a line
    // break in its text would count that as a glyph.
    const auto glyphs =
        static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char ch) { return ch != ' '; }));
    EXPECT_EQ(canvas.vertices().size(), glyphs * 6 * (c.outline > 0 ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UILabelFits,
    ::testing::Values(LabelCase{"ShortAt540", 540, 960, "007", false, 0},
                      LabelCase{"LongShrinksAt540", 540, 960, "Distance record beaten", false, 0},
                      LabelCase{"LongShrinksAt1280x720", 1280, 720, "Distance record beaten", false, 0},
                      LabelCase{"WrapsAt540", 540, 960, "Swipe up to jump over the barrels", true, 0},
                      LabelCase{"WrapsAt1280x720", 1280, 720, "Swipe up to jump over the barrels", true, 0},
                      LabelCase{"OutlinedAt540", 540, 960, "Not enough to buy this", false, 6},
                      LabelCase{"OneLongWordWrapped", 540, 960, "Supercalifragilistic", true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

using UIDrawTest = UIFixture;

// A pop-up that grows its card draws the same glyphs larger: no new glyph size a frame, and the text
// keeps its place in the card as it grows.
TEST_F(UIDrawTest, AScaledLabelKeepsItsGlyphSizeAndGrowsAboutItsCentre) {
    Canvas2D canvas;
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    SetWindow(1080, 1920);
    UIRect& card = Rect("Card", nullptr, UIRect::Anchor::Center, {}, {600, 160});
    UILabel& label = Rect("Text", &card.gameObject(), UIRect::Anchor::Center, {}, {560, 140})
                         .gameObject()
                         .AddComponent<UILabel>();
    label.text = "Magnet";
    label.fontSize = 80;
    label.outlineWidth = 4;
    Frames(1);
    ui.Paint(canvas);
    const int restingSize = label.fittedSize();
    const Bounds resting = VertexBounds(canvas);
    const Vector2 centre = card.screenRect().center();
    // The middle of the drawn glyphs need not be the card's centre, so its offset from there is
    // scaled too. If it lay 10 pixels right of the centre at x = 540, it should lie at 543.5 with
    // scale 0.35 and at 554 with scale 1.4.
    const Vector2 restingMiddle((resting.x0 + resting.x1) * 0.5f, (resting.y0 + resting.y1) * 0.5f);
    for (const float scale : {0.35f, 1.4f}) {
        canvas.Clear();
        card.scale = scale;
        Frames(1);
        ui.Paint(canvas);
        EXPECT_EQ(label.fittedSize(), restingSize) << scale;
        const Bounds b = VertexBounds(canvas);
        EXPECT_NEAR(b.x1 - b.x0, (resting.x1 - resting.x0) * scale, 3.0f) << scale;
        const Vector2 middle = centre + (restingMiddle - centre) * scale;
        EXPECT_NEAR((b.x0 + b.x1) * 0.5f, middle.x, 2.0f) << scale;
        EXPECT_NEAR((b.y0 + b.y1) * 0.5f, middle.y, 2.0f) << scale;
    }
}

TEST_F(UIDrawTest, AShortTextKeepsItsSizeAndAWrappedOneBreaksAtSpaces) {
    Canvas2D canvas;
    if (!canvas.hasFont()) GTEST_SKIP() << "fontconfig found no sans font";
    SetWindow(1080, 1920);
    UILabel& score = Rect("Score", nullptr, UIRect::Anchor::Top, {0, -50}, {600, 120})
                         .gameObject()
                         .AddComponent<UILabel>();
    score.text = "1234";
    score.fontSize = 60;
    UILabel& hint =
        Rect("Hint", nullptr, UIRect::Anchor::Center, {}, {500, 400}).gameObject().AddComponent<UILabel>();
    hint.text = "Swipe left or right to change lanes";
    hint.fontSize = 60;
    hint.wrap = true;
    Frames(1);
    ui.Paint(canvas);
    EXPECT_EQ(score.fittedSize(), 60);
    EXPECT_EQ(hint.fittedSize(), 60) << "wrapping makes room without shrinking";
    // begin() and end() come from two calls, so fittedText() has to give the same stored string
    // both times, not a copy.
    EXPECT_GE(std::count(hint.fittedText().begin(), hint.fittedText().end(), '\n'), 1);
}

TEST_F(UIDrawTest, FillAmountsCoverThatShareOfTheRect) {
    SetWindow(1080, 1920);
    UISprite& bar =
        Rect("Bar", nullptr, UIRect::Anchor::Center, {}, {400, 400}).gameObject().AddComponent<UISprite>();
    // The 400 x 400 rect has 160000 square pixels, so 0.3 should cover 48000, 0.75 should cover
    // 120000 and an eighth of a turn 20000. At 0 nothing may be covered, and at 1 the radial fill
    // has to close to the full square.
    const struct {
        FillMethod method;
        float amount;
    } cases[] = {{FillMethod::Horizontal, 0.3f},  {FillMethod::Vertical, 0.75f},
                 {FillMethod::Radial360, 0.125f}, {FillMethod::Radial360, 0.5f},
                 {FillMethod::Horizontal, 0.0f},  {FillMethod::Radial360, 1.0f}};
    for (const auto& c : cases) {
        bar.fillMethod = c.method;
        bar.setFillAmount(c.amount);
        Canvas2D canvas;
        Frames(1);
        ui.Paint(canvas);
        EXPECT_NEAR(Area(canvas), 400.0f * 400.0f * c.amount, 1.0f)
            << "method " << static_cast<int>(c.method) << " amount " << c.amount;
    }
    bar.setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
    bar.setFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
}

TEST_F(UIDrawTest, HorizontalFillFromTheLeftOrRight) {
    SetWindow(1080, 1920);
    UISprite& bar = Rect("Bar", nullptr, UIRect::Anchor::BottomLeft, {100, 100}, {400, 50})
                        .gameObject()
                        .AddComponent<UISprite>();
    // The fill method is left at its default, which the numbers below need to be horizontal. A
    // quarter of the 400 wide bar is 100: it covers x from 100 to 200, or from 400 to 500 when
    // reversed.
    bar.setFillAmount(0.25f);
    for (bool reverse : {false, true}) {
        bar.fillReverse = reverse;
        Canvas2D canvas;
        Frames(1);
        ui.Paint(canvas);
        const Bounds b = VertexBounds(canvas);
        EXPECT_FLOAT_EQ(b.x0, reverse ? 400 : 100);
        EXPECT_FLOAT_EQ(b.x1, reverse ? 500 : 200);
    }
}

TEST_F(UIDrawTest, NineSliceKeepsTheCornersAtTheirSize) {
    SetWindow(1080, 1920);
    auto frame = std::make_shared<Texture>(32, 32);
    UISpriteLibrary::Register("Frame", frame);
    UISprite& s = Rect("Frame", nullptr, UIRect::Anchor::BottomLeft, {0, 0}, {300, 100})
                      .gameObject()
                      .AddComponent<UISprite>();
    s.spriteName = "Frame";
    s.border = Vector4(8, 8, 8, 8);
    Canvas2D canvas;
    Frames(1);
    ui.Paint(canvas);
    // Nine quads of six vertices make 54. This has to hold before single vertices are read by
    // index below.
    ASSERT_EQ(canvas.vertices().size(), 9u * 6u);
    // Vertices 0 and 2 are opposite corners of the first quad, so their difference gives its width
    // and height. This relies on the order in which a quad's two triangles are written.
    const CanvasVertex* v = canvas.vertices().data();
    // The first quad is the bottom-left corner: 8 x 8 pixels showing 8 x 8 texels.
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 8.0f);
    EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, 8.0f);
    EXPECT_FLOAT_EQ(v[2].uv.x, 8.0f / 32.0f);
    EXPECT_EQ(canvas.batches().size(), 1u);
    EXPECT_EQ(canvas.batches()[0].texture, frame.get());
    // The library is reached through static calls and outlives the test, so its entries are
    // removed for the tests that follow.
    UISpriteLibrary::Clear();
}

TEST_F(UIDrawTest, FiftyWidgetsDrawInAHandfulOfCalls) {
    SetWindow(540, 960);
    GameObject* root = &Rect("Screen", nullptr, UIRect::Anchor::Center, {}, {1080, 1920}).gameObject();
    for (int i = 0; i < 50; ++i) {
        // Five columns 200 apart and ten rows 170 apart: i = 0 lands at (-400, 800) and i = 49 at
        // (400, -730). Each widget is 180 x 150, so neighbours keep a gap of 20 and do not
        // overlap.
        const Vector2 at(-400.0f + static_cast<float>(i % 5) * 200.0f,
                         800.0f - static_cast<float>(i / 5) * 170.0f);
        UIRect& r = Rect("W" + std::to_string(i), root, UIRect::Anchor::Center, at, {180, 150});
        // The kinds change from one widget to the next, so shapes and text are mixed in drawing
        // order. If they used different textures, new batches would keep starting and the limit of
        // two calls would be passed.
        switch (i % 4) {
            case 0:
                r.gameObject().AddComponent<UISprite>().cornerRadius = 20;
                break;
            case 1: {
                r.gameObject().AddComponent<UISprite>().color = Colors::FromHex(0x3366CC);
                r.gameObject().AddComponent<UIButton>();
                UILabel& l = Rect("Caption", &r.gameObject(), UIRect::Anchor::Center, {}, {160, 80})
                                 .gameObject()
                                 .AddComponent<UILabel>();
                l.text = "Go " + std::to_string(i);
                l.outlineWidth = 3;
                break;
            }
            case 2:
                r.gameObject().AddComponent<UILabel>().text = std::to_string(i * 37);
                break;
            default:
                r.gameObject().AddComponent<UIToggle>().isOn = i % 8 == 3;
                break;
        }
    }
    Frames(3);
    EXPECT_GE(ui.drawCalls(), 1);
    EXPECT_LE(ui.drawCalls(), 2) << "shapes and text share the glyph atlas";
    EXPECT_EQ(render.stats().drawCalls, ui.drawCalls()) << "the null backend counts what the UI submitted";
    EXPECT_EQ(ui.drawCallsMax(), ui.drawCalls());
}

TEST_F(UIDrawTest, WidgetsWithoutARectOrOnHiddenObjectsDrawNothing) {
    GameObject::Create("Loose")->AddComponent<UISprite>();
    UIRect& r = Rect("Hidden", nullptr, UIRect::Anchor::Center, {}, {100, 100});
    r.gameObject().AddComponent<UISprite>();
    r.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(ui.drawCalls(), 0);
}

std::uint32_t AlphaOf(const CanvasVertex& v) {
    return v.color >> 24;
}

TEST_F(UIDrawTest, GroupAlphaMultipliesDownTheTreeIntoEveryColour) {
    SetWindow(1080, 1920);
    UIRect& panel = Rect("Panel", nullptr, UIRect::Anchor::Center, {}, {1080, 1920});
    panel.gameObject().AddComponent<UIPanel>();
    // Alphas multiply from parent to child: 255 * 0.5 = 127.5 is expected as 128 for the button,
    // and 255 * 0.5 * 0.5 = 63.75 as 64 for the card and its picture.
    panel.alpha = 0.5f;
    UIRect& card = Rect("Card", &panel.gameObject(), UIRect::Anchor::Center, {0, 300}, {600, 300});
    card.alpha = 0.5f;
    card.gameObject().AddComponent<UISprite>().cornerRadius = 20;
    auto picture = std::make_shared<Texture>(8, 8);
    Rect("Picture", &card.gameObject(), UIRect::Anchor::Left, {20, 0}, {100, 100})
        .gameObject()
        .AddComponent<UISprite>()
        .texture = picture;
    UILabel& caption = Rect("Caption", &card.gameObject(), UIRect::Anchor::Right, {-20, 0}, {300, 100})
                           .gameObject()
                           .AddComponent<UILabel>();
    caption.text = "Ok";
    caption.outlineWidth = 4;
    caption.shadowOffset = Vector2(4, -4);
    UIButton& ok = Button("Ok", &panel.gameObject(), UIRect::Anchor::Center, {0, -300}, {300, 120});
    ok.gameObject().AddComponent<UISprite>();
    // It has no parent, so the panel's alpha does not reach it. It is also expected last in
    // drawing order, which the indices below rely on.
    Rect("Solid", nullptr, UIRect::Anchor::BottomLeft, {}, {100, 100}).gameObject().AddComponent<UISprite>();
    // Focus is set by hand so that a ring is drawn; without it the 24 ring vertices would be
    // missing and the indices below would shift.
    ui.SetFocus(&ok);
    Frames(1);
    Canvas2D canvas;
    ui.Paint(canvas);
    EXPECT_FLOAT_EQ(canvas.opacity(), 1.0f) << "the canvas is left as the UI found it";
    const auto v = canvas.vertices();
    // In drawing order: card and picture at a quarter, the caption's copies, the button at a half and
    // right over it its focus ring, faded with its panel, then the plain sprite at full strength.
    ASSERT_GE(v.size(), 12u + 6u + 24u + 6u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(AlphaOf(v[i]), 64u) << "vertex " << i;
    // The number of caption vertices depends on the font, so the later shapes are found by
    // counting back from the end. With the least size allowed, 48, solid is 42, ring 18 and button
    // 12, and the caption range from 12 to button is empty. The minimum asserted above also keeps
    // these unsigned subtractions from wrapping.
    const std::size_t solid = v.size() - 6, ring = solid - 24, button = ring - 6;
    for (std::size_t i = 12; i < button; ++i) {
        EXPECT_LE(AlphaOf(v[i]), 64u) << "caption, shadow and outline fade too";
        EXPECT_GT(AlphaOf(v[i]), 0u);
    }
    if (canvas.hasFont()) {
        EXPECT_GT(button, 12u) << "the caption drew";
    }
    for (std::size_t i = button; i < ring; ++i) EXPECT_EQ(AlphaOf(v[i]), 128u);
    for (std::size_t i = ring; i < solid; ++i) EXPECT_EQ(AlphaOf(v[i]), 128u) << "the ring";
    for (std::size_t i = solid; i < v.size(); ++i) EXPECT_EQ(AlphaOf(v[i]), 255u);
}

TEST_F(UIDrawTest, AScrollListClipsItsRowsInOneBatchThatTheBackendSees) {
    SetWindow(1080, 1920);
    Rect("Header", nullptr, UIRect::Anchor::Top, {0, -100}, {1080, 200})
        .gameObject()
        .AddComponent<UISprite>();
    UIRect& view = Rect("List", nullptr, UIRect::Anchor::Center, {}, {800, 1000});
    // The list's own background counts as drawn before the viewport: it shares a call with the
    // header, and the clipped batch below holds row vertices only.
    view.gameObject().AddComponent<UISprite>().color = Colors::FromHex(0x202030);
    view.gameObject().AddComponent<UIScrollList>();
    UIRect& content = Rect("Content", &view.gameObject(), UIRect::Anchor::Top, {}, {800, 30 * 150});
    // Rows start 150 apart and are 140 tall in a view 1000 high. Row 6 covers 900 to 1040 and is
    // cut at 1000; row 7 would start at 1050. So rows 0 to 6 are sent, 42 vertices in all.
    for (int i = 0; i < 30; ++i) {
        Rect("Row" + std::to_string(i), &content.gameObject(), UIRect::Anchor::Top, {0, -150.0f * i},
             {700, 140})
            .gameObject()
            .AddComponent<UISprite>()
            .cornerRadius = 16;
    }
    Rect("Footer", nullptr, UIRect::Anchor::Bottom, {0, 100}, {1080, 200})
        .gameObject()
        .AddComponent<UISprite>();
    Frames(2);
    EXPECT_EQ(ui.drawCalls(), 3) << "before, inside and after the viewport";
    const auto& backend = dynamic_cast<const NullRenderBackend&>(render.backend());
    std::vector<CanvasBatch> clipped;
    for (const CanvasBatch& b : backend.canvasBatches()) {
        if (b.clipped) clipped.push_back(b);
    }
    // Asserted because clipped[0] is read next; rows split over several batches would fail here
    // too.
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].clip, view.screenRect());
    // Seven rows show, the last of them in part; the rows wholly outside are never sent.
    EXPECT_EQ(clipped[0].vertexCount, 7u * 6u);
}

}  // namespace
}  // namespace lanehop::test
