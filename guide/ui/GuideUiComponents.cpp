/*
 * Passes the registry on to the highlight mask, the component registered here.
 */
#include "guide/ui/GuideUiComponents.h"

#include "guide/ui/GuideHighlightMask.h"

namespace Halvern {

void RegisterGuideUiComponents(Engine::ComponentRegistry& registry) { GuideHighlightMask::RegisterComponent(registry); }

}  // namespace Halvern
