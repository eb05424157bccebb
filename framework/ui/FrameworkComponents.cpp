/*
 * Passes the one registry it is given through the core, data, res and UI entries in turn and keeps
 * no state, so a new framework module needs its line here.
 */
#include "framework/ui/FrameworkComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/CoreComponents.h"
#include "framework/data/DataComponents.h"
#include "framework/res/ResComponents.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UiWidgetComponents.h"

namespace Halvern {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterDataComponents(registry);
    RegisterResComponents(registry);
    RegisterFrameworkUiComponents(registry);
    RegisterUiWidgetComponents(registry);
}

}  // namespace Halvern
