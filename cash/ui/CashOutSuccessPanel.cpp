/*
 * Shows the withdrawal success texts and lets three buttons close the panel. OnUIInit fills the
 * labels and adds the listeners; OnClose takes the same listeners off again, so the two must name
 * the same buttons and the same method.
 */
#include "cash/ui/CashOutSuccessPanel.h"

#include "cash/ui/WithdrawalForm.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Fenmark::Game {

void CashOutSuccessPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashOutSuccessPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_TextSucDesc", &CashOutSuccessPanel::m_TextSucDesc)
        .Field("m_TextGoView", &CashOutSuccessPanel::m_TextGoView)
        .Field("m_TextTomorrow", &CashOutSuccessPanel::m_TextTomorrow)
        .Field("m_BtnBg2", &CashOutSuccessPanel::m_BtnBg2)
        .Field("m_BtnClose2", &CashOutSuccessPanel::m_BtnClose2)
        .Field("m_BtnTommow", &CashOutSuccessPanel::m_BtnTommow);
}

void CashOutSuccessPanel::OnUIInit() {
    WithdrawalForm::SetLabel(m_TextSucDesc, WithdrawalForm::Text(languagePrefix, "account_withdraw_success"));
    WithdrawalForm::SetLabel(m_TextGoView, WithdrawalForm::Text(languagePrefix, "account_withdraw_description"));
    WithdrawalForm::SetLabel(m_TextTomorrow, WithdrawalForm::Text(languagePrefix, "account_withdraw_button"));
    // All three buttons share one handler. A button reference that is null is passed over, so the
    // panel still works with the others.
    for (Engine::Button* close : {m_BtnBg2.Get(), m_BtnClose2.Get(), m_BtnTommow.Get()}) {
        if (close) close->onClick.AddListener(this, &CashOutSuccessPanel::ClosePanel);
    }
}

// Removal needs the same object and method pair that was added; a button added to the list in
// OnUIInit has to be added here too.
void CashOutSuccessPanel::OnClose() {
    for (Engine::Button* close : {m_BtnBg2.Get(), m_BtnClose2.Get(), m_BtnTommow.Get()}) {
        if (close) close->onClick.RemoveListener(this, &CashOutSuccessPanel::ClosePanel);
    }
}

}  // namespace Fenmark::Game
