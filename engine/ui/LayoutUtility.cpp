/*
 * Combines the layout elements bound to one rectangle into a single value per property. The size
 * getters pick the property for the axis and pass it to GetLayoutProperty, which settles
 * priorities and ties.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    if (!rect) return 0.f;
    float best = defaultValue;
    // Starts below ordinary priorities, so the first opinion replaces the default even when
    // smaller: default 5 and value 2 give 2.
    int bestPriority = INT_MIN;
    for (const LayoutBinding& binding : rect->GetLayoutBindings()) {
        if (!binding.element || !binding.owner->IsActiveAndEnabled()) continue;
        const float value = property(*binding.element);
        // Skipped before its priority counts, so a silent element cannot block lower ones: -1 at
        // priority 1, with 30 and 50 at priority 0, gives 50.
        if (value < 0.f) continue;
        const int priority = binding.element->GetLayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0.f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        // Minimum and preferred are resolved separately and may come from different elements;
        // minimum 80 with preferred 50 gives 80.
        return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0.f),
                        GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetPreferredWidth(); }, 0.f));
    }
    return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0.f),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetPreferredHeight(); }, 0.f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0.f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0.f);
}

}  // namespace Engine
