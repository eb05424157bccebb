/*
 * Runs one homeland building through unlocking, producing, upgrading and harvesting. Production is
 * a banked amount plus a bank time, so the ready amount is worked out from the clock instead of
 * counted up, and time spent with the game closed counts too. A table row has to be bound before
 * speeds, storage or upgrades give anything but 0; UpdateInfo then carries the level into a
 * wallet's capacity or into the building's own speed and buffer. Harvests and finished upgrades
 * bank first and only then change counts, level or state.
 */
#include "game/save/HomelandData.h"

#include "engine/base/DateTime.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Define.h"
#include "game/core/GameEnums.h"
#include "game/core/GameExtensions.h"
#include "game/save/CurrencyData.h"
#include "game/save/GameData.h"
#include "game/save/HomelandMath.h"
#include "game/save/MaterialData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/save/SaveTime.h"
#include "game/tables/TDHomelandConfigTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Fenmark::Game {

// The row pointer and the listener are not in the table, so a loaded record is inert until
// BindConf supplies both.
const Halvern::JsonFieldTable<HomelandData>& HomelandData::JsonFields() {
    static const Halvern::JsonFieldTable<HomelandData> table{
        HALVERN_JSON_FIELD(HomelandData, id),
        HALVERN_JSON_FIELD(HomelandData, type),
        HALVERN_JSON_FIELD(HomelandData, level),
        HALVERN_JSON_FIELD(HomelandData, produceSpeed),
        HALVERN_JSON_FIELD(HomelandData, produceStroge),
        HALVERN_JSON_FIELD(HomelandData, canUpgrand),
        HALVERN_JSON_FIELD(HomelandData, state),
        HALVERN_JSON_FIELD(HomelandData, upgradeOverSaveTime),
        HALVERN_JSON_FIELD(HomelandData, isAdQuicken),
        HALVERN_JSON_FIELD(HomelandData, produceCount),
        HALVERN_JSON_FIELD(HomelandData, produceCountTmp),
        HALVERN_JSON_FIELD(HomelandData, realProduceSaveTime),
        HALVERN_JSON_FIELD(HomelandData, quickenTimeSecond),
        HALVERN_JSON_FIELD(HomelandData, timeCount),
    };
    return table;
}

namespace {

// Compared with the row's product in GetProduce to pick the collect task; other products report to
// no task.
constexpr int kCoinItem = 103;
constexpr int kOreItem = 108;

// The building numbers that level-up task triggers carry, in key order (number = position + 1).
constexpr std::array<std::string_view, 7> kBuildingNumbers = {
    Define::HomelandType::MAIN_BUILD,      Define::HomelandType::ORE_POOL,      Define::HomelandType::ORE_STOREHOUSE,
    Define::HomelandType::COIN_POOL,       Define::HomelandType::COIN_STOREHOUSE, Define::HomelandType::BERYL_FACTORY,
    Define::HomelandType::CRYSTAL_FACTORY};

// Gives 0 for a key outside the list. ORE_POOL sits at position 1 and so yields 2; reordering the
// list would change the numbers that tasks match against.
int BuildingNumber(std::string_view type) {
    const auto it = std::find(kBuildingNumbers.begin(), kBuildingNumbers.end(), type);
    return it == kBuildingNumbers.end() ? 0 : static_cast<int>(it - kBuildingNumbers.begin()) + 1;
}

// Without an analytics hook the event is simply dropped, so callers need no check of their own.
void SendAnalytics(const char* name, int id) {
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent(name, std::to_string(id));
    }
}

}  // namespace

HomelandData::HomelandData(const HomelandData& other) : Halvern::DataDirtyHandler(other) { CopySaved(other); }

// Only the saved fields change hands: the target keeps the row and listener it already had.
HomelandData& HomelandData::operator=(const HomelandData& other) {
    if (this == &other) return *this;
    Halvern::DataDirtyHandler::operator=(other);
    CopySaved(other);
    return *this;
}

// Must stay noexcept: a growing std::vector copies elements whose move may throw, and a copy loses
// its row and listener. The handler points back at its record, so it is re-aimed at the new
// address; otherwise events would reach the old one.
HomelandData::HomelandData(HomelandData&& other) noexcept
    : Halvern::DataDirtyHandler(other), m_Conf(other.m_Conf), m_handler(std::move(other.m_handler)) {
    CopySaved(other);
    if (m_handler) m_handler->SetRecorder(this);
}

