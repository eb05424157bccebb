/*
 * Passes one registry to each component's own RegisterComponent, so a class's field list stays
 * beside its code.
 */
#include "services/app/AppServiceComponents.h"

#include "services/app/CrossExtensionPanel.h"
#include "services/app/CrossExtensionView.h"
#include "services/purchase/TestIAP.h"

namespace Halvern {

void RegisterAppServiceComponents(Engine::ComponentRegistry& registry) {
    CrossExtensionView::RegisterComponent(registry);
    CrossExtensionPanel::RegisterComponent(registry);
    TestIAP::RegisterComponent(registry);
}

}  // namespace Halvern
