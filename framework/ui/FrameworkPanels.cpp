/*
 * Keeps the framework's three panel declarations in one list that callers share by reference.
 */
#include "framework/ui/FrameworkPanels.h"

#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/PanelList.h"

namespace Halvern {

const PanelList& FrameworkPanels::List() {
    // A local static is built on the first call and lives until exit, so the returned reference
    // stays valid.
    static const PanelList s_List{
        DECLARE_PANEL(FloatMessagePanel, EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", {.cacheCount = 1}),
        DECLARE_PANEL(MsgBoxPanel, EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", {.cacheCount = 1}),
        DECLARE_PANEL(MaskPanel, EngineUI::MaskPanel, "Common/MaskPanel", {.cacheCount = 1}),
    };
    return s_List;
}

}  // namespace Halvern
