/*
 * Offers to finish the first queued upgrade for diamonds while the build queue is full.
 * CheckedList is the centre: it runs on opening and on each building refresh, and either closes
 * the panel or picks the building, prices it and listens for the next refresh. The click works on
 * the m_Type that CheckedList chose last.
 */
#include "game/meta/BuildListTipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/save/PlayerInfoMgr.h"

#include <string>

namespace Fenmark::Game {

void BuildListTipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BuildListTipsPanel>()
        .Base<HomelandPopupBase>()
        .Field("m_BtnQuciken", &BuildListTipsPanel::m_BtnQuciken)
        .Field("m_TxtTips", &BuildListTipsPanel::m_TxtTips)
        .Field("m_TxtPrice", &BuildListTipsPanel::m_TxtPrice);
}

void BuildListTipsPanel::BindButtons() {
    if (Engine::Button* b = m_BtnQuciken.Get()) b->onClick.AddListener(this, &BuildListTipsPanel::OnClickQuicken);
}

void BuildListTipsPanel::OnPopupOpen(const Halvern::EventParam& /*args*/) { CheckedList(); }

void BuildListTipsPanel::CheckedList() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    GameData* data = PlayerInfoMgr::data();
    // The panel has a purpose only while the queue is full and has a first entry; otherwise it
    // stops listening and closes.
    if (homeland == nullptr || data == nullptr || homeland->CheckBuildList() || homeland->buildLst.empty()) {
        StopListening();
        CloseSelfPanel();
        return;
    }
    m_Type = homeland->buildLst.front();
    HomelandData* record = homeland->GetData(m_Type);
    // A missing record counts as no time left, and the price is then worked out for 0.
    const int left = record ? HomelandUiTools::TimeLeft(*record) : 0;
    if (Engine::Text* t = m_TxtTips.Get()) {
        t->SetText(Halvern::TDLanguageTable::GetFormat(Define::HomelandDefine::BUILDLIST_TIPS, homeland->maxBuildCount));
    }
    const int price = homeland->GetQuickenPrice(left);
    if (Engine::Text* t = m_TxtPrice.Get()) {
        const std::string text = std::to_string(price);
        // Green when the player holds enough diamonds for the price, red when not.
        t->SetText(data->CheckProp(Define::PropDefine::ID_OF_DIAMOND, price) ? HomelandUiTools::Green(text) : HomelandUiTools::Red(text));
    }
    // This method runs again on each refresh, so the old registration is removed first to keep a
    // single one.
    StopListening();
    Halvern::EventSystem::S().Register(EventID::OnRefreshBuilding, m_OnRefreshBuilding);
}

void BuildListTipsPanel::OnRefreshBuilding(int /*key*/, const Halvern::EventParam& /*args*/) { CheckedList(); }

void BuildListTipsPanel::OnClickQuicken() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* record = homeland ? homeland->GetData(m_Type) : nullptr;
    GameData* data = PlayerInfoMgr::data();
    // The upgrade may have ended since the last redraw; then there is nothing to pay for.
    if (record == nullptr || data == nullptr || !HomelandUiTools::IsUpgrading(*record)) {
        CloseSelfPanel();
        return;
    }
    const int left = HomelandUiTools::TimeLeft(*record);
    // Priced again from the time left now, so the charge can differ from the text drawn earlier.
    const int price = homeland->GetQuickenPrice(left);
    // A price of 0 skips the payment. If paying fails, the message appears, the panel stays open
    // and the build is not shortened.
    if (price != 0 && !data->UseProp(Define::PropDefine::ID_OF_DIAMOND, price, true)) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kNoDiamond);
        return;
    }
    // One more than the time left, so the whole rest is covered: 90 left is shortened by 91.
    record->QuickenBuild(left + 1);
    CloseSelfPanel();
}

void BuildListTipsPanel::StopListening() { Halvern::EventSystem::S().UnRegister(EventID::OnRefreshBuilding, m_OnRefreshBuilding); }

void BuildListTipsPanel::OnClose() { StopListening(); }

// The handler is a member bound to this panel, so it must be unregistered before the panel goes,
// even without a close.
void BuildListTipsPanel::BeforDestroy() { StopListening(); }

}  // namespace Fenmark::Game
