/*
 * Sets the UI manager's top hide mask on start and resets it to None on finish, forced or not.
 */
#include "guide/core/EventPauseCommand.h"

#include "framework/ui/UIMgr.h"

namespace Halvern {

void EventPauseCommand::OnStart() {
    if (UIMgr* mgr = UIMgr::S()) mgr->SetTopPanelHideMask(PanelHideMask::UnInteractive);
}

void EventPauseCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    if (UIMgr* mgr = UIMgr::Find()) mgr->SetTopPanelHideMask(PanelHideMask::None);
}

}  // namespace Halvern
