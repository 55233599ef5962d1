/*
 * Turns anchors, pivot, offset and size into pixel rects, and keeps the process-wide list of
 * enabled rects. Enabling adds a rect to it; disabling or destruction takes it out. The UI system
 * picks its top-level rects from that list, then resolves each rect against its parent's.
 */
#include "platform/ui/UIRect.h"
#include "platform/ui/UITags.h"

#include <algorithm>
#include <vector>

namespace lanehop {

namespace {
std::vector<UIRect*>& Registry() {
    static std::vector<UIRect*> rects;
    return rects;
}
}  // namespace

Vector2 UIRect::AnchorPoint(Anchor anchor) {
    const int i = static_cast<int>(anchor);
    // Relies on the enum running row by row from the bottom left: TopRight is 8, so column 2 and
    // row 2 give (1, 1).
    return Vector2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

UIRect& UIRect::Place(Anchor anchor, const Vector2& offsetUnits, const Vector2& sizeUnits) {
    anchorMin = anchorMax = pivot = AnchorPoint(anchor);
    offset = offsetUnits;
    size = sizeUnits;
    return *this;
}

UIRect& UIRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    pivot = Vector2(0.5f);
    size = Vector2(-(left + right), -(bottom + top));
    // With the pivot in the middle, unequal insets shift the centre by half their difference.
    offset = Vector2((left - right) * 0.5f, (bottom - top) * 0.5f);
    return *this;
}

ScreenRect UIRect::Resolve(const ScreenRect& parent, float unitScale) const {
    const Vector2 origin(parent.x, parent.y), extent(parent.width, parent.height);
    const Vector2 lo = origin + anchorMin * extent;
    const Vector2 span = (anchorMax - anchorMin) * extent;
    // Insets larger than the parent give an empty rect, not a negative one.
    const Vector2 sz = glm::max(span + size * unitScale, Vector2(0.0f));
    const Vector2 pivotAt = lo + pivot * span + offset * unitScale;
    const Vector2 corner = pivotAt - pivot * sz;
    return ScreenRect{corner.x, corner.y, sz.x, sz.y};
}

bool UIRect::laidOut() const {
    // Pass 0 means never laid out.
    return layoutPass_ != 0 && layoutPass_ == currentPass_;
}

void UIRect::Register() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void UIRect::Unregister() {
    if (!registered_) return;
    std::erase(Registry(), this);
    registered_ = false;
}

void UIRect::OnEnable() {
    Register();
}

void UIRect::OnDisable() {
    Unregister();
}

UIRect::UIRect() {
    AddTypeTags(UITags::kRect);
}

UIRect::~UIRect() {
    Unregister();
}

std::span<UIRect* const> UIRect::ActiveRects() {
    return Registry();
}

}  // namespace lanehop
