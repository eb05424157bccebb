/*
 * Runs the DANA and OVO withdrawal form from the typed entries to the success group. OnUIInit
 * fills the labels and connects the buttons, and OnPanelOpen then sets the tier that the label and
 * the request use. A click on cash-out gathers the entries, has WithdrawalForm check them and
 * sends the payout; the outcome comes back through OnAnswer or OnTimeout, and both unlock the
 * button first. Whether a request waits is kept in PayoutRequests and not in the panel, so closing
 * and reopening the form does not lose it.
 */
#include "cash/ui/CashoutPanelDanaOvo.h"

#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/PayoutRequests.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"

#include <cmath>

namespace Fenmark::Game {

// The strings are the names under which the template's objects are bound to the members, so
// renaming one here breaks its link to the template. The methods below still test each reference
// for null before use.
void CashoutPanelDanaOvo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashoutPanelDanaOvo>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_TxtTitle", &CashoutPanelDanaOvo::m_TxtTitle)
        .Field("m_TxtDesc", &CashoutPanelDanaOvo::m_TxtDesc)
        .Field("m_TxtChannel", &CashoutPanelDanaOvo::m_TxtChannel)
        .Field("m_TxtInputNameNotice", &CashoutPanelDanaOvo::m_TxtInputNameNotice)
        .Field("m_TxtInputIdNotice", &CashoutPanelDanaOvo::m_TxtInputIdNotice)
        .Field("m_TxtInputIdNoticeAgain", &CashoutPanelDanaOvo::m_TxtInputIdNoticeAgain)
        .Field("m_TxtBtnCashOut", &CashoutPanelDanaOvo::m_TxtBtnCashOut)
        .Field("m_ChannelToggleList", &CashoutPanelDanaOvo::m_ChannelToggleList)
        .Field("m_InputName", &CashoutPanelDanaOvo::m_InputName)
        .Field("m_InputNameGo", &CashoutPanelDanaOvo::m_InputNameGo)
        .Field("m_InputId", &CashoutPanelDanaOvo::m_InputId)
        .Field("m_InputIdAgain", &CashoutPanelDanaOvo::m_InputIdAgain)
        .Field("m_BtnBg", &CashoutPanelDanaOvo::m_BtnBg)
        .Field("m_BtnCashOut", &CashoutPanelDanaOvo::m_BtnCashOut)
        .Field("m_BtnClose", &CashoutPanelDanaOvo::m_BtnClose)
        .Field("m_CashOutSucGo", &CashoutPanelDanaOvo::m_CashOutSucGo)
        .Field("m_TextSucDesc", &CashoutPanelDanaOvo::m_TextSucDesc)
        .Field("m_TextGoView", &CashoutPanelDanaOvo::m_TextGoView)
        .Field("m_TextTomorrow", &CashoutPanelDanaOvo::m_TextTomorrow)
        .Field("m_BtnBg2", &CashoutPanelDanaOvo::m_BtnBg2)
        .Field("m_BtnClose2", &CashoutPanelDanaOvo::m_BtnClose2)
        .Field("m_BtnTommow", &CashoutPanelDanaOvo::m_BtnTommow);
}

std::string CashoutPanelDanaOvo::CashLabel(float cash) {
    std::string label = "Rp";
    // 10000 leaves no remainder and becomes "Rp10k"; 1500 leaves 500 and stays "Rp1500". Zero also
    // counts as whole thousands and gives "Rp0k".
    if (std::fmod(cash, 1000.f) != 0.f) {
        Engine::AppendShortest(label, cash);
    } else {
        Engine::AppendShortest(label, cash * 0.001f);
        label += "k";
    }
    return label;
}

