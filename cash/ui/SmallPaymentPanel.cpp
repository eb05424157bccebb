/*
 * Runs the small cash-out screen from the list of unpaid tiers to the payout. Opening creates the
 * items and selects the first, and the selected id then drives the progress area and the claim. A
 * claim goes through OnClaimBtnClick to a warning, the review panel or DoDifferentCashOutByLug,
 * which OnCloseRatePanel also enters after a review. LockClaim and Update share the button's
 * unlock time, while m_IsWaitingBrazil keeps the button off for a running payout. A success event
 * removes the paid item and selects anew.
 */
#include "cash/ui/SmallPaymentPanel.h"

#include "cash/country/CountryMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/PayoutRequests.h"
#include "cash/ui/SmallPaymentClaim.h"
#include "cash/ui/SmallPaymentItem.h"
#include "cash/ui/WithdrawalForm.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"

#include <charconv>
#include <cmath>

namespace Fenmark::Game {

void SmallPaymentPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SmallPaymentPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_ItemTemplate", &SmallPaymentPanel::m_ItemTemplate)
        .Field("m_BtnBack", &SmallPaymentPanel::m_BtnBack)
        .Field("m_BtnClaim", &SmallPaymentPanel::m_BtnClaim)
        .Field("m_BtnWallet", &SmallPaymentPanel::m_BtnWallet)
        .Field("m_Layout", &SmallPaymentPanel::m_Layout)
        .Field("m_Slider", &SmallPaymentPanel::m_Slider)
        .Field("m_TextProgressInfoNum", &SmallPaymentPanel::m_TextProgressInfoNum)
        .Field("m_TextBalanceNum", &SmallPaymentPanel::m_TextBalanceNum)
        .Field("m_TextInfoContent", &SmallPaymentPanel::m_TextInfoContent);
}

// --- texts

std::string SmallPaymentPanel::PlainText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// 1234 becomes 123.4, rounds to 123 and prints as "1.23k"; 300 prints as "0.3k".
std::string SmallPaymentPanel::KText(float value) {
    // "0.##" of the thousands: rounded to two decimals, trailing zeros dropped.
    const float rounded = std::round(value / 10.f) / 100.f;
    // Small negative values round to minus zero, which would print as "-0k"; the comparison turns
    // it into plain 0.
    return PlainText(rounded == 0.f ? 0.f : rounded) + "k";
}

std::string SmallPaymentPanel::GoalText(SmallCashoutTaskKind kind, float goal) {
    return kind == SmallCashoutTaskKind::cash && goal > 0.f ? KText(goal) : PlainText(goal);
}

// Goal and measure switch to thousands at different points, so one line can mix both forms: 300 of
// a cash goal of 500 reads "300/0.5k".
std::string SmallPaymentPanel::CurrentText(SmallCashoutTaskKind kind, float current) {
    return kind == SmallCashoutTaskKind::cash && std::trunc(current) >= 1000.f ? KText(current) : PlainText(current);
}

std::string SmallPaymentPanel::LangFormat(std::string_view key, const std::string& arg) {
    std::string text = Halvern::TDLanguageTable::Get(key);
    if (text.empty()) text = std::string(key);
    // A text without a brace takes no argument and skips Format, so keys shown as their own text
    // come out unchanged.
    return text.find('{') == std::string::npos ? text : Engine::Format(text, arg);
}

// Answers in one of two forms. With nothing open it counts conditions, such as "3/3" with a full
// bar; otherwise it measures the first open one, so 2 of a goal of 5 gives "2/5" and a fill of
// 0.4.
SmallPaymentProgress SmallPaymentPanel::ProgressOf(int tierId) {
    const SmallPaymentCtl& ladder = SmallPaymentCtl::S();
    const SmallCashoutTaskKind kind = ladder.GetTaskFirstUnCompleteKindById(tierId);
    SmallPaymentProgress out;
    if (kind == SmallCashoutTaskKind::none) {
        const int count = TDCashoutTable::GetTaskAllNumById(tierId);
        const int met = ladder.GetTaskCompleteNumById(tierId);
        out.info = LangFormat("CashOut_button");
        // A tier without conditions has a count of 0; it gets a full bar instead of a division by
        // zero.
        out.fill = count > 0 ? static_cast<float>(met) / static_cast<float>(count) : 1.f;
        out.progress = std::to_string(met) + "/" + std::to_string(count);
        return out;
    }
    const float goal = TDCashoutTable::GetTaskGoalNumByIdAndKind(tierId, kind);
    const std::string goalText = GoalText(kind, goal);
    // Language keys count from 1 and the enum value is raised to match: value 0 reads
    // "CashOut_conditon1".
    out.info = LangFormat("CashOut_conditon" + std::to_string(static_cast<int>(kind) + 1), goalText);
    const float current = ladder.MeasureOf(kind);
    out.fill = goal > 0.f ? current / goal : 1.f;
    out.progress = CurrentText(kind, current) + "/" + goalText;
    return out;
}

