/*
 * Registers the plain item view with IUListItemView as its base, adding no fields.
 */
#include "framework/ui/UListItemView.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void UListItemView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UListItemView>().Base<IUListItemView>();
}

}  // namespace Halvern
