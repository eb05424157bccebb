#pragma once

#include "framework/ui/AbstractPanel.h"

namespace Halvern {

// A modal mask panels open one step below themselves; what it shows and blocks comes from
// its template. Owned by its scene object; main thread only.
class MaskPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Halvern
