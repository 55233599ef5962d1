// UI: the widget kit. UIRect lays widgets out on the reference canvas (UILayout); UILabel, UISprite,
// UIButton, UIToggle and UISlider draw and take input; UIPanel groups them for dispatch and focus.
//
// UISystem is the frame loop's UI step. At input time it lays the widgets out, gives presses that
// land on a widget to it (those presses are the UI's: Input::IsPointerOverGameObject is true for
// them until they end, so gesture and tap code leaves them alone), turns a press that moves along a
// scroll list into a drag of that list, sends the wheel to the list under the pointer and moves the
// keyboard focus (scrolling a focused child into view). When the frame is drawn it paints every
// shown widget on the render system's canvas, after the 3D scene, in hierarchy order, faded by its
// rect's group alpha and clipped to its scroll viewports: plain shapes and text share one texture
// and a clip changes only at a viewport's edges, so a screen is a handful of draw calls. Install it
// after the InputSystem. A steady frame allocates nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/CanvasTypes.h"
#include "platform/render/Color.h"

namespace lanehop {

class GameObject;
class RenderSystem;
class UIPanel;
class UIRect;
class UIScrollList;
class UISelectable;
class UIWidget;

class UISystem final : public EngineSystem, public CanvasPainter {
public:
    // Canvas painters run in order; the UI paints first so overlays can sit above it.
    static constexpr int kPainterOrder = 0;

    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    void ReadInput() override;
    void Paint(Canvas2D& canvas) override;

    // Lays out every shown rect for a window of that size (done every frame at input and drawing).
    void Layout(int width, int height);
    // The topmost shown widget under a window point that takes presses, or nullptr.
    UIWidget* WidgetAt(const Vector2& position) const;
    // The press of that pointer (Input::kMousePointerId or a fingerId) began on a widget, or, with no
    // press, the pointer is over one.
    bool IsPointerOverUi(int pointerId) const;

    UISelectable* focused() const;
    bool focusVisible() const { return focusVisible_; }
    void SetFocus(UISelectable* widget);
    Color focusRingColor{1.0f, 0.82f, 0.25f, 1.0f};
    float focusRingWidth = 8.0f;  // reference units

    // Canvas batches (draw calls) the UI added in the last drawn frame, and the most in any frame.
    int drawCalls() const { return drawCalls_; }
    int drawCallsMax() const { return drawCallsMax_; }

    // The system alive now, or nullptr.
    static UISystem* Current() { return current_; }

private:
    struct Entry {
        UIRect* rect = nullptr;
        UIPanel* panel = nullptr;  // the nearest panel at or above the rect
    };
    // What a rect inherits from the rects above it.
    struct Frame {
        ScreenRect rect{};
        float unitScale = 1.0f;
        float scale = 1.0f;  // the product of the rect scales and press feedback above
        UIPanel* panel = nullptr;
        float alpha = 1.0f;
        bool input = true;  // every rect so far is interactable
        bool clipped = false;
        ScreenRect clip{};
    };
    static constexpr std::size_t kMaxNestedLists = 4;

    void CollectRoots();
    void Visit(GameObject& object, const Frame& parent);
    void EnsurePainter();
    void UpdatePointer();
    void PressAt(const Vector2& position);
    bool PressLists(const UIWidget& hit, const Vector2& position);
    void UpdateListDrag(const Vector2& position);
    void ReleaseLists();
    void UpdateWheel();
    void RevealFocused();
    void UpdateFingers();
    void UpdateKeys();
    UIPanel* CollectFocusCandidates();
    UIPanel* BackPanel() const;
    void MoveFocus(UIPanel& scope, const Vector2& direction);
    void PaintFocusRing(Canvas2D& canvas, float opacity) const;

    static inline UISystem* current_ = nullptr;

    std::vector<Entry> entries_;
    std::vector<UIRect*> roots_;
    std::vector<UISelectable*> candidates_;
    std::vector<ScreenRect> candidateRects_;
    Handle<UISelectable> pressed_;
    bool mouseCaptured_ = false;
    bool releaseMouse_ = false;
    std::array<bool, Input::kMaxTouches> fingerCaptured_{};
    std::array<bool, Input::kMaxTouches> fingerRelease_{};
    std::array<Handle<UIScrollList>, kMaxNestedLists> pressLists_{};  // innermost first
    std::size_t pressListCount_ = 0;
    Handle<UIScrollList> dragList_;
    Handle<UISelectable> focused_;
    bool focusVisible_ = false;
    bool revealFocus_ = false;
    RenderSystem* painterOf_ = nullptr;
    int drawCalls_ = 0;
    int drawCallsMax_ = 0;
};

}  // namespace lanehop
