#include "framework/ui/FrameworkUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ExitPanel.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/MyMaskPanel.h"
#include "framework/ui/UIRoot.h"

namespace Halvern {

void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry) {
    // The UI root's template carries the UI camera. Until the engine's entry registers its
    // cameras (with their fields) the root's template gets a plain one from here.
    if (!registry.Find(typeid(Engine::Camera))) registry.Add<Engine::Camera>();
    registry.Register<UIRoot>();
    registry.Register<AbstractPage>();
    registry.Register<AbstractPanel>();
    registry.Register<MaskPanel>();
    registry.Register<MyMaskPanel>();
    registry.Register<ExitPanel>();
}

}  // namespace Halvern
