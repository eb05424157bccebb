#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Clips everything below its object to its object's rectangle, shrunk by the
// padding, without needing a graphic (scroll view viewports). Main thread only.
class RectMask2D : public Behaviour {
public:
    // x left, y bottom, z right, w top, in the object's own units.
    [[nodiscard]] Vector4 GetPadding() const { return m_Padding; }
    void SetPadding(Vector4 padding) { m_Padding = padding; }
    // The clipping rectangle in the object's local space.
    [[nodiscard]] Rect GetClipRect() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vector4 m_Padding;
};

}  // namespace Engine