void CashoutPanelDanaOvo::OnUIInit() {
    languagePrefix = "ID_";
    WithdrawalForm::SetLabel(m_TxtTitle, WithdrawalForm::Text(languagePrefix, "Enter_account_title"));
    WithdrawalForm::SetLabel(m_TxtDesc, WithdrawalForm::Text(languagePrefix, "Enter_account_description"));
    WithdrawalForm::SetLabel(m_TxtChannel, WithdrawalForm::Text(languagePrefix, "Enter_account_channel"));
    WithdrawalForm::SetLabel(m_TxtInputNameNotice, WithdrawalForm::Text(languagePrefix, "Enter_account_name"));
    WithdrawalForm::SetLabel(m_TxtInputIdNotice, WithdrawalForm::Text(languagePrefix, "Enter_account_id"));
    WithdrawalForm::SetLabel(m_TxtInputIdNoticeAgain, WithdrawalForm::Text(languagePrefix, "Enter_account_idagain"));
    // The name entry follows the toggle that is on in the template: hidden for index 0 (DANA),
    // shown for index 1 (OVO). With no toggle on, the result is -1 and the entry stays as
    // authored.
    const int on = FirstToggleOn();
    if (on >= 0) {
        if (Engine::GameObject* nameGo = m_InputNameGo.Get()) nameGo->SetActive(on != 0);
    }
    // Listening to the first toggle is enough, because its state alone decides whether the name
    // entry shows.
    if (!m_ChannelToggleList.empty()) {
        if (Engine::Toggle* dana = m_ChannelToggleList.front().Get()) {
            dana->onValueChanged.AddListener(this, &CashoutPanelDanaOvo::OnToggle1Change);
        }
    }
    // The last three buttons belong to the success group; they close the whole form and not just
    // that group.
    for (Engine::Button* close : {m_BtnBg.Get(), m_BtnClose.Get(), m_BtnBg2.Get(), m_BtnClose2.Get(), m_BtnTommow.Get()}) {
        if (close) close->onClick.AddListener(this, &CashoutPanelDanaOvo::ClosePanel);
    }
    if (Engine::Button* cashOut = m_BtnCashOut.Get()) {
        cashOut->onClick.AddListener(this, &CashoutPanelDanaOvo::OnBtnCashOutClick);
    }
    WithdrawalForm::SetLabel(m_TextSucDesc, WithdrawalForm::Text(languagePrefix, "account_withdraw_success"));
    WithdrawalForm::SetLabel(m_TextGoView, WithdrawalForm::Text(languagePrefix, "account_withdraw_description"));
    WithdrawalForm::SetLabel(m_TextTomorrow, WithdrawalForm::Text(languagePrefix, "account_withdraw_button"));
    // The success group stays hidden until OnAnswer reports a paid request.
    if (Engine::GameObject* success = m_CashOutSucGo.Get()) success->SetActive(false);
}

void CashoutPanelDanaOvo::OnPanelOpen(const Halvern::EventParam& args) {
    // A missing argument gives tier 0. A tier without a table row is logged and labelled with a
    // cash of 0, and the form still opens.
    m_CashOutLevel = args.empty() ? 0 : args[0].Get<int>(0);
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(m_CashOutLevel);
    if (!row) Halvern::Log::e("CashoutPanelDanaOvo: the cash-out table has no tier {0}", m_CashOutLevel);
    WithdrawalForm::SetLabel(m_TxtBtnCashOut, CashLabel(row ? row->GetCashNum() : 0.f));
    // A request sent before the form was last closed may still wait.
    SetWaiting(PayoutRequests::IsWaiting(WithdrawalForm::WithdrawIdOfTier(m_CashOutLevel)));
}

void CashoutPanelDanaOvo::OnClose() {
    if (!m_ChannelToggleList.empty()) {
        if (Engine::Toggle* dana = m_ChannelToggleList.front().Get()) {
            dana->onValueChanged.RemoveListener(this, &CashoutPanelDanaOvo::OnToggle1Change);
        }
    }
    if (Engine::Button* cashOut = m_BtnCashOut.Get()) {
        cashOut->onClick.RemoveListener(this, &CashoutPanelDanaOvo::OnBtnCashOutClick);
    }
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.RemoveListener(this, &CashoutPanelDanaOvo::ClosePanel);
}

// Empty references are skipped but still counted, so the index keeps its meaning as the wallet's
// place in the list.
int CashoutPanelDanaOvo::FirstToggleOn() const {
    for (std::size_t i = 0; i < m_ChannelToggleList.size(); ++i) {
        const Engine::Toggle* toggle = m_ChannelToggleList[i].Get();
        if (toggle && toggle->GetIsOn()) return static_cast<int>(i);
    }
    return -1;
}

