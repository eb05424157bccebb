/*
 * Runs the cash-out ladder from events and timers, with its lasting state in preferences: the
 * sign-day count, the last sign date and one paid mark per tier. Init must come first; it restores
 * the count, starts the day check and then picks the current tier. A new day is saved locally and
 * then sent to the service, whose answer replaces the count in memory. A withdrawal success marks
 * its tier paid and, after a short delay, moves the ladder on and tells the wallet button. Timer
 * and service callbacks reach the object through the singleton instead of capturing it.
 */
#include "cash/rewards/SmallPaymentCtl.h"

#include "cash/rewards/RichOXMgr.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/tables/TDCashoutTable.h"
#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativeProxy.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "game/boot/GameplayMgr.h"
#include "game/core/EventID.h"
#include "game/save/PlayerInfoMgr.h"

#include <array>

namespace Fenmark::Game {

namespace {

// Indexed by tier id minus one, so the order must follow the ids.
constexpr std::array<const char*, 7> kTierLabels = {"300", "500", "1000", "2000", "5000", "20k", "200k"};

// One key serves both the local paid mark and the service's private data: tier 3 gives "star3".
// IsTierPaid and the withdrawal handler must build it the same way, or paid tiers would show as
// open again.
std::string StarKey(int id) { return "star" + std::to_string(id); }

// The platform's wallet-binding answer: bound, or refused with a code.
class WalletBindCallback : public Engine::NativeProxy {
public:
    // The proxy name is built from the application identifier at run time, and the two handler
    // names are the methods the platform side calls. A refusal leaves the bound flag as it was,
    // and missing arguments are logged as "?" or as empty text.
    WalletBindCallback() : NativeProxy(Engine::Application::GetIdentifier() + ".WalletBindCallback") {
        On("onSuccess", [](const Engine::NativeArgs&) {
            SmallPaymentCtl::S().SetIsBrazilianWalletBound(true);
            Halvern::Log::i("br wallet: bound");
            RichOXStandin::S().GetUserInfo(nullptr);  // the service's user record learns the wallet
            return Engine::Value();
        });
        On("onFailed", [](const Engine::NativeArgs& args) {
            Halvern::Log::e("br wallet: binding failed, code {0}, {1}", args.size() > 0 ? args[0].ToString() : "?",
                            args.size() > 1 ? args[1].ToString() : "");
            return Engine::Value();
        });
    }
};

// The answer to saving a paid tier in the service's private user data: only logged.
class PrivacySaveAnswer : public IROXListener<bool> {
public:
    // Keeps its own copy of the key, because the answer can arrive after the withdrawal handler
    // has returned.
    explicit PrivacySaveAnswer(std::string key) : m_Key(std::move(key)) {}
    void OnSuccess(bool /*result*/) override { Halvern::Log::i("ox privacy data saved: {0}", m_Key); }
    void OnFailed(int code, std::string msg) override {
        Halvern::Log::e("ox privacy data not saved: {0}, code {1}, {2}", m_Key, code, msg);
    }

private:
    std::string m_Key;
};

}  // namespace

void SmallPaymentCtl::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Halvern::EventSystem::S().Register(EventID::OnIsControlChanged,
                                       Halvern::OnEvent(this, &SmallPaymentCtl::OnIsControlChanged));
    Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnWithDrawTaskSuccess,
                                       Halvern::OnEvent(this, &SmallPaymentCtl::OnWithDrawTaskSuccess));
    RigistBrazilianWalletCallBack();

    // A missing count starts at 0, so the first run's AddSignDay makes it 1.
    m_CurSignDay = Engine::Preferences::GetInt(kSignDayKey, 0);
    m_LastSignDateString = Engine::Preferences::GetString(kLastSignDateKey);
    if (m_LastSignDateString.empty()) {
        AddSignDay();  // the very first run is the first sign day
    } else if (!Engine::DateTime::TryParse(m_LastSignDateString, m_LastSignDate)) {
        // A text no form reads: today counts as signed, so nothing is counted twice.
        Halvern::Log::w("small cash-out: last sign date \"{0}\" unreadable; counted as today", m_LastSignDateString);
        // Only the date is replaced and saved; the count stays. The next new day then adds one as
        // usual.
        m_LastSignDate = Engine::WallClock::Now();
        SaveDate();
    }
    // Started after the last sign date is settled, since each pass compares against it. Without a
    // timer object no day check runs, but the rest of the setup goes on.
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_DayTimer = timer->Post2Really([](int) { SmallPaymentCtl::S().OnPassDayEvent(); }, kDayCheckSeconds, -1);
    }
    // The order matters: the task info is looked up by the tier id chosen just before.
    UpdateNextShowItemId();
    UpdateCurItemTaskInfo();
}

// The event's arguments are ignored and the flag is worked out afresh, so this also replaces a
// value set through SetIsActive. With no gameplay object the ladder is inactive.
void SmallPaymentCtl::OnIsControlChanged(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameplayMgr* gameplay = GameplayMgr::S();
    m_IsActive = gameplay != nullptr && !gameplay->IsOrganic();
}