HomelandData& HomelandData::operator=(HomelandData&& other) noexcept {
    if (this == &other) return *this;
    Halvern::DataDirtyHandler::operator=(other);
    CopySaved(other);
    m_Conf = other.m_Conf;
    // Replacing the handler destroys the one held before, and its destructor takes it off the
    // event bus.
    m_handler = std::move(other.m_handler);
    if (m_handler) m_handler->SetRecorder(this);
    return *this;
}

// Lists the same fields as JsonFields. A new saved field has to be added here as well, or it falls
// back to its default whenever a record is copied or moved, for example when the building list
// grows.
void HomelandData::CopySaved(const HomelandData& other) {
    id = other.id;
    type = other.type;
    level = other.level;
    produceSpeed = other.produceSpeed;
    produceStroge = other.produceStroge;
    canUpgrand = other.canUpgrand;
    state = other.state;
    upgradeOverSaveTime = other.upgradeOverSaveTime;
    isAdQuicken = other.isAdQuicken;
    produceCount = other.produceCount;
    produceCountTmp = other.produceCountTmp;
    realProduceSaveTime = other.realProduceSaveTime;
    quickenTimeSecond = other.quickenTimeSecond;
    timeCount = other.timeCount;
}

void HomelandData::Init(int _id, const std::string& _type) {
    id = _id;
    type = _type;
    level = 0;
    SetDataDirty();
}

// Binding again swaps the row but keeps the existing handler, so the events are not registered
// twice. With a null row no handler is made, and a building that never had a row hears no events.
void HomelandData::BindConf(const TDHomelandConfig* conf) {
    m_Conf = conf;
    if (m_Conf != nullptr && !m_handler) {
        m_handler = std::make_unique<HomelandHandler>();
        m_handler->RegisterHandler(this);
    }
    SetDataDirty();
}

bool HomelandData::IsStorehouse() const {
    return type == Define::HomelandType::ORE_STOREHOUSE || type == Define::HomelandType::COIN_STOREHOUSE;
}

// Has to run after a change of level, because the stored speed, the buffer and the wallet
// capacities do not follow the level by themselves. Level 0 needs no row and forces the locked
// state.
void HomelandData::UpdateInfo(CurrencyData& currency, MaterialData& material) {
    SetDataDirty();
    if (level == 0) {
        state = kStateLocked;
        return;
    }
    CHECK_OR_WARN_RETURN_VOID(m_Conf != nullptr, "HomelandData: building {0} has no row; its level is not applied", id);
    if (type == Define::HomelandType::ORE_STOREHOUSE) {
        material.SetMaxOre(m_Conf->GetStorage(level));
    } else if (type == Define::HomelandType::COIN_STOREHOUSE) {
        currency.SetMaxCoin(m_Conf->GetStorage(level));
    } else {
        produceStroge = m_Conf->GetProduceStorge(level);
        produceSpeed = m_Conf->GetProduceSpeed(level);
    }
}

// Lets a caller look ahead: at level 0, addLv 0 gives 0, while addLv 1 gives the level 1 value
// from the row.
int HomelandData::GetStorage(int addLv) const {
    const int at = SaveCounter::Add(level, addLv);
    if (m_Conf == nullptr || at < 1) return 0;  // a locked building stores nothing
    return IsStorehouse() ? m_Conf->GetStorage(at) : m_Conf->GetProduceStorge(at);
}

int HomelandData::GetProduceSpeed(int addLv) const {
    const int at = SaveCounter::Add(level, addLv);
    return m_Conf != nullptr && at >= 1 ? m_Conf->GetProduceSpeed(at) : 0;
}

// The row is asked with the current level, not the one being built.
int HomelandData::GetUpgradeTime() const { return m_Conf ? m_Conf->GetNextLevelNeedTime(level) : 0; }

int HomelandData::GetUpgradeCount() const { return m_Conf ? m_Conf->GetNextLevelNeedCount(level) : 0; }

void HomelandData::SetState(int _state) {
    state = _state;
    SetDataDirty();
}

void HomelandData::UseQuickenByAd() {
    isAdQuicken = true;
    SetDataDirty();
}

void HomelandData::SetRealProduceTime() {
    realProduceSaveTime = SaveTime::NowText();
    SetDataDirty();
}

// --- levels