void CashoutPanelDanaOvo::OnToggle1Change(bool isOn) {
    // The argument is the DANA toggle's new state, hence the negation: switching DANA off brings
    // the name entry back.
    if (Engine::GameObject* nameGo = m_InputNameGo.Get()) nameGo->SetActive(!isOn);
}

void CashoutPanelDanaOvo::OnBtnCashOutClick() {
    const std::string name = WithdrawalForm::EntryOf(m_InputName);
    const std::string account = WithdrawalForm::EntryOf(m_InputId);
    std::string channel;
    std::string remark;
    // The toggle's index picks the channel, and only OVO adds a remark. With no toggle on, the
    // channel stays empty and goes into the check below like that.
    switch (FirstToggleOn()) {
        case 0:
            channel = WithdrawalForm::kDanaChannel;
            break;
        case 1:
            channel = WithdrawalForm::kOvoChannel;
            remark = WithdrawalForm::kOvoRemark;
            break;
        default:
            break;
    }
    // The result is a language key, empty when the entries pass. On an error the form stays open
    // with its entries, and nothing is sent.
    const std::string_view error = WithdrawalForm::CheckDanaOvoEntries(channel, name, account, WithdrawalForm::EntryOf(m_InputIdAgain));
    if (!error.empty()) {
        WithdrawalForm::ShowMessage(languagePrefix, error);
        return;
    }
    // The answer can arrive after the panel is gone. The callbacks therefore hold a Ref and not a
    // bare this, and do nothing when it yields no panel.
    Engine::Ref<CashoutPanelDanaOvo> self(this);
    const bool isSent = WithdrawalForm::SendPayout(
        m_CashOutLevel, channel, name, account, remark,
        [self](std::string_view refusalKey) {
            if (CashoutPanelDanaOvo* panel = self.Get()) panel->OnAnswer(refusalKey);
        },
        [self] {
            if (CashoutPanelDanaOvo* panel = self.Get()) panel->OnTimeout();
        });
    // The button is locked only for a request that really went out; otherwise it keeps its state,
    // since no answer would come to unlock it.
    if (isSent) SetWaiting(true);
}

// An empty key means the payout was made; any other value is the language key of the refusal. The
// button is unlocked in both cases, so a refused player can correct the entries and submit again.
void CashoutPanelDanaOvo::OnAnswer(std::string_view error) {
    SetWaiting(false);
    if (error.empty()) {
        if (Engine::GameObject* success = m_CashOutSucGo.Get()) success->SetActive(true);
        return;
    }
    // The refusal's message waits for the main thread's next pass, after the answer's handling.
    const std::string prefix = languagePrefix;
    // The view may point to text that lives only as long as this call, so the posted action needs
    // its own copy. It captures the prefix and key but not the panel, so the message appears even
    // if the form closes in between.
    const std::string key(error);
    Halvern::IThreadHandler* mainThread = Halvern::ThreadMgr::HasInstance() ? Halvern::ThreadMgr::S().mainThread() : nullptr;
    if (mainThread) {
        mainThread->PostAction(Halvern::Run<>([prefix, key] { WithdrawalForm::ShowMessage(prefix, key); }));
    } else {
        // Without a main-thread handler the message is shown at once, so that it isn't lost.
        WithdrawalForm::ShowMessage(prefix, key);
    }
}

// A timeout gives the player the button back together with a message; the entries are left as
// typed.
void CashoutPanelDanaOvo::OnTimeout() {
    SetWaiting(false);
    WithdrawalForm::ShowMessage(languagePrefix, PayoutRequests::kTimeoutMessageKey);
}

// Only the button is affected here. The record of the pending request is in PayoutRequests, from
// which OnPanelOpen restores this state.
void CashoutPanelDanaOvo::SetWaiting(bool isWaiting) {
    if (Engine::Button* cashOut = m_BtnCashOut.Get()) cashOut->SetInteractable(!isWaiting);
}

}  // namespace Fenmark::Game
