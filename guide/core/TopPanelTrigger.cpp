/*
 * Compares the topmost panel, the guide's own overlays skipped, with the id SetParam resolved; the
 * base class asks again at every panel update.
 */
#include "guide/core/TopPanelTrigger.h"

#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"

#include <vector>

namespace Halvern {

void TopPanelTrigger::SetParam(const GuideArgs& args) {
    if (!args) return;
    m_UIID = UIDataTable::PanelName2UIID(GuideArg::TextOr(args, 0));
}

void TopPanelTrigger::Start(const Listener& listener) {
    if (m_BlackList[0] < 0 || m_BlackList[1] < 0) {
        m_BlackList = {UIDataTable::PanelName2UIID("GuideHandPanel"), UIDataTable::PanelName2UIID("HighlightMaskPanel")};
    }
    PanelUpdateTrigger::Start(listener);
}

bool TopPanelTrigger::isReady() {
    const UIMgr* mgr = UIMgr::Find();
    if (!mgr) return false;
    const int top = mgr->FindTopPanel(std::vector<int>(m_BlackList.begin(), m_BlackList.end()), false);
    // m_UIID is -1 until a name is resolved; without the first test, a top of -1 would match it.
    return top >= 0 && top == m_UIID;
}

}  // namespace Halvern