// --- the panel's life

void SmallPaymentPanel::OnUIInit() {
    if (Engine::Button* back = m_BtnBack.Get()) back->onClick.AddListener(this, &SmallPaymentPanel::OnBackBtnClick);
    if (Engine::Button* claim = m_BtnClaim.Get()) claim->onClick.AddListener(this, &SmallPaymentPanel::OnClaimBtnClick);
    const GameData* data = PlayerInfoMgr::data();
    if (Engine::Text* balance = m_TextBalanceNum.Get()) {
        balance->SetText(std::to_string(data ? data->currencyData.money : 0));
    }
    m_ItemList.clear();
    // The template serves only as a pattern, so it is hidden here and CreateItems switches each
    // copy on.
    if (Engine::GameObject* pattern = m_ItemTemplate.Get()) pattern->SetActive(false);
    Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnWithDrawTaskSuccess,
                                       Halvern::OnEvent(this, &SmallPaymentPanel::OnWithDrawTaskSuccess));
    Halvern::EventSystem::S().Register(EventID::OnCloseRatePanel, Halvern::OnEvent(this, &SmallPaymentPanel::OnCloseRatePanel));
    m_IsListening = true;
}

void SmallPaymentPanel::OnPanelOpen(const Halvern::EventParam& args) {
    (void)args;
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // Resetting the selection first makes OnItemClick treat the first tier as new and draw its
    // progress.
    m_CurSelectItemId = -1;
    CreateItems();
    SelectFirst();
}

void SmallPaymentPanel::CreateItems() {
    Engine::GameObject* pattern = m_ItemTemplate.Get();
    Engine::Transform* layout = m_Layout.Get();
    if (!pattern || !layout) {
        Halvern::Log::e("SmallPaymentPanel: no item template or layout");
        return;
    }
    // The item callbacks hold a Ref instead of a bare pointer and check it on each tap, so a tap
    // does nothing once the panel is gone.
    Engine::Ref<SmallPaymentPanel> self(this);
    for (const int id : TDCashoutTable::GetAllRowIdList()) {
        if (SmallPaymentCtl::IsTierPaid(id)) continue;
        Engine::GameObject* copy = Engine::Instantiate(*pattern, layout);
        copy->SetName("Item" + std::to_string(id));
        copy->SetActive(true);
        SmallPaymentItem* item = copy->GetComponent<SmallPaymentItem>();
        if (!item) {
            Halvern::Log::e("SmallPaymentPanel: the item template has no SmallPaymentItem");
            Engine::Object::Destroy(copy);
            // All copies come from the same template, so the next one would lack the component
            // too; the loop stops instead of repeating the error.
            return;
        }
        item->Init(id, [self](int tier) {
            if (SmallPaymentPanel* panel = self.Get()) panel->OnItemClick(tier);
        });
        m_ItemList.emplace_back(item);
    }
}

// With no unpaid tier left the claim button is hidden and the selection stays at -1, which the
// claim handlers refuse.
void SmallPaymentPanel::SelectFirst() {
    SmallPaymentItem* first = m_ItemList.empty() ? nullptr : m_ItemList.front().Get();
    SetClaimShown(first != nullptr);
    if (first) OnItemClick(first->id());
}

void SmallPaymentPanel::OnItemClick(int id) {
    if (m_ItemList.empty()) return;
    for (const auto& ref : m_ItemList) {
        // The marks are set before the check for an unchanged id, so tapping the selected item
        // again still puts them right but does not redraw the progress.
        if (SmallPaymentItem* item = ref.Get()) item->SetChoose(item->id() == id);
    }
    if (m_CurSelectItemId == id) return;
    m_CurSelectItemId = id;
    UpdateCurSelectItemShow();
}