// --- sign days

void SmallPaymentCtl::OnPassDayEvent() {
    // Only the dates are compared, not the hours: a sign at 23:59 is followed by a new day at the
    // next pass after midnight. Once AddSignDay has stored the current time, later passes on the
    // same day find equal dates and do nothing. After a gap from Monday to Friday the count rises
    // by one, not four.
    const Engine::DateTime today = Engine::WallClock::Today();
    const Engine::DateTime lastDay = m_LastSignDate.Date();
    // A clock set back leaves the last sign date where it was: moving it back would count the
    // same days again once the clock is right.
    if (lastDay < today) {
        AddSignDay();  // missed days count as one
    }
}

// The new count and date are saved before the mission is sent. If the game closes while the
// service is still unready or silent, the next start finds the day already signed and does not add
// it again.
void SmallPaymentCtl::AddSignDay() {
    ++m_CurSignDay;
    m_LastSignDate = Engine::WallClock::Now();
    SaveDate();
    DoSignMission();
}

void SmallPaymentCtl::SaveDate() {
    Engine::Preferences::SetString(kLastSignDateKey, m_LastSignDate.ToString());
    Engine::Preferences::SetInt(kSignDayKey, m_CurSignDay);
}

void SmallPaymentCtl::DoSignMission() {
    if (!RichOXMgr::S().ready()) {
        Halvern::Timer* timer = Halvern::Timer::S();
        // While the service is not ready, the call retries itself every second. A non-zero id
        // means a retry is already waiting, so a second call, such as one for another new day,
        // does not start a parallel chain.
        if (timer && m_MissionTimer == 0) {
            m_MissionTimer = timer->Post2Really(
                [](int) {
                    SmallPaymentCtl& ladder = SmallPaymentCtl::S();
                    // Cleared before the retry, since DoSignMission posts the next one only when
                    // the id is 0.
                    ladder.m_MissionTimer = 0;
                    ladder.DoSignMission();
                },
                1.f);
        }
        return;
    }
    RichOXMgr::S().DoMission(kSignMissionId, [](const RichOXCallback<MissionResult>::Respond& r) {
        // The answer's own asset list already counts this day; the manager stores it only after us.
        int count = RichOXMgr::S().GetSignCount();
        if (r.success) {
            for (const AssetStock& stock : r.result.AssetList) {
                if (stock.AssetName == "sign") count = static_cast<int>(stock.AssetAmount);
            }
        }
        SmallPaymentCtl::S().m_CurSignDay = count;
    });
}

// --- tiers

bool SmallPaymentCtl::IsTierPaid(int id) { return Engine::Preferences::GetString(StarKey(id)) == "true"; }

// Takes the first unpaid tier in the table's row order: with rows 1, 2, 3 and only "star1" set,
// the result is 2. The value -2 stays when every row is paid, and also when the table has no rows.
void SmallPaymentCtl::UpdateNextShowItemId() {
    m_CurShowItemId = -2;
    for (const int id : TDCashoutTable::GetAllRowIdList()) {
        if (!IsTierPaid(id)) {
            m_CurShowItemId = id;
            return;
        }
    }
}

void SmallPaymentCtl::UpdateCurItemTaskInfo() {
    if (m_CurShowItemId == -2) return;
    // Starting from a fresh entity drops the previous tier's goal, leaving the kind at none until
    // SetCurShowTask picks one.
    m_CurItemTaskInfo = SmallPaymentTaskEntity{};
    m_CurItemTaskInfo.allNum = TDCashoutTable::GetTaskAllNumById(m_CurShowItemId);
}

void SmallPaymentCtl::SetCurShowTask(SmallCashoutTaskKind kind) {
    m_CurItemTaskInfo.goalKind = static_cast<int>(kind);
    m_CurItemTaskInfo.goalNum = TDCashoutTable::GetTaskGoalNumByIdAndKind(m_CurShowItemId, kind);
}

float SmallPaymentCtl::MeasureOf(SmallCashoutTaskKind kind) const {
    // Level and money read as 0 while there is no player data, so goals above 0 count as unmet
    // then; sign days come from this class and need no player data.
    const GameData* data = PlayerInfoMgr::data();
    switch (kind) {
        case SmallCashoutTaskKind::sign: return static_cast<float>(m_CurSignDay);
        case SmallCashoutTaskKind::star: return data ? static_cast<float>(data->playerData.lv) : 0.f;
        case SmallCashoutTaskKind::cash: return data ? static_cast<float>(data->currencyData.money) : 0.f;
        case SmallCashoutTaskKind::none: return 0.f;
    }
    return 0.f;
}

// A goal is met when the measure reaches it exactly. With 7 sign days against a goal of 7 and
// level 9 against a goal of 10, the result is 1. An id without a row gives 0.
int SmallPaymentCtl::GetTaskCompleteNumById(int id) const {
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(id);
    if (!row) return 0;
    int met = 0;
    for (const auto& [kind, goal] : row->smallCashoutTaskAndValueDict()) {
        if (MeasureOf(kind) >= goal) ++met;
    }
    return met;
}