void HomelandData::Unlock() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr || m_Conf == nullptr || state != kStateLocked) return;
    // The progress must be strictly above the row's level: with a row level of 5, progress 5 stays
    // locked and 6 opens.
    if (data->currentLevel <= m_Conf->level()) return;
    // Comes first because AddLevel fills produceStroge through UpdateInfo, and the full pond below
    // is copied from it.
    AddLevel(1);
    SetRealProduceTime();
    if (type == Define::HomelandType::ORE_POOL) {
        // The pond comes with a full buffer, ready for the guide's first harvest.
        produceCount = produceStroge;
        SaveEvents::Send(EventID::OnOreReady);
    }
    SetDataDirty();
    SaveEvents::Send(EventID::OnRefreshBuilding, {Engine::Value(type)});
    SendAnalytics("homeland_unlock", m_Conf->iD());
}

void HomelandData::AddLevel(int count) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr || m_Conf == nullptr) return;
    // With a highest level of 10, 9 + 1 reaches 10 and is announced, while 10 + 1 is cut back to
    // 10 in silence.
    level = SaveCounter::Add(level, count);
    if (level > m_Conf->maxLv()) {
        level = m_Conf->maxLv();
    } else {
        SaveEvents::Send(EventID::OnTaskTrigger,
                         {Engine::Value(Enum_TaskType::CheckUpgradeBuilding), Engine::Value(count),
                          Engine::Value(Enum_TaskSubType::Specific), Engine::Value(BuildingNumber(type))});
        SendAnalytics("homeland_upgrade", m_Conf->iD());
    }
    state = kStateNormal;
    SetDataDirty();
    // The cap for the other buildings follows the main building here, so a level set by another
    // route would leave maxBuildingLv behind.
    if (type == Define::HomelandType::MAIN_BUILD) data->homelandDatas.SetMaxLv(level);
    UpdateInfo(data->currencyData, data->materialData);
}

// --- upgrade

void HomelandData::StartBuild() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr || m_Conf == nullptr) return;
    (void)data->UseProp(m_Conf->updateType(), GetUpgradeCount(), true);
    state = kStateUpgrading;
    upgradeOverSaveTime = SaveTime::TextAfterSeconds(GetUpgradeTime());
    // Quickening belongs to a single upgrade: 300 seconds left over from the last one would end
    // this one 300 seconds early.
    isAdQuicken = false;
    quickenTimeSecond = 0;
    SetDataDirty();
}

// The planned end is never moved by quickening; the seconds are taken off here. An end 600 seconds
// away with 200 quickened gives 400. An upgrade one second overdue also gives -1, so test for 0 or
// less rather than for -1.
int HomelandData::GetLastBuildTime() {
    if (upgradeOverSaveTime.empty()) return -1;
    Engine::DateTime end;
    if (!Engine::DateTime::TryParse(upgradeOverSaveTime, end)) {
        Halvern::Log::w("HomelandData: building {0}'s upgrade end \"{1}\" does not read; it counts as now", id,
                        upgradeOverSaveTime);
        upgradeOverSaveTime = SaveTime::NowText();
        SetDataDirty();
    }
    return GameExtensions::GetSecondsPass(upgradeOverSaveTime, SaveTime::NowText()) - quickenTimeSecond;
}

// Only records the seconds; the upgrade still has to be completed through ChenckBuildOver.
void HomelandData::QuickenBuild(int seconds) {
    quickenTimeSecond = SaveCounter::Add(quickenTimeSecond, seconds);
    SetDataDirty();
}

// Banking must come before AddLevel, since the accrual uses the speed of the current level. For
// two hours at 60 an hour the bank gains 120; after a step up to 120 an hour the same span would
// count as 240. Banking also moves the bank time to now, so the new speed applies from here on.
bool HomelandData::ChenckBuildOver(bool quick) {
    if (GetLastBuildTime() > 0 && !quick) return false;
    isAdQuicken = false;
    upgradeOverSaveTime.clear();
    if (GameData* data = PlayerInfoMgr::data()) data->homelandDatas.DelBuildList(type);
    (void)CheckRealProduce(true);
    AddLevel(1);
    state = kStateNormal;
    SetDataDirty();
    return true;
}

// --- production

int HomelandData::SecondsSince(std::string& moment) {
    Engine::DateTime then;
    if (!Engine::DateTime::TryParse(moment, then)) {
        Halvern::Log::w("HomelandData: building {0}'s saved moment \"{1}\" does not read; it counts as now", id,
                        moment);
        moment = SaveTime::NowText();
        SetDataDirty();
        return 0;
    }
    // A clock set back gives no time rather than taking production back.
    return std::max(0, GameExtensions::GetSecondsPass(SaveTime::NowText(), moment));
}

