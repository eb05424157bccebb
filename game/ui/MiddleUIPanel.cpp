/*
 * Clones one button template into two columns, one clone per menu row, and forwards each opening
 * of the panel to the clones. Set-up fills m_LstMiddleBtns once and later openings only walk it,
 * so reopening the same panel object creates no further buttons. The cash-out button is not
 * cloned: it is an existing object moved into the right column.
 */
#include "game/ui/MiddleUIPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventID.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/ui/CashoutBtn.h"
#include "game/ui/MenuRowGate.h"
#include "game/ui/MiddleUIButtonItemBase.h"

#include <string>

namespace Fenmark::Game {

void MiddleUIPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MiddleUIPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnItem", &MiddleUIPanel::m_BtnItem)
        .Field("m_PnlRight", &MiddleUIPanel::m_PnlRight)
        .Field("m_PnlLeft", &MiddleUIPanel::m_PnlLeft)
        .Field("m_CashoutBtn", &MiddleUIPanel::m_CashoutBtn);
}

void MiddleUIPanel::OnUIInit() { InitButtons(); }

void MiddleUIPanel::InitButtons() {
    BuildColumn("Middle_Right", m_PnlRight.Get());
    BuildColumn("Middle_Left", m_PnlLeft.Get());
    CashoutBtn* cashout = m_CashoutBtn.Get();
    if (!cashout) return;
    cashout->GetGameObject()->SetActive(!MenuRowGate::IsOrganic());
    cashout->UpdateShow(SmallCashoutTaskKind::sign);
    // This has to follow BuildColumn for the right column: last sibling then means after every
    // cloned button, whereas an earlier move would leave the cash-out button ahead of them.
    if (Engine::Transform* right = m_PnlRight.Get()) {
        cashout->GetTransform()->SetParent(right, true);
        cashout->GetTransform()->SetAsLastSibling();
        Engine::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<Engine::RectTransform*>(right));
    }
}

void MiddleUIPanel::BuildColumn(const char* posType, Engine::Transform* column) {
    Engine::GameObject* pattern = m_BtnItem.Get();
    if (!pattern || !column) return;
    for (const TDMenuConfig* row : TDMenuConfigTable::GetMenuButtonListByType(posType)) {
        Engine::GameObject* copy = Engine::Instantiate(*pattern, column);
        if (!copy) continue;
        copy->SetName(std::string(row->type()));
        copy->SetActive(true);
        MiddleUIButtonItemBase* item = copy->GetComponent<MiddleUIButtonItemBase>();
        // A copy without the component stays visible in the column but is not listed, so it gets
        // neither a row nor OnOpen.
        if (!item) continue;
        item->Init(row, this);
        m_LstMiddleBtns.emplace_back(item);
    }
}

void MiddleUIPanel::OnPanelOpen(const Halvern::EventParam& args) {
    for (const auto& ref : m_LstMiddleBtns) {
        if (MiddleUIButtonItemBase* item = ref.Get()) item->OnOpen(args);
    }
    // Sent after the OnOpen loop, so each button has handled the opening before the refresh goes
    // out.
    SendEvent(EventID::OnRefreshRedPoint);
}

void MiddleUIPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
