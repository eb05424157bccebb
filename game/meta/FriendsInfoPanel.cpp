/*
 * Runs one hero's screen as two linked pages that share the hero id it was opened with. Both pages
 * are initialised once, then opening checks the id, links the pages to each other, opens both, and
 * brings the info page to the front while the other goes back. Closing mirrors this, passing the
 * close on to the pages only when they were opened.
 */
#include "game/meta/FriendsInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "game/meta/FriendsInfoPanel_BreakThroughCtrller.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"

namespace Fenmark::Game {

void FriendsInfoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FriendsInfoPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_InfoCtrller", &FriendsInfoPanel::m_InfoCtrller)
        .Field("m_BreakThroughCtrller", &FriendsInfoPanel::m_BreakThroughCtrller);
}

void FriendsInfoPanel::OnUIInit() {
    if (FriendsInfoPanel_InfoCtrller* info = m_InfoCtrller.Get()) info->OnInit(this);
    if (FriendsInfoPanel_BreakThroughCtrller* page = m_BreakThroughCtrller.Get()) page->OnInit(this);
}

void FriendsInfoPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // The base class gets an empty parameter list; the hero id is read from args below and goes to
    // the pages.
    AbstractAnimPanel::OnPanelOpen(Halvern::EventParam{});
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // A missing argument becomes id 0, which then has to pass the same record and row checks as
    // another id.
    const int id = args.empty() ? 0 : args[0].Get<int>(0);
    // The pages read the hero's record and row on every display: without both there is
    // nothing to show, so the panel goes instead of reading a missing record.
    const GameData* data = PlayerInfoMgr::data();
    const bool hasRecord = data != nullptr && data->friendsDatas.GetFriendSaveData(id) != nullptr;
    if (!hasRecord || TDFriendConfigTable::Find(id) == nullptr) {
        Halvern::Log::e("FriendsInfoPanel: hero {0} has no {1}; the panel closes", id, hasRecord ? "hero row" : "record");
        CloseSelfPanel();
        return;
    }
    FriendsInfoPanel_InfoCtrller* info = m_InfoCtrller.Get();
    FriendsInfoPanel_BreakThroughCtrller* page = m_BreakThroughCtrller.Get();
    if (!info || !page) {
        Halvern::Log::e("FriendsInfoPanel: a page is not set in the template; the panel closes");
        CloseSelfPanel();
        return;
    }
    // Set after the checks, so a refused opening leaves it false and OnClose doesn't close pages
    // that never got OnOpen.
    m_IsPagesOpen = true;
    // The pages need each other for their swap buttons, so each gets its partner before its own
    // OnOpen.
    info->SetBreakThroughCtrller(page);
    info->OnOpen({Engine::Value(id)});
    page->SetInfoCtrller(info);
    page->OnOpen({Engine::Value(id)});
    // The turns come after both OnOpen calls because they load the model by the id that OnOpen
    // stores; turned earlier, the page would look up its old id.
    info->TurnFront();
    page->TurnBack();
}

void FriendsInfoPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    if (m_IsPagesOpen) {
        if (FriendsInfoPanel_InfoCtrller* info = m_InfoCtrller.Get()) info->OnClose();
        if (FriendsInfoPanel_BreakThroughCtrller* page = m_BreakThroughCtrller.Get()) page->OnClose();
    }
    m_IsPagesOpen = false;
    // Closed even when no page was opened, since OnPanelOpen brings up the mask before it checks
    // the id.
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

// The panel closes itself once its hide animation has ended.
void FriendsInfoPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