void SmallPaymentPanel::UpdateCurSelectItemShow() {
    const SmallPaymentProgress progress = ProgressOf(m_CurSelectItemId);
    if (Engine::Text* info = m_TextInfoContent.Get()) info->SetText(progress.info);
    if (Engine::Image* slider = m_Slider.Get()) slider->SetFillAmount(progress.fill);
    if (Engine::Text* num = m_TextProgressInfoNum.Get()) num->SetText(progress.progress);
}

// Looks for the first listed tier with all conditions met and compares its id. With tiers 1, 2 and
// 3 where 2 and 3 are met, 2 gives true while 1 and 3 give false; when none is met, any id gives
// true.
bool SmallPaymentPanel::IsFirstCompleteClaimItem(int itemId) const {
    for (const auto& ref : m_ItemList) {
        const SmallPaymentItem* item = ref.Get();
        if (item && SmallPaymentCtl::S().GetTaskFirstUnCompleteKindById(item->id()) == SmallCashoutTaskKind::none) {
            return item->id() == itemId;
        }
    }
    return true;
}

void SmallPaymentPanel::OnBackBtnClick() { CloseSelfPanel(); }

void SmallPaymentPanel::OnClose() {
    // The flag pairs this with the registration in OnUIInit, so a second OnClose does not
    // unregister again. The reset event below is sent either way.
    if (m_IsListening) {
        Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnWithDrawTaskSuccess,
                                             Halvern::OnEvent(this, &SmallPaymentPanel::OnWithDrawTaskSuccess));
        Halvern::EventSystem::S().UnRegister(EventID::OnCloseRatePanel,
                                             Halvern::OnEvent(this, &SmallPaymentPanel::OnCloseRatePanel));
        m_IsListening = false;
    }
    Halvern::EventSystem::S().Send(EventID::OnGamePanelBtnReset);
}

void SmallPaymentPanel::OnPanelHideComplete() { CloseSelfPanel(); }

// --- the claim

void SmallPaymentPanel::OnClaimBtnClick() {
    if (m_CurSelectItemId < 0) return;
    const SmallCashoutTaskKind kind = SmallPaymentCtl::S().GetTaskFirstUnCompleteKindById(m_CurSelectItemId);
    // The review step only asks whether the review was given; the payout step decides the rest.
    const ClaimStep step = SmallPaymentClaim::StepOf(kind, SmallPaymentClaim::HasRate(), CountryCodeISO::UNKNOWN, false);
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    if (step == ClaimStep::kWarn) {
        if (ui) ui->OpenTopPanel(UIID::CashoutWarnPanel);
        Halvern::FloatMessage::S().ShowMsg(LangFormat("Message_notreached"));
        return;
    }
    if (step == ClaimStep::kReview) {
        if (ui) ui->OpenTopPanel(UIID::ReviewPanel);
        return;
    }
    DoDifferentCashOutByLug();
}

void SmallPaymentPanel::OnCloseRatePanel(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    // The event carries no tier, so the payout uses the current selection; without one there is
    // nothing to pay.
    if (m_CurSelectItemId >= 0) DoDifferentCashOutByLug();
}

void SmallPaymentPanel::DoDifferentCashOutByLug() {
    const CountryCodeISO country = CountryMgr::S().countryCodeISO();
    const bool isBrazil = country == CountryCodeISO::BR;
    // The && keeps IsBindWallet from running outside Brazil, where its log entry and its change of
    // the ladder's flag have no place. Both form steps fall to default, and DoCashOut picks the
    // form by country itself.
    switch (SmallPaymentClaim::PayoutStepOf(country, isBrazil && SmallPaymentClaim::IsBindWallet())) {
        case ClaimStep::kBindWallet: SmallPaymentCtl::S().OpenBrWalletUrl(0); return;
        case ClaimStep::kBrazilWithdraw: DoBrazilCashOut(); return;
        default: DoCashOut(); return;
    }
}

