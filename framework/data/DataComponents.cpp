/*
 * Registers AutoTranslation with the registry passed in, which is its one effect.
 */
#include "framework/data/DataComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/data/AutoTranslation.h"

namespace Halvern {

void RegisterDataComponents(Engine::ComponentRegistry& registry) { registry.Register<AutoTranslation>(); }

}  // namespace Halvern
