/*
 * Draws a text inside its rect, shrinking it until it fits. Paint takes padding, outline and
 * shadow off the rect and hands the remaining room to Fit, which tries sizes by having Layout
 * break the lines and Block measure them. The result stays in fitSize_ and lines_, so later frames
 * with the same inputs draw without measuring again.
 */
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

namespace lanehop {

namespace {
// Glyphs sit on whole pixels, so a line may draw up to a pixel wider than measured.
constexpr float kRoundingSlack = 1.0f;

}  // namespace

Vector2 UILabel::Block(Canvas2D& canvas, std::string_view s, int size) const {
    const Vector2 m = canvas.MeasureText(s, static_cast<float>(size), font);
    const GlyphAtlas::LineMetrics lm = canvas.Metrics(static_cast<float>(size), font);
    const auto lines = static_cast<float>(std::count(s.begin(), s.end(), '\n') + 1);
    return Vector2(m.x, std::max(m.y, lm.ascent + lm.descent + (lines - 1.0f) * lm.lineSkip));
}

// Greedy wrapping: each word is appended and the line measured, and if it is too wide the space
// before the word becomes the break. A word alone on its line is never split, so Fit has to shrink
// it. Runs of spaces collapse to one, while newlines in the text are kept. The returned view
// points into text or lines_ and lasts only until that string changes.
std::string_view UILabel::Layout(Canvas2D& canvas, int size, float width) {
    if (!wrap) return text;
    lines_.clear();
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", pos), text.size());
        const std::string_view word = std::string_view(text).substr(pos, end - pos);
        if (!word.empty()) {
            const bool first = lines_.size() == lineStart;
            if (!first) lines_ += ' ';
            // On an empty lines_ this wraps round to a huge index, which is harmless because it is
            // used only when the word is not the first on its line.
            const std::size_t space = lines_.size() - 1;
            lines_ += word;
            const std::string_view line = std::string_view(lines_).substr(lineStart);
            if (!first && canvas.MeasureText(line, static_cast<float>(size), font).x > width) {
                lines_[space] = '\n';
                lineStart = space + 1;
            }
        }
        if (end < text.size() && text[end] == '\n') {
            lines_ += '\n';
            lineStart = lines_.size();
        }
        pos = end + 1;
    }
    return lines_;
}

void UILabel::Fit(Canvas2D& canvas, float width, float height, int nominal) {
    // Everything that affects the fit must be compared here, or a change to it would go on drawing
    // with the old size and breaks. Outline, shadow and padding count through the width and
    // height.
    if (text == fitText_ && width == fitWidth_ && height == fitHeight_ && nominal == fitNominal_ &&
        wrap == fitWrap_ && font == fitFont_) {
        return;
    }
    fitText_ = text;
    fitWidth_ = width;
    fitHeight_ = height;
    fitNominal_ = nominal;
    fitWrap_ = wrap;
    fitFont_ = font;
    int size = std::max(1, nominal);
    // Each round shrinks by how far the block overflows: at size 100 and twice the allowed width,
    // plain text goes to 50 and wrapped text to 70. The 0.97 cap forces progress on a near fit.
    // Size 1 is accepted even if it still overflows, which ends the loop.
    for (;;) {
        const Vector2 m = Block(canvas, Layout(canvas, size, width), size);
        if ((m.x <= width && m.y <= height) || size <= 1) break;
        float ratio = std::min(width / std::max(m.x, 1.0f), height / std::max(m.y, 1.0f));
        // Wrapped text gains lines as it narrows, so it steps down more gently.
        if (wrap) ratio = std::sqrt(std::max(ratio, 0.0f));
        const int next = static_cast<int>(std::floor(static_cast<float>(size) * std::min(ratio, 0.97f)));
        size = std::max(1, std::min(size - 1, next));
    }
    fitSize_ = size;
}

Vector2 UILabel::Anchor(const ScreenRect& inner) const {
    Vector2 p = inner.center();
    if (align == TextAlign::Left) p.x = inner.x;
    if (align == TextAlign::Right) p.x = inner.x + inner.width;
    if (valign == TextVAlign::Top) p.y = inner.y + inner.height;
    if (valign == TextVAlign::Bottom || valign == TextVAlign::Baseline) p.y = inner.y;
    return p;
}

// Fitted and laid out at the rect's resting size and drawn scaled by the tweens above it, so an
// animated label keeps its glyph size and its line breaks while it grows or shrinks.
void UILabel::Paint(UIPaint& paint) {
    if (text.empty() || color.a <= 0.0f || !paint.canvas.hasFont()) return;
    // Dividing by k undoes the tween: a rect drawn 360 wide at k = 1.2 is fitted as 300 wide, and
    // the style's scale enlarges the text again.
    const float k = paint.scale > 0.0f ? paint.scale : 1.0f;
    const float unit = paint.unitScale / k;
    const float outline = std::max(0.0f, outlineWidth * unit);
    const Vector2 shadow = shadowOffset * unit;
    // Room for the outline all round and for the shadow on its side.
    const float left = padding * unit + outline + std::max(0.0f, -shadow.x);
    const float right = padding * unit + outline + std::max(0.0f, shadow.x);
    const float bottom = padding * unit + outline + std::max(0.0f, -shadow.y);
    const float top = padding * unit + outline + std::max(0.0f, shadow.y);
    const ScreenRect& drawn = paint.rect;
    const Vector2 centre = drawn.center();
    const ScreenRect r{centre.x - drawn.width / k * 0.5f, centre.y - drawn.height / k * 0.5f, drawn.width / k,
                       drawn.height / k};
    const ScreenRect inner{r.x + left, r.y + bottom, std::max(0.0f, r.width - left - right),
                           std::max(0.0f, r.height - bottom - top)};
    Fit(paint.canvas, std::max(0.0f, inner.width - kRoundingSlack), inner.height,
        static_cast<int>(std::lround(fontSize * unit)));
    const std::string_view shown = fittedText();
    TextStyle style{static_cast<float>(fitSize_),
                    color,
                    align,
                    valign == TextVAlign::Baseline ? TextVAlign::Bottom : valign,
                    font,
                    k};
    // The anchor was found in the resting rect, so its distance from the centre is scaled to land
    // in the drawn one.
    const Vector2 at = centre + (Anchor(inner) - centre) * k;
    const Color base = color;
    // Shadow, outline and fill are drawn in that order so the fill ends on top. The first two take
    // on the text's alpha and fade along with it.
    if (shadow.x != 0.0f || shadow.y != 0.0f) {
        style.color = shadowColor * Color(1.0f, 1.0f, 1.0f, base.a);
        paint.canvas.DrawText(shown, at + shadow * k, style);
    }
    if (outline > 0.0f) {
        style.color = outlineColor * Color(1.0f, 1.0f, 1.0f, base.a);
        style.outline = std::max(1, static_cast<int>(std::lround(outline)));
        paint.canvas.DrawText(shown, at, style);
        style.outline = 0;
    }
    style.color = base;
    paint.canvas.DrawText(shown, at, style);
}

}  // namespace lanehop