SmallCashoutTaskKind SmallPaymentCtl::GetTaskFirstUnCompleteKindById(int id) const {
    if (m_CurShowItemId == -2) return SmallCashoutTaskKind::none;
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(id);
    if (!row) return SmallCashoutTaskKind::none;
    // The first unmet goal in the dictionary's own order wins, by the exact opposite of the test
    // in GetTaskCompleteNumById. A result of none can also mean that the id has no row.
    for (const auto& [kind, goal] : row->smallCashoutTaskAndValueDict()) {
        if (MeasureOf(kind) < goal) return kind;
    }
    return SmallCashoutTaskKind::none;
}

std::string SmallPaymentCtl::TierLabel(int id) {
    // The range check keeps the index inside the labels: id 1 reads index 0 and gives "300", id 7
    // reads index 6 and gives "200k". Id 8 falls through to its row's cash amount, or to the text
    // "8" when there is no such row.
    if (id >= 1 && id <= static_cast<int>(kTierLabels.size())) return kTierLabels[static_cast<std::size_t>(id - 1)];
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(id);
    return row ? Engine::Format("{0}", row->GetCashNum()) : std::to_string(id);
}

void SmallPaymentCtl::OnWithDrawTaskSuccess(int /*key*/, const Halvern::EventParam& args) {
    const std::string withdrawId = args.empty() ? std::string() : args[0].ToString();
    const int id = TDCashoutTable::GetCashItemIdByWithDrawId(withdrawId);
    if (id < 0) {
        Halvern::Log::e("small cash-out: withdrawal {0} pays no tier of the table; ignored", withdrawId);
        return;
    }
    const std::string key = StarKey(id);
    RichOXStandin::S().SavePrivacyData(key, "true", std::make_shared<PrivacySaveAnswer>(key));
    // Written without waiting for the service's answer, so the tier counts as paid on this device
    // even if the remote save fails.
    Engine::Preferences::SetString(key, "true");
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        // A second success within 0.3 s replaces the waiting refresh, so the button gets one
        // update after the last of them. The refresh picks the tier before sending the event, so
        // listeners already read the new id.
        if (m_ShowTimer != 0) timer->Cancel(m_ShowTimer);
        m_ShowTimer = timer->Post2Really(
            [](int) {
                SmallPaymentCtl& ladder = SmallPaymentCtl::S();
                ladder.m_ShowTimer = 0;
                ladder.UpdateNextShowItemId();
                Halvern::EventSystem::S().Send(EventID::UpdateSmallCashBtnWalletShow);
            },
            0.3f);
    }
    RichOXMgr::S().ReportAppEvent("withdraw_success_", TierLabel(id));
}

// --- the Brazilian wallet

std::string SmallPaymentCtl::WalletActivityClass() { return Engine::Application::GetIdentifier() + ".BRWalletAuthActivity"; }

std::shared_ptr<Engine::NativeObject> SmallPaymentCtl::ActivityObject() {
    // A null result is not kept for good: the next call asks the platform again. Once found, the
    // same object is returned until ResetForTest drops it.
    if (!m_ActivityObject) m_ActivityObject = Engine::NativeBridge::CurrentActivity();
    return m_ActivityObject;
}

void SmallPaymentCtl::RigistBrazilianWalletCallBack() {
    // The callback is passed as its proxy base type.
    Engine::NativeClass(WalletActivityClass()).CallStatic("setWalletBindCallback",
                                                          std::shared_ptr<Engine::NativeProxy>(std::make_shared<WalletBindCallback>()));
}

void SmallPaymentCtl::OpenBrWalletUrl(int num) {
    Engine::NativeClass(WalletActivityClass()).CallStatic("start", ActivityObject(), num);
}

// --- tests

void SmallPaymentCtl::ResetForTest() {
    // Listeners and timers exist only after Init, so they are removed only then. The saved
    // preferences are left alone: a later Init reads the old sign days and paid tiers unless the
    // test clears them itself.
    if (m_IsInit) {
        Halvern::EventSystem::S().UnRegister(EventID::OnIsControlChanged,
                                             Halvern::OnEvent(this, &SmallPaymentCtl::OnIsControlChanged));
        Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnWithDrawTaskSuccess,
                                             Halvern::OnEvent(this, &SmallPaymentCtl::OnWithDrawTaskSuccess));
        if (Halvern::Timer* timer = Halvern::Timer::S()) {
            for (const int id : {m_DayTimer, m_MissionTimer, m_ShowTimer}) {
                // An id of 0 means that no timer is waiting.
                if (id != 0) timer->Cancel(id);
            }
        }
    }
    m_IsInit = m_IsActive = m_IsBrazilianWalletBound = false;
    m_LastSignDateString.clear();
    m_LastSignDate = Engine::DateTime();
    m_CurSignDay = 0;
    m_CurShowItemId = -1;
    m_CurItemTaskInfo = SmallPaymentTaskEntity{};
    m_ActivityObject.reset();
    m_DayTimer = m_MissionTimer = m_ShowTimer = 0;
}

}  // namespace Fenmark::Game