// The speed comes from the row at the current level, so without a row nothing accrues. Not const,
// because an unreadable bank time is replaced on the way.
int HomelandData::AccruedSinceBank() { return HomelandMath::Accrual(GetProduceSpeed(0), SecondsSince(realProduceSaveTime)); }

// With 40 banked, 25 accrued, 70 already shown and a buffer of 60, the larger of 65 and 70 is
// taken and cut to 60. Moving the bank time along with the count keeps the same span from being
// added a second time.
bool HomelandData::CheckRealProduce(bool isUpdate) {
    // What was shown ready stays ready, even when the clock was set back since.
    produceCount = std::max(SaveCounter::Add(produceCount, AccruedSinceBank()), produceCountTmp);
    if (produceCount >= produceStroge) produceCount = produceStroge;
    produceCountTmp = produceCount;
    if (isUpdate) SetRealProduceTime();
    SetDataDirty();
    return true;
}

// Starts again from the bank on each call, so repeated steps do not pile up: 10 banked with 5 and
// then 6 accrued shows 15 and then 16. The buffer is not applied here but in ProduceStep or at
// banking.
void HomelandData::SetTmpRroduce() {
    produceCountTmp = std::max(produceCountTmp, SaveCounter::Add(produceCount, AccruedSinceBank()));
    SetDataDirty();
}

void HomelandData::ProduceStep(bool offline) {
    if (state == kStateLocked || IsStorehouse() || state == kStateFull || m_Conf == nullptr) return;
    if (offline && realProduceSaveTime.empty()) return;
    SetTmpRroduce();
    // An upgrading building keeps its state even with a full buffer. Switching it to kStateFull
    // would hide the upgrade from HomelandHandler::OnStartBuild, which completes only buildings in
    // kStateUpgrading.
    if (produceCountTmp < produceStroge || state == kStateUpgrading) return;
    produceCountTmp = produceStroge;
    state = kStateFull;
    SetDataDirty();
}

void HomelandData::ProduceSourceOnline() { ProduceStep(false); }

void HomelandData::ProduceSourceOffline() { ProduceStep(true); }

// On false both outputs are left untouched, so callers set them beforehand or test the result
// first.
bool HomelandData::ReadWallet(int& count, int& cap) const {
    const GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return false;
    if (type == Define::HomelandType::MAIN_BUILD || type == Define::HomelandType::COIN_POOL) {
        count = data->currencyData.coin;
        cap = data->currencyData.maxCoin;
        return true;
    }
    if (type == Define::HomelandType::ORE_POOL) {
        count = data->materialData.oreNum;
        cap = data->materialData.maxOreNum;
        return true;
    }
    return false;
}

// An exact fit passes: 10 ready with 90 of 100 held is true, 11 ready is false. CheckedLimit is
// true in both cases, as it ignores the ready amount.
bool HomelandData::CheckedLikeLimit() const {
    int count = 0;
    int cap = 0;
    return !ReadWallet(count, cap) || SaveCounter::Add(produceCountTmp, count) <= cap;
}

bool HomelandData::CheckedLimit() const {
    int count = 0;
    int cap = 0;
    return !ReadWallet(count, cap) || count < cap;
}

bool HomelandData::GetProduce() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr || m_Conf == nullptr) return false;
    if (state == kStateLocked || state == kStateUpgrading || IsStorehouse()) return false;
    (void)CheckRealProduce(true);
    const int item = m_Conf->produce();
    if (item == kOreItem || item == kCoinItem) {
        int count = 0;
        int cap = 0;
        // With 30 banked and 90 of 100 held, the task is told 10, while AddProp below is still
        // handed all 30.
        int reported = produceCount;
        // Only what fits under the cap counts for tasks (never less than nothing).
        if (!CheckedLikeLimit() && ReadWallet(count, cap)) reported = std::max(0, cap - count);
        SaveEvents::SendTaskTrigger(item == kOreItem ? Enum_TaskType::CheckCollectOre : Enum_TaskType::CheckCollectCoin,
                                    reported);
    }
    (void)data->AddProp(item, produceCount, true);
    produceCount = 0;
    // Has to be cleared together with the bank: CheckRealProduce takes the larger of the two and
    // would bring the harvested amount back.
    produceCountTmp = 0;
    state = kStateNormal;
    SetDataDirty();
    // Sent after the reset, so this building is back in kStateNormal and its own listener can take
    // a step from the new bank time.
    SaveEvents::Send(EventID::OnProduceSourceOnline);
    SaveEvents::Send(EventID::OnCheckCanUpgrade);
    return true;
}

}  // namespace Fenmark::Game
