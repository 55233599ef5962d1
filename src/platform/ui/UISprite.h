// UISprite: an image widget filling its rect: a plain or rounded colour, a texture (registered by
// name in UISpriteLibrary or set directly), optionally nine-sliced so its corners keep their size.
// The fill amount (0..1, clamped) draws a partly filled bar or clock: horizontal from the left,
// vertical from the bottom or radial clockwise from the top (fillReverse flips each).
#pragma once

#include <memory>
#include <string>

#include "platform/render/Canvas2D.h"
#include "platform/render/Color.h"
#include "platform/ui/UIWidget.h"

namespace lanehop {

class Texture;

class UISprite : public UIWidget {
public:
    std::string spriteName;
    std::shared_ptr<Texture> texture;  // wins over spriteName when set
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float cornerRadius = 0.0f;  // reference units; plain colour only
    // Nine-slice borders in texture pixels (left, bottom, right, top); drawn at borderScale reference
    // units per texture pixel. Zero: the texture stretches whole.
    Vector4 border{0.0f};
    float borderScale = 1.0f;
    bool preserveAspect = false;  // a texture keeps its shape, centred in the rect
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReverse = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);

    void Paint(UIPaint& paint) override;

private:
    void PaintPlain(UIPaint& paint, const Color& c) const;
    void PaintTexture(UIPaint& paint, const Texture& tex, const Color& c) const;
    void PaintNineSlice(UIPaint& paint, const Texture& tex, const Color& c) const;

    float fillAmount_ = 1.0f;
};

}  // namespace lanehop
