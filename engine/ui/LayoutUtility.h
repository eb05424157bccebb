#pragma once

namespace Engine {

class ILayoutElement;
class RectTransform;

// Reads the combined layout wishes of the enabled layout elements on one object.
class LayoutUtility {
public:
    // axis 0 is horizontal, 1 vertical.
    [[nodiscard]] static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum size.
    [[nodiscard]] static float GetPreferredSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    [[nodiscard]] static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    [[nodiscard]] static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // The value of the highest-priority element with an opinion (value >= 0), the
    // largest among equal priorities; defaultValue when none has one.
    [[nodiscard]] static float GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                                 float defaultValue);
};

}  // namespace Engine
