/*
 * Sells upgrade time for diamonds, either on opening or at a press. Opening picks the mode, then
 * shows the offer or, when asking is switched off, goes straight to OnClickQuicken. A purchase
 * runs in a fixed order: check that the upgrade can start or still runs, work out the price, take
 * the diamonds, apply the time. The shown price and the charged one come from the same two steps,
 * SecondsToBuy and GetQuickenPrice. m_IsFinished tells the opening code whether the purchase has
 * already asked for the close.
 */
#include "game/meta/QuickenBuildTipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/GameTempDataMgr.h"
#include "game/core/UIID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/save/PlayerInfoMgr.h"

#include <string>

namespace Fenmark::Game {

void QuickenBuildTipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<QuickenBuildTipsPanel>()
        .Base<HomelandPopupBase>()
        .Field("m_BtnQuciken", &QuickenBuildTipsPanel::m_BtnQuciken)
        .Field("m_TxtTips", &QuickenBuildTipsPanel::m_TxtTips)
        .Field("m_TxtDiamond", &QuickenBuildTipsPanel::m_TxtDiamond)
        .Field("m_TxtPrice", &QuickenBuildTipsPanel::m_TxtPrice)
        .Field("m_BtnDonotAsk", &QuickenBuildTipsPanel::m_BtnDonotAsk)
        .Field("m_ImgTrue", &QuickenBuildTipsPanel::m_ImgTrue);
}

void QuickenBuildTipsPanel::BindButtons() {
    if (Engine::Button* b = m_BtnQuciken.Get()) b->onClick.AddListener(this, &QuickenBuildTipsPanel::OnClickQuicken);
    if (Engine::Button* b = m_BtnDonotAsk.Get()) b->onClick.AddListener(this, &QuickenBuildTipsPanel::OnClickNoAsk);
}

void QuickenBuildTipsPanel::OnPopupOpen(const Halvern::EventParam& args) {
    // With fewer than two arguments nothing is filled in and no purchase is tried.
    if (args.size() < 2) return;
    m_isBuild = HomelandUiTools::ReadBool(args[1]);
    if (GameTempDataMgr::S().IsNoAskQuicken()) {
        // Cleared first because OnClickQuicken closes the popup on some paths and merely returns
        // on others, such as too few diamonds. The test after the call closes the popup in those
        // other cases, and the flag keeps a second close request from following the first.
        m_IsFinished = false;
        OnClickQuicken();
        if (!m_IsFinished) CloseSelfPanel();
        return;
    }
    ShowBuildingInfo();
}

// For an upgrade of 600 seconds with 400 left, buying at once gives 600 and speeding up the
// running one gives 400. A building without a record gives 0.
int QuickenBuildTipsPanel::SecondsToBuy() const {
    HomelandData* record = HomelandUiTools::Building(m_Type);
    if (record == nullptr) return 0;
    return m_isBuild ? record->GetUpgradeTime() : HomelandUiTools::TimeLeft(*record);
}

void QuickenBuildTipsPanel::ShowBuildingInfo() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    GameData* data = PlayerInfoMgr::data();
    if (homeland == nullptr || data == nullptr) return;
    if (Engine::Text* t = m_TxtTips.Get()) t->SetText(Halvern::TDLanguageTable::Get(Define::HomelandDefine::QUICKEN_TIPS));
    if (Engine::Text* t = m_TxtDiamond.Get()) t->SetText(std::to_string(data->currencyData.diamond));
    const int price = homeland->GetQuickenPrice(SecondsToBuy());
    if (Engine::Text* t = m_TxtPrice.Get()) {
        const std::string text = std::to_string(price);
        // The colour only informs: a red price leaves the button usable, and the refusal comes
        // from UseProp in OnClickQuicken.
        t->SetText(data->CheckProp(Define::PropDefine::ID_OF_DIAMOND, price) ? HomelandUiTools::Green(text) : HomelandUiTools::Red(text));
    }
    // The tick can start hidden because this method is reached only while the do-not-ask setting
    // is off.
    if (Engine::Image* tick = m_ImgTrue.Get()) tick->GetGameObject()->SetActive(false);
}

void QuickenBuildTipsPanel::OnClickQuicken() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* record = homeland ? homeland->GetData(m_Type) : nullptr;
    GameData* data = PlayerInfoMgr::data();
    if (record == nullptr || data == nullptr) return;
    if (m_isBuild) {
        // Everything the upgrade needs is checked before a diamond is taken.
        switch (HomelandUiTools::CheckStart(m_Type)) {
            case HomelandUiTools::StartCheck::kOk: break;
            case HomelandUiTools::StartCheck::kNoMaterial: HomelandUiTools::ShowLanguage(Define::HomelandDefine::NOT_ENOUGH); return;
            // A full queue closes this popup but leaves BuildingUpgradePanel alone, which is why
            // it does not go through Finish. The flag is set before the close so that OnPopupOpen
            // does not ask for it again.
            case HomelandUiTools::StartCheck::kQueueFull:
                if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::BuildListTipsPanel);
                m_IsFinished = true;
                CloseSelfPanel();
                return;
            // Both cases give the same message. After a press the popup stays open; in the
            // do-not-ask case OnPopupOpen closes it.
            case HomelandUiTools::StartCheck::kNoBuilding:
            case HomelandUiTools::StartCheck::kCannotUpgrade: HomelandUiTools::ShowMessage(HomelandUiTools::kCannotUpgrade); return;
        }
    } else if (!HomelandUiTools::IsUpgrading(*record)) {
        Finish();  // the upgrade ended meanwhile: nothing left to buy
        return;
    }
    // Worked out again at the press, since a running upgrade has gone on while the offer was
    // shown: opened at 400 seconds left and pressed 10 seconds later, it charges for 390.
    const int seconds = SecondsToBuy();
    const int price = homeland->GetQuickenPrice(seconds);
    // A price of 0 skips the payment and goes on. Otherwise a failed payment ends here, before any
    // time is applied.
    if (price != 0 && !data->UseProp(Define::PropDefine::ID_OF_DIAMOND, price, true)) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kNoDiamond);
        return;
    }
    if (m_isBuild) {
        // The upgrade is not started on the record here; receivers of the event get the building
        // key and true.
        Halvern::EventSystem::S().Send(EventID::OnAddBuildList, {Engine::Value(m_Type), Engine::Value(true)});
    } else {
        // Hands over one second more than was priced: 390 seconds left are charged as 390 and
        // passed on as 391.
        record->QuickenBuild(seconds + 1);
    }
    Finish();
}

// Shared end of a purchase and of an upgrade that ran out by itself; it also asks for
// BuildingUpgradePanel to be closed.
void QuickenBuildTipsPanel::Finish() {
    m_IsFinished = true;
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->ClosePanelAsUIID(UIID::BuildingUpgradePanel);
    CloseSelfPanel();
}

// The setting lives in GameTempDataMgr, not in the popup, so it outlasts this object. Toggling it
// buys nothing now; the next opening reads it.
void QuickenBuildTipsPanel::OnClickNoAsk() {
    GameTempDataMgr& temp = GameTempDataMgr::S();
    temp.SetIsNoAskQuicken(!temp.IsNoAskQuicken());
    if (Engine::Image* tick = m_ImgTrue.Get()) tick->GetGameObject()->SetActive(temp.IsNoAskQuicken());
}

}  // namespace Fenmark::Game
