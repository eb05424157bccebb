/*
 * Runs the PayPal withdrawal form, from the address typed twice to the success group. OnUIInit
 * sets the texts and listeners, and OnPanelOpen stores the tier and restores the lock of a request
 * that is still pending. A submit passes through the entry check and WithdrawalForm::SendPayout;
 * after that, either OnAnswer or OnTimeout unlocks the confirm button. The pending state is looked
 * up in PayoutRequests by the tier's withdraw id, so it outlasts a closed form.
 */
#include "cash/ui/CashoutPanelPaypal.h"

#include "cash/ui/PayoutRequests.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Fenmark::Game {

// Each string must match the name the template uses for that member; a changed string leaves the
// member unbound.
void CashoutPanelPaypal::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashoutPanelPaypal>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_TxtTitle", &CashoutPanelPaypal::m_TxtTitle)
        .Field("m_TxtDesc", &CashoutPanelPaypal::m_TxtDesc)
        .Field("m_TxtChannel", &CashoutPanelPaypal::m_TxtChannel)
        .Field("m_TxtInputIdNotice", &CashoutPanelPaypal::m_TxtInputIdNotice)
        .Field("m_TxtInputIdAgainNotice", &CashoutPanelPaypal::m_TxtInputIdAgainNotice)
        .Field("m_InputId", &CashoutPanelPaypal::m_InputId)
        .Field("m_InputIdAgain", &CashoutPanelPaypal::m_InputIdAgain)
        .Field("m_BtnBg", &CashoutPanelPaypal::m_BtnBg)
        .Field("m_BtnCancel", &CashoutPanelPaypal::m_BtnCancel)
        .Field("m_BtnConfirm", &CashoutPanelPaypal::m_BtnConfirm)
        .Field("m_CashOutSucGo", &CashoutPanelPaypal::m_CashOutSucGo)
        .Field("m_TextSucDesc", &CashoutPanelPaypal::m_TextSucDesc)
        .Field("m_TextGoView", &CashoutPanelPaypal::m_TextGoView)
        .Field("m_TextTomorrow", &CashoutPanelPaypal::m_TextTomorrow)
        .Field("m_BtnBg2", &CashoutPanelPaypal::m_BtnBg2)
        .Field("m_BtnClose2", &CashoutPanelPaypal::m_BtnClose2)
        .Field("m_BtnTommow", &CashoutPanelPaypal::m_BtnTommow);
}

void CashoutPanelPaypal::OnUIInit() {
    // The prefix is put in front of the language keys, so it has to be set before the first label
    // is read.
    languagePrefix = "EN_";
    WithdrawalForm::SetLabel(m_TxtTitle, WithdrawalForm::Text(languagePrefix, "Enter_account_title"));
    WithdrawalForm::SetLabel(m_TxtDesc, WithdrawalForm::Text(languagePrefix, "Enter_account_description"));
    WithdrawalForm::SetLabel(m_TxtChannel, WithdrawalForm::Text(languagePrefix, "Enter_account_channel"));
    WithdrawalForm::SetLabel(m_TxtInputIdNotice, WithdrawalForm::Text(languagePrefix, "Enter_account_id"));
    WithdrawalForm::SetLabel(m_TxtInputIdAgainNotice, WithdrawalForm::Text(languagePrefix, "Enter_account_idagain"));
    // The form's background and cancel button and the success group's three buttons share one
    // handler, so each of them closes the whole panel. Buttons absent from the template are
    // skipped.
    for (Engine::Button* close : {m_BtnBg.Get(), m_BtnCancel.Get(), m_BtnBg2.Get(), m_BtnClose2.Get(), m_BtnTommow.Get()}) {
        if (close) close->onClick.AddListener(this, &CashoutPanelPaypal::ClosePanel);
    }
    if (Engine::Button* confirm = m_BtnConfirm.Get()) {
        confirm->onClick.AddListener(this, &CashoutPanelPaypal::OnBtnCashOutClick);
    }
    WithdrawalForm::SetLabel(m_TextGoView, WithdrawalForm::Text(languagePrefix, "account_withdraw_description"));
    WithdrawalForm::SetLabel(m_TextTomorrow, WithdrawalForm::Text(languagePrefix, "account_withdraw_button"));
    // The group must start hidden, because OnAnswer shows it as the sign of a paid request.
    CloseSuccessGo();
}

