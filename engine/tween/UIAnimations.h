#pragma once

#include "engine/tween/UIAnimatedElement.h"

#include <string_view>
#include <vector>

namespace Engine {

// The show-and-hide animation package's requests: play the elements of a name.
// Only elements on active objects answer. Main thread only.
class UIAnimations {
public:
    // Shows the hidden (or hiding) elements of that name in that category; returns how many.
    static int ShowElements(std::string_view elementName,
                            std::string_view category = UIAnimatedElement::kDefaultCategory);
    // Hides the shown (or showing) elements of that name, in any category; returns how many.
    static int HideElements(std::string_view elementName, bool isInstant = false);
    // The elements of that name on active objects, in waking order.
    [[nodiscard]] static std::vector<UIAnimatedElement*> FindElements(std::string_view elementName);
};

}  // namespace Engine
