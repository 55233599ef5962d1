// UILabel: a text widget. It never cuts its text: what does not fit its rect at fontSize is drawn
// smaller (after wrapping at spaces, when wrap is on) until it fits. An outline or a drop shadow
// keeps it readable over the 3D view. Game code sets text; the rest is scene data.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Canvas2D.h"
#include "platform/render/Color.h"
#include "platform/ui/UIWidget.h"

namespace lanehop {

class UILabel : public UIWidget {
public:
    std::string text;
    float fontSize = 48.0f;  // reference units
    FontStyle font = FontStyle::Regular;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;  // Baseline reads as Bottom
    bool wrap = false;
    float padding = 0.0f;       // reference units kept free inside the rect
    float outlineWidth = 0.0f;  // reference units; 0: none
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    Vector2 shadowOffset{0.0f, 0.0f};  // reference units, y up; zero: none
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};

    void Paint(UIPaint& paint) override;

    // The pixel size and lines the text drew with last (the lines hold breaks wrapping added).
    int fittedSize() const { return fitSize_; }
    std::string_view fittedText() const { return wrap ? std::string_view(lines_) : std::string_view(text); }

private:
    void Fit(Canvas2D& canvas, float width, float height, int nominal);
    std::string_view Layout(Canvas2D& canvas, int size, float width);
    Vector2 Block(Canvas2D& canvas, std::string_view s, int size) const;
    Vector2 Anchor(const ScreenRect& inner) const;

    // The last fit, redone only when the text, the room or the size changes.
    std::string fitText_;
    std::string lines_;
    float fitWidth_ = -1.0f;
    float fitHeight_ = -1.0f;
    int fitNominal_ = -1;
    bool fitWrap_ = false;
    FontStyle fitFont_ = FontStyle::Regular;
    int fitSize_ = 0;
};

}  // namespace lanehop
