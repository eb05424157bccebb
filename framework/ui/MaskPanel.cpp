/*
 * Registers the mask panel as a component with AbstractPanel as its base.
 */
#include "framework/ui/MaskPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void MaskPanel::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<MaskPanel>().Base<AbstractPanel>(); }

}  // namespace Halvern
