/*
 * Registers the UI module's component types on the given registry, with one call for each type
 * written out here and one pass over FrameworkPanels::List() for the declared panels. It stores
 * nothing itself. A new component type needs either a line below or an entry in that list before
 * templates can name it.
 */
#include "framework/ui/FrameworkUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ExitPanel.h"
#include "framework/ui/FloatMessageItem.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/IUListItemView.h"
#include "framework/ui/IUListView.h"
#include "framework/ui/MyMaskPanel.h"
#include "framework/ui/PanelList.h"
#include "framework/ui/ScriptPanel.h"
#include "framework/ui/ScrollRectAutoAdjustPosition.h"
#include "framework/ui/ScrollRectController.h"
#include "framework/ui/ScrollRectEditorSupport.h"
#include "framework/ui/ScrollRectExtend.h"
#include "framework/ui/ScrollRectProtect.h"
#include "framework/ui/TipsBehaviour.h"
#include "framework/ui/TipsPanel.h"
#include "framework/ui/UGridListView.h"
#include "framework/ui/UListItemView.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/USimpleDiffSizeListView.h"
#include "framework/ui/USimpleListView.h"
#include "framework/ui/WorldRoot.h"
#include "framework/ui/WorldUI.h"
#include "framework/ui/WorldUIBindPos.h"
#include "framework/ui/WorldUIBindTransform.h"

namespace Halvern {

void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry) {
    registry.Register<UIRoot>();
    registry.Register<AbstractPage>();
    registry.Register<AbstractPanel>();
    registry.Register<AbstractAnimPanel>();
    // The declared panels register with their declarations.
    FrameworkPanels::List().RegisterComponents(registry);
    // The panels from here on are absent from FrameworkPanels::List(), so they need their own
    // lines; FloatMessagePanel, MsgBoxPanel and MaskPanel have none because the list covers them.
    registry.Register<ScriptPanel>();
    registry.Register<MyMaskPanel>();
    registry.Register<ExitPanel>();
    registry.Register<FloatMessageItem>();
    registry.Register<TipsBehaviour>();
    registry.Register<TipsPanel>();
    registry.Register<IUListItemView>();
    registry.Register<UListItemView>();
    // Unlike IUListItemView, whose registration binds no fields, this one also binds the settings
    // a template may fill in.
    registry.Register<IUListView>();
    registry.Register<USimpleListView>();
    registry.Register<USimpleDiffSizeListView>();
    registry.Register<UGridListView>();
    // These three types live in the Glimmerhat namespace and need the qualifier; the scroll
    // helpers after them do not.
    registry.Register<Glimmerhat::ScrollRectExtend>();
    registry.Register<Glimmerhat::ScrollRectController>();
    registry.Register<Glimmerhat::ScrollRectEditorSupport>();
    registry.Register<ScrollRectAutoAdjustPosition>();
    registry.Register<ScrollRectProtect>();
    registry.Register<WorldRoot>();
    registry.Register<WorldUI>();
    registry.Register<WorldUIBindPos>();
    registry.Register<WorldUIBindTransform>();
}

}  // namespace Halvern
