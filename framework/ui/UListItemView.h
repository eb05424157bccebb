#pragma once

#include "framework/ui/IUListItemView.h"

namespace Halvern {

// The plain item view: the cell's own rectangle gives the item size.
class UListItemView : public IUListItemView {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Halvern
