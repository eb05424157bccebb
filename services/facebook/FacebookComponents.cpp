/*
 * Registers each template component of the Facebook layer by calling its RegisterComponent on one
 * shared registry, one call per class. A new component of this layer needs its own line in the
 * list.
 */
#include "services/facebook/FacebookComponents.h"

#include "services/facebook/FBPanels.h"
#include "services/facebook/FBPhotoView.h"
#include "services/facebook/FBRankPanel.h"
#include "services/facebook/LoginPanel.h"

namespace Halvern {

void RegisterFacebookComponents(Engine::ComponentRegistry& registry) {
    FBPhotoView::RegisterComponent(registry);
    FBLoginPanel::RegisterComponent(registry);
    FBLogoutPanel::RegisterComponent(registry);
    FBPlayerInfoPanel::RegisterComponent(registry);
    FBRankCell::RegisterComponent(registry);
    FBRankPanel::RegisterComponent(registry);
    FBTestPanel::RegisterComponent(registry);
    LoginPanel::RegisterComponent(registry);
}

}  // namespace Halvern
