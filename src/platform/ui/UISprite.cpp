/*
 * Draws an image widget by narrowing down to one drawing path. Paint settles the colour and the
 * texture, then hands over to PaintTexture, or to PaintPlain when no texture is found.
 * PaintTexture goes on to PaintNineSlice for a full sprite with borders. A selectable on the same
 * object is asked for its tint and sprite name on each paint, so looks need no copy here.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

void UISprite::setFillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
}

void UISprite::Paint(UIPaint& paint) {
    Color c = color;
    const std::string* name = &spriteName;
    // A button on the same object shows its look through this sprite.
    if (const UISelectable* s = gameObject().GetComponent<UISelectable>()) {
        c *= s->LookTint();
        name = &s->LookSprite(spriteName);
    }
    if (c.a <= 0.0f || paint.rect.width <= 0.0f || paint.rect.height <= 0.0f) return;
    // A name that is not registered is no error: the widget shows as a plain colour.
    const Texture* tex = texture ? texture.get() : UISpriteLibrary::Find(*name);
    if (tex) {
        PaintTexture(paint, *tex, c);
    } else {
        PaintPlain(paint, c);
    }
}

void UISprite::PaintPlain(UIPaint& paint, const Color& c) const {
    const float radius = cornerRadius * paint.unitScale;
    // A rounded bar is drawn as a shorter rounded rect, which keeps both of its ends round.
    // Partial radial fills and square-cornered partial fills go to DrawFilled below, which gets no
    // radius.
    if (fillAmount_ >= 1.0f || (radius > 0.0f && fillMethod != FillMethod::Radial360)) {
        if (fillAmount_ <= 0.0f) return;
        ScreenRect part = paint.rect;
        if (fillMethod == FillMethod::Horizontal) {
            part.width *= fillAmount_;
            // Moves the part by the length cut off, so it ends at the right edge: 200 wide at 0.25
            // leaves 50, moved by 150.
            if (fillReverse) part.x += paint.rect.width - part.width;
        } else if (fillMethod == FillMethod::Vertical) {
            part.height *= fillAmount_;
            if (fillReverse) part.y += paint.rect.height - part.height;
        }
        if (radius > 0.0f) {
            paint.canvas.FillRoundedRect(part, radius, c);
        } else {
            paint.canvas.FillRect(part, c);
        }
        return;
    }
    paint.canvas.DrawFilled(paint.rect, nullptr, c, fillMethod, fillAmount_, fillReverse);
}

void UISprite::PaintTexture(UIPaint& paint, const Texture& tex, const Color& c) const {
    // Tested first, so borders and preserveAspect have no effect while the fill is partial.
    if (fillAmount_ < 1.0f) {
        paint.canvas.DrawFilled(paint.rect, &tex, c, fillMethod, fillAmount_, fillReverse);
        return;
    }
    if (border.x + border.y + border.z + border.w > 0.0f) {
        PaintNineSlice(paint, tex, c);
        return;
    }
    ScreenRect r = paint.rect;
    if (preserveAspect && tex.width() > 0 && tex.height() > 0) {
        // A 200 x 100 texture in a 300 x 300 rect gets min(1.5, 3) = 1.5, so it draws 300 x 150
        // with 75 free above and below.
        const float s =
            std::min(r.width / static_cast<float>(tex.width()), r.height / static_cast<float>(tex.height()));
        const float w = s * static_cast<float>(tex.width()), h = s * static_cast<float>(tex.height());
        r = ScreenRect{r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    paint.canvas.DrawTexture(r, tex, c);
}

void UISprite::PaintNineSlice(UIPaint& paint, const Texture& tex, const Color& c) const {
    const ScreenRect& r = paint.rect;
    const float k = borderScale * paint.unitScale;
    // Borders wider than the rect shrink together so the corners still meet.
    const float fitX = std::min(1.0f, r.width / std::max(1e-3f, (border.x + border.z) * k));
    // Borders of 20 and 20 at k = 2 need 80 pixels; in a rect 60 high the fit is 0.75 and each
    // takes 30. The 1e-3 floor avoids dividing by zero without borders.
    const float fitY = std::min(1.0f, r.height / std::max(1e-3f, (border.y + border.w) * k));
    const float xs[4] = {r.x, r.x + border.x * k * fitX, r.x + r.width - border.z * k * fitX, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y * k * fitY, r.y + r.height - border.w * k * fitY,
                         r.y + r.height};
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    // The texture is cut at its full borders even when the drawn ones shrink, so corners are
    // scaled down and not cropped.
    const float us[4] = {0.0f, border.x / tw, 1.0f - border.z / tw, 1.0f};
    const float vs[4] = {0.0f, border.y / th, 1.0f - border.w / th, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const ScreenRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // A side without a border, or a middle squeezed out by shrunken borders, has no area
            // to draw.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            const ScreenRect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            paint.canvas.DrawTexture(part, tex, c, uv);
        }
    }
}

}  // namespace lanehop