void SmallPaymentPanel::DoCashOut() {
    // Locking before the form opens keeps a quick second tap from opening it twice. The form
    // receives the tier id as its single argument.
    LockClaim(kClaimLockSeconds);
    WithdrawalForm::CustomEvent("c_withdrawbutton_click", {{"item_ID", WithdrawalForm::WithdrawIdOfTier(m_CurSelectItemId)}});
    const UIID form = CountryMgr::S().countryCodeISO() == CountryCodeISO::ID ? UIID::CashoutPanelDanaOvo : UIID::CashoutPanelPaypal;
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(form, nullptr, {Engine::Value(m_CurSelectItemId)});
}

void SmallPaymentPanel::DoBrazilCashOut() {
    // The claim rests until the answer (or its time-out), so a tier is asked for once.
    Engine::Ref<SmallPaymentPanel> self(this);
    const bool isSent = SmallPaymentClaim::DoBrazilCashOut(
        m_CurSelectItemId,
        [self](bool isPaid) {
            SmallPaymentPanel* panel = self.Get();
            if (panel) {
                // The flag must drop before LockClaim(0), which enables the button only when no
                // Brazilian payout waits. The success panel below opens even if this panel has
                // closed meanwhile.
                panel->m_IsWaitingBrazil = false;
                panel->LockClaim(0.f);
            }
            if (!isPaid) return;
            if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::CashOutAccoutSuccessPanel);
        },
        [self] {
            if (SmallPaymentPanel* panel = self.Get()) {
                panel->m_IsWaitingBrazil = false;
                panel->LockClaim(0.f);
            }
            Halvern::FloatMessage::S().ShowMsg(LangFormat(std::string("EN_") + std::string(PayoutRequests::kTimeoutMessageKey)));
        });
    if (!isSent) {
        // Nothing was sent, so neither callback will release the button; the timed lock does so
        // after one second.
        LockClaim(kClaimLockSeconds);
        return;
    }
    m_IsWaitingBrazil = true;
    // Switched off directly, with no unlock time, because the callbacks decide when this wait
    // ends.
    if (Engine::Button* claim = m_BtnClaim.Get()) claim->SetInteractable(false);
}

// A positive time disables the button and notes when to release it: at 12.5 s a one-second lock
// ends at 13.5. Zero or less ends the timed lock at once, but the button stays off while a
// Brazilian payout waits.
void SmallPaymentPanel::LockClaim(float seconds) {
    Engine::Button* claim = m_BtnClaim.Get();
    if (!claim) return;
    if (seconds <= 0.f) {
        m_ClaimUnlockAt = -1.f;
        claim->SetInteractable(!m_IsWaitingBrazil);
        return;
    }
    claim->SetInteractable(false);
    m_ClaimUnlockAt = Engine::Time::GetRealtimeSinceStartup() + seconds;
}

void SmallPaymentPanel::Update() {
    // LockClaim(0) puts the unlock time back to -1, so an expired lock is handled once and not on
    // every later frame.
    if (m_ClaimUnlockAt >= 0.f && Engine::Time::GetRealtimeSinceStartup() >= m_ClaimUnlockAt) LockClaim(0.f);
}

void SmallPaymentPanel::SetClaimShown(bool isShown) {
    if (Engine::Button* claim = m_BtnClaim.Get()) claim->GetGameObject()->SetActive(isShown);
}

// --- a paid tier

void SmallPaymentPanel::OnWithDrawTaskSuccess(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.empty()) return;
    const int tierId = TDCashoutTable::GetCashItemIdByWithDrawId(args[0].ToString());
    // The erase makes the iterator invalid, so the loop has to stop right after it. A tier with no
    // item here removes nothing, yet the selection below is still renewed.
    for (auto it = m_ItemList.begin(); it != m_ItemList.end(); ++it) {
        SmallPaymentItem* item = it->Get();
        if (!item || item->id() != tierId) continue;
        Engine::Object::Destroy(item->GetGameObject());
        m_ItemList.erase(it);
        break;
    }
    // Items already destroyed elsewhere leave the list too.
    std::erase_if(m_ItemList, [](const Engine::Ref<SmallPaymentItem>& ref) { return ref.Get() == nullptr; });
    // Without this reset, OnItemClick would return early if the first remaining tier was already
    // selected, and its progress would not be redrawn after the payout.
    m_CurSelectItemId = -1;
    SelectFirst();
}

}  // namespace Fenmark::Game
