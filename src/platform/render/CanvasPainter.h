// CanvasPainter: something that draws on the 2D canvas every frame, after the 3D scene (the widget
// kit, debug overlays). Painters run in increasing order, then the canvas is drawn.
#pragma once

namespace lanehop {

class Canvas2D;

class CanvasPainter {
public:
    virtual ~CanvasPainter() = default;
    virtual void Paint(Canvas2D& canvas) = 0;
};

}  // namespace lanehop