void CashoutPanelPaypal::OnPanelOpen(const Halvern::EventParam& args) {
    // Without an argument the tier is 0, and the pending state is then looked up for that id.
    m_CashOutLevel = args.empty() ? 0 : args[0].Get<int>(0);
    // A request sent before the form was last closed may still wait.
    SetWaiting(PayoutRequests::IsWaiting(WithdrawalForm::WithdrawIdOfTier(m_CashOutLevel)));
}

void CashoutPanelPaypal::OnClose() {
    if (Engine::Button* bg = m_BtnBg.Get()) bg->onClick.RemoveListener(this, &CashoutPanelPaypal::ClosePanel);
    if (Engine::Button* cancel = m_BtnCancel.Get()) cancel->onClick.RemoveListener(this, &CashoutPanelPaypal::ClosePanel);
    if (Engine::Button* confirm = m_BtnConfirm.Get()) {
        confirm->onClick.RemoveListener(this, &CashoutPanelPaypal::OnBtnCashOutClick);
    }
}

// This hides the group only; the form beneath it stays open and the request state is untouched.
void CashoutPanelPaypal::CloseSuccessGo() {
    if (Engine::GameObject* success = m_CashOutSucGo.Get()) success->SetActive(false);
}

void CashoutPanelPaypal::OnBtnCashOutClick() {
    const std::string address = WithdrawalForm::EntryOf(m_InputId);
    // The check compares against the second entry and returns a language key, empty when the
    // address is accepted. On an error the method ends before anything is sent.
    const std::string_view error = WithdrawalForm::CheckPaypalEntries(address, WithdrawalForm::EntryOf(m_InputIdAgain));
    if (!error.empty()) {
        WithdrawalForm::ShowMessage(languagePrefix, error);
        return;
    }
    Engine::Ref<CashoutPanelPaypal> self(this);
    // PayPal needs no separate account name, so the address fills both the name and the account,
    // and the remark is left empty.
    const bool isSent = WithdrawalForm::SendPayout(
        m_CashOutLevel, WithdrawalForm::kPaypalChannel, address, address, {},
        [self](std::string_view refusalKey) {
            if (CashoutPanelPaypal* panel = self.Get()) panel->OnAnswer(refusalKey);
        },
        [self] {
            if (CashoutPanelPaypal* panel = self.Get()) panel->OnTimeout();
        });
    // A submit that sent nothing must not lock the button, as no callback would follow to release
    // it.
    if (isSent) SetWaiting(true);
}

// The key is empty for a paid request. A refusal shows its message and leaves the form and its
// entries in place for another try.
void CashoutPanelPaypal::OnAnswer(std::string_view error) {
    SetWaiting(false);
    if (!error.empty()) {
        WithdrawalForm::ShowMessage(languagePrefix, error);
        return;
    }
    // The form's own description line takes the success text, and the success group is then shown
    // over the form.
    WithdrawalForm::SetLabel(m_TxtDesc, WithdrawalForm::Text(languagePrefix, "account_withdraw_success"));
    if (Engine::GameObject* success = m_CashOutSucGo.Get()) success->SetActive(true);
}

// The button is released so that the same tier can be submitted again after a lost answer.
void CashoutPanelPaypal::OnTimeout() {
    SetWaiting(false);
    WithdrawalForm::ShowMessage(languagePrefix, PayoutRequests::kTimeoutMessageKey);
}

// Called with true after a send or when a pending tier is opened, and with false once the request
// has ended.
void CashoutPanelPaypal::SetWaiting(bool isWaiting) {
    if (Engine::Button* confirm = m_BtnConfirm.Get()) confirm->SetInteractable(!isWaiting);
}

}  // namespace Fenmark::Game
