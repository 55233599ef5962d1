/*
 * Lays out the rect tree, routes mouse, touch, wheel and keys to widgets, and paints them.
 * ReadInput and Paint each run a fresh layout that fills entries_ with the rects not hidden,
 * parents before children; painting walks that list forwards and hit testing backwards, so what is
 * drawn last is hit first. A mouse press goes to one selectable and to the scroll lists around it,
 * until a list starts to drag and cancels the selectable's press. Arrows act on the focus
 * candidates of the topmost panel with navigation, collected from the same list.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UINavigator.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UITags.h"
#include "platform/ui/UIWidget.h"

namespace lanehop {

namespace {
// Walks the whole chain, since a rect under plain objects or a disabled rect can still belong to
// an enabled one higher up. Visit reaches it from there, and taking it as a root too would lay it
// out twice.
bool HasEnabledRectAbove(const UIRect& rect) {
    for (const Transform* t = rect.transform().parent(); t; t = t->parent()) {
        const UIRect* above = UITags::Find<UIRect>(t->gameObject(), UITags::kRect);
        if (above && above->enabled()) return true;
    }
    return false;
}

ScreenRect ScaledAboutCentre(const ScreenRect& r, float s) {
    // Width 100 at scale 0.94 becomes 94, with x moved right by 3.
    const float w = r.width * s, h = r.height * s;
    return ScreenRect{r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// The interactable, focusable selectable on an object, if any.
UISelectable* FocusTarget(const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* s = UITags::As<UISelectable>(c.get(), UITags::kSelectable);
        if (s && s->isActiveAndEnabled() && !s->IsDestroying() && s->interactable && s->focusable) return s;
    }
    return nullptr;
}

int DrawnBatches(std::span<const CanvasBatch> batches) {
    int n = 0;
    for (const CanvasBatch& b : batches) n += b.vertexCount > 0 ? 1 : 0;
    return n;
}
}  // namespace

UISystem::UISystem() {
    entries_.reserve(512);
    roots_.reserve(64);
    candidates_.reserve(64);
    candidateRects_.reserve(64);
    current_ = this;
    // The newest system takes over the pointer test. The destructor withdraws it only while this
    // system is still the current one, so an older system going away leaves a newer one's test in
    // place.
    Input::SetPointerOverUiTest([this](int pointerId) { return IsPointerOverUi(pointerId); });
}

UISystem::~UISystem() {
    // Compared before it is followed, so a render system that is no longer current is not touched.
    if (painterOf_ && painterOf_ == RenderSystem::Current()) painterOf_->RemovePainter(this);
    if (current_ == this) {
        current_ = nullptr;
        Input::SetPointerOverUiTest(nullptr);
    }
}

void UISystem::EnsurePainter() {
    RenderSystem* render = RenderSystem::Current();
    // Checked on each ReadInput, so the painter is added once per render system and again when
    // another takes its place.
    if (render == painterOf_) return;
    painterOf_ = render;
    if (render) render->AddPainter(this, kPainterOrder);
}

void UISystem::ReadInput() {
    EnsurePainter();
    // Comes first because the hit tests and focus rules below read the rects of this pass.
    // RevealFocused comes last so that it sees a focus the keys have just moved.
    Layout(Screen::width, Screen::height);
    UpdatePointer();
    UpdateFingers();
    UpdateWheel();
    UpdateKeys();
    if (revealFocus_) RevealFocused();
}

void UISystem::CollectRoots() {
    roots_.clear();
    for (UIRect* rect : UIRect::ActiveRects()) {
        if (rect->isActiveAndEnabled() && !rect->IsDestroying() && !HasEnabledRectAbove(*rect))
            roots_.push_back(rect);
    }
    // Few roots: an insertion sort keeps enable order among equal orders and never allocates.
    for (std::size_t i = 1; i < roots_.size(); ++i) {
        for (std::size_t j = i; j > 0 && roots_[j]->sortingOrder < roots_[j - 1]->sortingOrder; --j)
            std::swap(roots_[j], roots_[j - 1]);
    }
}

void UISystem::Layout(int width, int height) {
    // A new number makes the layoutPass_ of all rects stale at once, so one that Visit does not
    // reach stops being laidOut() without being touched.
    ++UIRect::currentPass_;
    entries_.clear();
    CollectRoots();
    const float unit = UILayout::Scale(width, height);
    for (UIRect* root : roots_) {
        const ScreenRect parent =
            root->ignoreSafeArea ? UILayout::Window(width, height) : UILayout::SafeArea(width, height);
        GameObject& object = root->gameObject();
        Transform* above = object.transform().parent();
        Frame top;
        top.rect = parent;
        top.unitScale = unit;
        // A panel can sit above the root on an object without an enabled rect. Visit starts at the
        // root and would miss it.
        top.panel = above ? UIPanel::Of(above->gameObject()) : nullptr;
        Visit(object, top);
    }
}

// Works on a copy of the parent's frame and hands that to the children, so siblings do not affect
// each other. An object without an enabled rect passes the frame on with at most the panel
// changed.
void UISystem::Visit(GameObject& object, const Frame& parent) {
    UIRect* rect = nullptr;
    float visual = 1.0f;
    bool clips = false;
    Frame here = parent;
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (!component->enabled() || component->IsDestroying()) continue;
        if (auto* r = UITags::As<UIRect>(component, UITags::kRect); r && !rect) rect = r;
        if (auto* p = UITags::As<UIPanel>(component, UITags::kPanel)) here.panel = p;
        if (auto* w = UITags::As<UIWidget>(component, UITags::kWidget)) {
            visual *= w->VisualScale();
            clips = clips || w->ClipsChildren();
        }
    }
    if (rect) {
        here.alpha = parent.alpha * Mathf::Clamp01(rect->alpha);
        if (here.alpha <= 0.0f) return;  // faded out: hidden with everything below it
        here.rect = rect->Resolve(parent.rect, parent.unitScale);
        // Resolve ignores scale, so it is applied afterwards about the centre and also multiplied
        // into unitScale, which shrinks the offsets and sizes below along with it: 2 pixels per
        // unit at scale 0.5 leave 1 for the children.
        const float s = std::max(0.0f, rect->scale * visual);
        if (s != 1.0f) {
            here.rect = ScaledAboutCentre(here.rect, s);
            here.unitScale *= s;
            here.scale *= s;
        }
        rect->screenRect_ = here.rect;
        rect->unitScale_ = here.unitScale;
        rect->drawScale_ = here.scale;
        rect->groupAlpha_ = here.alpha;
        here.input = parent.input && rect->interactable;
        rect->takesInput_ = here.input;
        // A viewport is limited by the clips above it, not by its own; its own rect narrows the
        // clip only for its children.
        rect->clipped_ = parent.clipped;
        rect->clip_ = parent.clip;
        rect->layoutPass_ = UIRect::currentPass_;
        entries_.push_back(Entry{rect, here.panel});
        if (clips) {
            here.clip = parent.clipped ? parent.clip.Intersect(here.rect) : here.rect;
            here.clipped = true;
        }
    }
    const Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.activeInHierarchy() && !child.IsDestroying()) Visit(child, here);
    }
}

// On one object a selectable wins over other raycast targets, whatever the component order. A rect
// without a raycast target lets the search go on to what lies beneath.
UIWidget* UISystem::WidgetAt(const Vector2& position) const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const UIRect& rect = *entries_[i].rect;
        if (!rect.takesInput() || !rect.ShowsPoint(position)) continue;
        UIWidget* blocker = nullptr;
        for (const auto& c : rect.gameObject().components()) {
            auto* w = UITags::As<UIWidget>(c.get(), UITags::kWidget);
            if (!w || !w->raycastTarget || !w->isActiveAndEnabled() || w->IsDestroying()) continue;
            if (UITags::As<UISelectable>(w, UITags::kSelectable)) return w;
            if (!blocker) blocker = w;
        }
        if (blocker) return blocker;
    }
    return nullptr;
}

bool UISystem::IsPointerOverUi(int pointerId) const {
    if (pointerId == Input::kMousePointerId) {
        // A captured press stays the UI's even after the pointer has left the widget, and a press
        // begun elsewhere stays off the UI while it crosses one.
        if (mouseCaptured_) return true;
        if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) return false;  // a press of the view
        return WidgetAt(Vector2(Input::mousePosition.x, Input::mousePosition.y)) != nullptr;
    }
    if (pointerId < 0 || pointerId >= Input::kMaxTouches) return false;
    return fingerCaptured_[static_cast<std::size_t>(pointerId)];
}

void UISystem::UpdatePointer() {
    // Set when the last press ended. It is cleared before a new press is read, so that PressAt
    // decides the capture afresh.
    if (releaseMouse_) mouseCaptured_ = releaseMouse_ = false;
    const Vector2 p(Input::mousePosition.x, Input::mousePosition.y);
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    if (down) PressAt(p);
    // Lists see the movement before the pressed widget does. If one starts to drag, it cancels the
    // press, and the block below finds nothing to release, so a drag does not end in a click.
    if (pressListCount_ > 0) UpdateListDrag(p);
    if (UISelectable* s = pressed_.get()) {
        const UIRect* r = s->rect();
        const bool shown = r && r->laidOut() && r->takesInput() && s->isActiveAndEnabled();
        // The widget must also be the topmost hit, so a release over something that now covers it
        // does not click.
        const bool inside = shown && r->screenRect().Contains(p) && WidgetAt(p) == s;
        if (!shown) {
            s->OnPointerCancel();
            pressed_.reset();
        } else if (up) {
            // Reset first because OnPointerUp can run a click handler, which then finds no press
            // recorded here.
            pressed_.reset();
            s->OnPointerUp(p, inside);
        } else if (!Input::GetMouseButton(0)) {
            // The button is neither held nor released in this frame, so the release went by unseen
            // and the press ends without a click.
            s->OnPointerCancel();
            pressed_.reset();
        } else {
            s->OnPointerDrag(p, inside);
        }
    }
    // Comes after UpdateListDrag, which has already recorded the last position that the release
    // speed is measured from.
    if (pressListCount_ > 0 && (up || !Input::GetMouseButton(0))) ReleaseLists();
    // The press stays the UI's through the frame it ends in, so code reading the release skips it too.
    if (up && mouseCaptured_) releaseMouse_ = true;
    if (!up && !Input::GetMouseButton(0) && !down) mouseCaptured_ = false;
}

void UISystem::PressAt(const Vector2& position) {
    // Ends a press whose release never came, so that pressLists_ fills from index 0 again.
    ReleaseLists();
    UIWidget* hit = WidgetAt(position);
    mouseCaptured_ = hit != nullptr;
    if (!hit) return;
    // Lists hear of the press even when the hit is no selectable, such as the viewport itself.
    const bool caught = PressLists(*hit, position);
    auto* s = UITags::As<UISelectable>(hit, UITags::kSelectable);
    if (!s || caught) return;
    // Hides the ring, so the next arrow starts over from firstSelected or the top-left widget.
    focusVisible_ = false;
    s->OnPointerDown(position);
    pressed_ = s;
}

// Every scroll list at or above the widget hears of the press, so any of them can turn it into a drag.
bool UISystem::PressLists(const UIWidget& hit, const Vector2& position) {
    bool caught = false;
    // Going upwards stores the innermost list first, the order UpdateListDrag depends on.
    for (const Transform* t = &hit.transform(); t && pressListCount_ < kMaxNestedLists; t = t->parent()) {
        auto* list = t->gameObject().GetComponent<UIScrollList>();
        if (!list || !list->isActiveAndEnabled() || list->IsDestroying()) continue;
        // BeginPress stands left of the || so that it still runs for outer lists once an inner one
        // was caught.
        caught = list->BeginPress(position) || caught;
        pressLists_[pressListCount_++] = list;
    }
    return caught;
}

// The innermost list the press has moved along far enough takes it over from the widget it began on.
void UISystem::UpdateListDrag(const Vector2& position) {
    // A dragged list that has dropped out of the layout ends the press for all the lists.
    if (const UIScrollList* list = dragList_.get(); list && !(list->rect() && list->rect()->laidOut())) {
        ReleaseLists();
        return;
    }
    for (std::size_t i = 0; i < pressListCount_ && !dragList_; ++i) {
        UIScrollList* list = pressLists_[i].get();
        // Each list measures its own axis only. With a row inside a vertical page and thresholds
        // of 24 units, a move of 5 across and 30 up passes over the row and drags the page.
        if (!list || !list->PassedThreshold(position)) continue;
        list->BeginDrag();
        dragList_ = list;
        if (UISelectable* s = pressed_.get()) {
            s->OnPointerCancel();
            pressed_.reset();
        }
    }
    // Also runs in the frame the drag starts. DragTo measures from the press point, so the content
    // catches up with the pointer at once.
    if (UIScrollList* list = dragList_.get()) list->DragTo(position);
}

// EndPress gives a speed only to the list being dragged. The others need it too, since a list left
// pressing would skip its motion in Update.
void UISystem::ReleaseLists() {
    for (std::size_t i = 0; i < pressListCount_; ++i) {
        if (UIScrollList* list = pressLists_[i].get()) list->EndPress();
        pressLists_[i].reset();
    }
    pressListCount_ = 0;
    dragList_.reset();
}

// The wheel goes to the innermost list under the pointer that scrolls its way, else the innermost one.
void UISystem::UpdateWheel() {
    const Vector2 wheel = Input::mouseScrollDelta;
    if (wheel.x == 0.0f && wheel.y == 0.0f) return;
    const UIWidget* hit = WidgetAt(Vector2(Input::mousePosition.x, Input::mousePosition.y));
    const bool sideways = std::abs(wheel.x) > std::abs(wheel.y);
    UIScrollList* fallback = nullptr;
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        auto* list = t->gameObject().GetComponent<UIScrollList>();
        if (!list || !list->isActiveAndEnabled()) continue;
        // A wheel of (0, -1) over a row inside a vertical page scrolls the page. With the row
        // alone, the row is the fallback, and its Scroll turns the notch into one step towards its
        // end.
        if (list->horizontal == sideways) {
            list->Scroll(wheel);
            return;
        }
        if (!fallback) fallback = list;
    }
    if (fallback) fallback->Scroll(wheel);
}

void UISystem::RevealFocused() {
    const UISelectable* s = focused_.get();
    const UIRect* r = s ? s->rect() : nullptr;
    if (!r) {
        revealFocus_ = false;
        return;
    }
    if (!r->laidOut()) return;  // shown later: revealed then
    revealFocus_ = false;
    for (const Transform* t = r->transform().parent(); t; t = t->parent()) {
        auto* list = t->gameObject().GetComponent<UIScrollList>();
        // Asks each active list above, because scrolling only the inner one could leave the widget
        // outside an outer view.
        if (list && list->isActiveAndEnabled()) list->ScrollIntoView(*r);
    }
}

void UISystem::UpdateFingers() {
    for (std::size_t id = 0; id < fingerCaptured_.size(); ++id) {
        // The capture outlasts the frame a touch ends in, as with the mouse. It is dropped before
        // this frame's touches are read, since a new one may reuse the id.
        if (fingerRelease_[id]) fingerCaptured_[id] = fingerRelease_[id] = false;
    }
    for (int i = 0; i < Input::touchCount; ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId < 0 || t.fingerId >= Input::kMaxTouches) continue;
        const auto id = static_cast<std::size_t>(t.fingerId);
        // Decided once, at first contact; later movement does not change whose finger it is.
        if (t.phase == TouchPhase::Began) fingerCaptured_[id] = WidgetAt(t.position) != nullptr;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) fingerRelease_[id] = true;
    }
}

UIPanel* UISystem::CollectFocusCandidates() {
    candidates_.clear();
    candidateRects_.clear();
    // The topmost panel with navigation owns the keys even with nothing to focus yet (an overlay
    // whose button is still to come), so they never reach the pages under it.
    UIPanel* scope = nullptr;
    for (std::size_t i = entries_.size(); i-- > 0 && !scope;) {
        UIPanel* panel = entries_[i].panel;
        if (panel && panel->navigation && entries_[i].rect->takesInput()) scope = panel;
    }
    if (!scope) return nullptr;
    for (const Entry& e : entries_) {
        // An entry carries its nearest panel, so buttons of a panel nested inside the scope are
        // not candidates.
        if (e.panel != scope || !e.rect->takesInput()) continue;
        if (UISelectable* s = FocusTarget(e.rect->gameObject())) {
            candidates_.push_back(s);
            // Filled in step with candidates_, so an index found among the rects names the same
            // widget there.
            candidateRects_.push_back(e.rect->screenRect());
        }
    }
    return scope;
}

// Passes over panels without onBack, so Escape can reach a panel beneath the one that owns the
// arrows.
UIPanel* UISystem::BackPanel() const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        UIPanel* panel = entries_[i].panel;
        if (panel && panel->navigation && panel->onBack && entries_[i].rect->takesInput()) return panel;
    }
    return nullptr;
}

void UISystem::MoveFocus(UIPanel& scope, const Vector2& direction) {
    const auto indexOf = [&](const UISelectable* s) {
        const auto it = std::find(candidates_.begin(), candidates_.end(), s);
        return it == candidates_.end() ? -1 : static_cast<int>(it - candidates_.begin());
    };
    UISelectable* current = focused_.get();
    // While the ring is hidden the stored focus does not count, and the first arrow only picks a
    // starting widget.
    const int from = focusVisible_ ? indexOf(current) : -1;
    if (from >= 0 && current->OnNavigate(direction)) return;
    int next = -1;
    if (from < 0) {
        // An unset firstSelected, or one that is not a candidate now, gives -1 and so falls back
        // to the top-left widget.
        next = indexOf(scope.firstSelected.get());
        if (next < 0) next = UINavigator::TopLeft(candidateRects_);
    } else {
        next = UINavigator::Next(candidateRects_, from, direction);
    }
    if (next >= 0) {
        focused_ = candidates_[static_cast<std::size_t>(next)];
        revealFocus_ = true;
    }
    focusVisible_ = focused_.get() != nullptr;
}

void UISystem::UpdateKeys() {
    UIPanel* scope = CollectFocusCandidates();
    // A focus that was disabled, hidden or cut off by a panel above is dropped before the keys are
    // read, so Return cannot press it.
    if (focused_ && std::find(candidates_.begin(), candidates_.end(), focused_.get()) == candidates_.end()) {
        focused_.reset();
        focusVisible_ = false;
    }
    Vector2 dir(0.0f);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) dir.x -= 1.0f;
    if (Input::GetKeyDown(KeyCode::RightArrow)) dir.x += 1.0f;
    if (Input::GetKeyDown(KeyCode::UpArrow)) dir.y += 1.0f;
    if (Input::GetKeyDown(KeyCode::DownArrow)) dir.y -= 1.0f;
    // Opposite arrows in one frame cancel out and move nothing.
    if (scope && (dir.x != 0.0f || dir.y != 0.0f)) MoveFocus(*scope, dir);
    const bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    if (submit && focusVisible_) {
        if (UISelectable* s = focused_.get()) s->OnSubmit();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (UIPanel* back = BackPanel()) back->onBack();
    }
}

UISelectable* UISystem::focused() const {
    return focused_.get();
}

// nullptr clears both focus and ring. A widget that is not a candidate at the next UpdateKeys
// loses the focus there.
void UISystem::SetFocus(UISelectable* widget) {
    focused_ = widget;
    focusVisible_ = widget != nullptr;
    revealFocus_ = widget != nullptr;
}

void UISystem::Paint(Canvas2D& canvas) {
    const std::size_t before = canvas.batches().size();
    const float opacity = canvas.opacity();
    // Laid out again because rects and lists may have moved since the input was read.
    Layout(Screen::width, Screen::height);
    // The ring goes right over its widget, so an overlay drawn later covers it with the widget.
    const UISelectable* focused = focusVisible_ ? focused_.get() : nullptr;
    const UIRect* ringAt = focused ? focused->rect() : nullptr;
    for (const Entry& e : entries_) {
        const UIRect& r = *e.rect;
        // Multiplied onto the opacity the canvas came with, which is put back after the loop.
        canvas.SetOpacity(opacity * r.groupAlpha());
        // The canvas starts a batch only where the clip really changes, so pushing per rect is cheap.
        if (r.clipped()) canvas.PushClip(r.clipRect());
        UIPaint paint{canvas, r.screenRect(), r.unitScale(), r.groupAlpha(), r.drawScale()};
        const auto& components = r.gameObject().components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* w = UITags::As<UIWidget>(components[i].get(), UITags::kWidget);
            if (w && w->isActiveAndEnabled() && !w->IsDestroying()) w->Paint(paint);
        }
        if (r.clipped()) canvas.PopClip();
        if (e.rect == ringAt) PaintFocusRing(canvas, opacity);
    }
    canvas.SetOpacity(opacity);
    // Leaves out the batches the canvas already held.
    drawCalls_ = DrawnBatches(canvas.batches().subspan(before));
    drawCallsMax_ = std::max(drawCallsMax_, drawCalls_);
}

void UISystem::PaintFocusRing(Canvas2D& canvas, float opacity) const {
    if (!focusVisible_) return;
    const UISelectable* s = focused_.get();
    const UIRect* r = s ? s->rect() : nullptr;
    if (!r || !r->laidOut()) return;
    canvas.SetOpacity(opacity * r->groupAlpha());
    if (r->clipped()) canvas.PushClip(r->clipRect());
    const float w = std::max(1.0f, focusRingWidth * r->unitScale());
    const ScreenRect& in = r->screenRect();
    // The ring lies just outside the rect: with w = 4, one of 200 by 50 at (100, 100) gets an
    // outline of 208 by 58 from (96, 96). The side bars cover only the inner height, so a
    // translucent colour does not double at the corners.
    const ScreenRect out{in.x - w, in.y - w, in.width + 2.0f * w, in.height + 2.0f * w};
    canvas.FillRect(ScreenRect{out.x, out.y, out.width, w}, focusRingColor);
    canvas.FillRect(ScreenRect{out.x, out.y + out.height - w, out.width, w}, focusRingColor);
    canvas.FillRect(ScreenRect{out.x, in.y, w, in.height}, focusRingColor);
    canvas.FillRect(ScreenRect{in.x + in.width, in.y, w, in.height}, focusRingColor);
    if (r->clipped()) canvas.PopClip();
}

}  // namespace lanehop
