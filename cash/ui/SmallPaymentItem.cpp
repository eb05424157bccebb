/*
 * Fills one tier's entry from the cash-out table and reports taps by tier id. Init stores the id
 * and callback, binds the button once and draws the texts through UpdateShow. The selection mark
 * is left to the owner, which calls SetChoose.
 */
#include "cash/ui/SmallPaymentItem.h"

#include "cash/country/CountryMgr.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "cash/ui/SmallPaymentPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"

#include <algorithm>

namespace Fenmark::Game {

void SmallPaymentItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SmallPaymentItem>()
        .Field("m_TextTip", &SmallPaymentItem::m_TextTip)
        .Field("m_TextNum", &SmallPaymentItem::m_TextNum)
        .Field("m_On", &SmallPaymentItem::m_On)
        .Field("m_Btn", &SmallPaymentItem::m_Btn);
}

void SmallPaymentItem::Init(int id, ClickCallback callback) {
    m_Id = id;
    clickCB = std::move(callback);
    // A repeated Init must not add a second listener, or one tap would call back twice. The new
    // callback still takes effect, because OnBtnClick reads clickCB at the time of the tap.
    if (!m_IsListening) {
        if (Engine::Button* btn = m_Btn.Get()) btn->onClick.AddListener(this, &SmallPaymentItem::OnBtnClick);
        m_IsListening = true;
    }
    UpdateShow();
}

void SmallPaymentItem::SetChoose(bool isChosen) {
    if (Engine::GameObject* on = m_On.Get()) on->SetActive(isChosen);
}

void SmallPaymentItem::OnBtnClick() {
    if (clickCB) clickCB(m_Id);
}

void SmallPaymentItem::UpdateShow() {
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(m_Id);
    // An id without a table row leaves the texts and the tip as they were.
    if (!row) return;
    const TDStrategy* strategy = TDStrategyTable::GetCurStrategy(CountryMgr::S().countryCodeISO());
    // Without a strategy for the country the amount is shown with no currency symbol.
    std::string amount = strategy ? std::string(strategy->symbol()) : std::string();
    amount += SmallPaymentPanel::LangFormat("CashOut_balance", Halvern::CustomExtensions::GetScienceValueString(row->cash()));
    if (Engine::Text* num = m_TextNum.Get()) num->SetText(amount);

    const auto& kinds = row->smallCashoutTaskKindList();
    const bool hasSign = std::find(kinds.begin(), kinds.end(), SmallCashoutTaskKind::sign) != kinds.end();
    Engine::Text* tip = m_TextTip.Get();
    if (!tip) return;
    // The parent is switched rather than the text, so whatever else sits under it appears and
    // disappears with the tip. A tier with a sign goal of 7 passes "7" to the tip text.
    if (Engine::Transform* parent = tip->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(hasSign);
    if (hasSign) {
        const float goal = TDCashoutTable::GetTaskGoalNumByIdAndKind(m_Id, SmallCashoutTaskKind::sign);
        tip->SetText(SmallPaymentPanel::LangFormat("cash_tips", SmallPaymentPanel::PlainText(goal)));
    }
}

}  // namespace Fenmark::Game
