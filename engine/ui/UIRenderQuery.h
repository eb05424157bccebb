#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UIMatrix.h"
#include "engine/ui/UIOverlayHole.h"

#include <array>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Material;
class VertexHelper;

// One graphic to draw this frame, with everything placed in screen pixels.
// Pointers are valid until the end of the frame.
struct UIDrawItem {
    const Graphic* graphic = nullptr;  // Image, RawImage, Text...: read sprite, fill and text runs from it
    const Canvas* canvas = nullptr;    // the canvas it sorts with
    UIScreenMatrix matrix;             // the graphic's local space to screen
    Rect rect;                         // the graphic's local rectangle
    std::array<Vector2, 4> corners{};  // screen: bottom-left, top-left, top-right, bottom-right
    Color color;                       // colour x tint x canvas-group alpha
    bool isClipped = false;
    Rect clipRect;                     // screen rectangle to clip to when isClipped
    int sortingOrder = 0;
    // The geometry its mesh modifiers made (local space; vertex colours already hold the
    // graphic's colour), or null for the plain rectangle. Drawn times meshTint.
    const VertexHelper* mesh = nullptr;
    Color meshTint;                    // tint x canvas-group alpha
    // What its material cuts out of it (a dark overlay around one lifted node), in
    // screen pixels; shape kNone when nothing is.
    UIOverlayHole hole;
};

// What the UI draws this frame, back to front: camera canvases, then overlays, each
// by sorting order, graphics in tree order inside a canvas. Graphics on the hidden-UI
// layer, inside disabled canvases or fully transparent are left out. Main thread only.
class UIRenderQuery {
public:
    static void Collect(std::vector<UIDrawItem>& out);
    [[nodiscard]] static std::vector<UIDrawItem> Collect();

    // Reads the hole a graphic's material cuts out of it, for a screen of that size;
    // false when the material cuts none. Materials live in the render module, which
    // installs its reader when it is linked in.
    using HoleReader = bool (*)(const Material& material, Vector2 screenSize, UIOverlayHole& hole);
    static void SetHoleReader(HoleReader reader);
};

}  // namespace Engine
