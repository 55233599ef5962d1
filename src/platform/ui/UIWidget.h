// UIWidget: something the widget kit draws in its object's UIRect (labels, sprites, buttons...).
// Widgets of one object draw in component order, before the objects below it. A widget that is a
// raycast target takes the presses that land on it, so they never reach the 3D view.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/CanvasTypes.h"

namespace lanehop {

class Canvas2D;
class UIRect;

struct UIPaint {
    Canvas2D& canvas;
    ScreenRect rect;         // window pixels, y up
    float unitScale = 1.0f;  // pixels per reference unit
    float alpha = 1.0f;      // the rect's group alpha, already set as the canvas's opacity
    float scale = 1.0f;      // the part of unitScale that scales and tweens add (1 when at rest)
};

class UIWidget : public Component {
public:
    UIWidget();

    // Presses on this widget belong to the UI (a dimmer behind a dialog sets it to block the view).
    bool raycastTarget = false;

    virtual void Paint(UIPaint& /*paint*/) {}
    // A factor on the rect's scale while drawn (press feedback).
    virtual float VisualScale() const { return 1.0f; }
    // The objects below this one show, and take presses, only inside its rect (scroll viewports).
    virtual bool ClipsChildren() const { return false; }

    // The object's layout node, or nullptr: a widget without one is not drawn.
    UIRect* rect() const;
};

}  // namespace lanehop
