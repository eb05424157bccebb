/*
 * Resolves the panel id while parameters are set, then opens it through a virtual call that
 * selects the layer, and ends the step.
 */
#include "guide/core/OpenPanelCommand.h"

#include "framework/ui/UIMgr.h"
#include "guide/core/GuideEnumTypes.h"

namespace Halvern {

void OpenPanelCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    GuideEnumTypes::ReadMember(args, m_TypeName, m_EnumName, m_UIID);
}

void OpenPanelCommand::OnStart() {
    // The id starts at -1, meaning unresolved; 0 is a valid id.
    if (m_UIID >= 0) Open(m_UIID);
    FinishStep();
}

void OpenPanelCommand::Open(int uiID) {
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenPanel(uiID);
}

void OpenTopPanelCommand::Open(int uiID) {
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(uiID);
}

}  // namespace Halvern
