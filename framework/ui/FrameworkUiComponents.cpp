#include "framework/ui/FrameworkUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ExitPanel.h"
#include "framework/ui/FloatMessageItem.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/IUListItemView.h"
#include "framework/ui/IUListView.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/MyMaskPanel.h"
#include "framework/ui/ScrollRectAutoAdjustPosition.h"
#include "framework/ui/ScrollRectController.h"
#include "framework/ui/ScrollRectExtend.h"
#include "framework/ui/ScrollRectProtect.h"
#include "framework/ui/TipsBehaviour.h"
#include "framework/ui/TipsPanel.h"
#include "framework/ui/UGridListView.h"
#include "framework/ui/UListItemView.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/USimpleDiffSizeListView.h"
#include "framework/ui/USimpleListView.h"

namespace Halvern {

void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry) {
    // The UI root's template carries the UI camera. Until the engine's entry registers its
    // cameras (with their fields) the root's template gets a plain one from here.
    if (!registry.Find(typeid(Engine::Camera))) registry.Add<Engine::Camera>();
    registry.Register<UIRoot>();
    registry.Register<AbstractPage>();
    registry.Register<AbstractPanel>();
    registry.Register<AbstractAnimPanel>();
    registry.Register<MaskPanel>();
    registry.Register<MyMaskPanel>();
    registry.Register<ExitPanel>();
    registry.Register<FloatMessagePanel>();
    registry.Register<FloatMessageItem>();
    registry.Register<MsgBoxPanel>();
    registry.Register<TipsBehaviour>();
    registry.Register<TipsPanel>();
    registry.Register<IUListItemView>();
    registry.Register<UListItemView>();
    registry.Register<IUListView>();
    registry.Register<USimpleListView>();
    registry.Register<USimpleDiffSizeListView>();
    registry.Register<UGridListView>();
    registry.Register<Glimmerhat::ScrollRectExtend>();
    registry.Register<Glimmerhat::ScrollRectController>();
    registry.Register<ScrollRectAutoAdjustPosition>();
    registry.Register<ScrollRectProtect>();
}

}  // namespace Halvern
