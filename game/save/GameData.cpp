/*
 * Turns a loaded save into a playable record and carries out the later changes to it. Loading
 * binds the sub-records to the shared dirty flag, sets them up in guarded steps, applies a daily
 * reset that is due and then starts the tasks. Later operations change fields or sub-records and
 * mark the record dirty; writing the file happens elsewhere. Item ids take one path: the table row
 * gives a kind, and the kind picks the sub-record that adds, spends or counts. Sign-in turns and
 * the spin and summon waits advance when asked about, not by a timer, so a call that reads like a
 * getter may change the record.
 */
#include "game/save/GameData.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/FloatMessage.h"
#include "game/core/Define.h"
#include "game/core/GameExtensions.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/PlayerLevelUpMgr.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/save/SaveTime.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace Fenmark::Game {
namespace {

// Handed out by reference so that ShowMessage and SetMessageSinkForTest work on the same object.
// The sink starts empty, which leaves messages on the normal panel.
GameData::MessageSink& MessageSinkForTest() {
    static GameData::MessageSink sink;
    return sink;
}

// One step of the load or of the daily reset: a step that throws is logged and the others
// still run, so a loaded record is never given up for a fresh one.
template <class F>
void RunStep(std::string_view what, F&& step) {
    // Nothing is rolled back: whatever a step changed before it threw stays changed. Steps may
    // nest, as in ResetDailyParams, where an inner failure is caught there and the rest of the
    // reset goes on.
    try {
        step();
    } catch (const std::exception& e) {
        Halvern::Log::e(e, Engine::Format("GameData: {0} failed; the record is kept", what));
    } catch (...) {
        // Takes what does not derive from std::exception; there is no message text to log, only
        // the step's name.
        Halvern::Log::e("GameData: {0} failed with an unknown error; the record is kept", what);
    }
}

// Where an item goes: its row's kind and, for currencies and materials, which one.
struct ItemRoute {
    // The currency and material values mean something only when kind is Currency or Material; for
    // the other kinds they stay zero-initialised and must not be read.
    Enum_RewardType kind = Enum_RewardType::Prop;
    Enum_CurrencyType currency{};
    Enum_MaterialType material{};
};

// Turns the row's SubType text into an enumerator of E, the currency or material enum depending on
// the caller.
template <class E>
bool ReadItemKind(const TDPropConfig& row, E& kind) {
    // A successful parse is not enough: the value must also have a name in the enum, so a value
    // without an enumerator is refused here and cannot reach a sub-record.
    if (Engine::EnumParse(row.subType(), kind) && !Engine::EnumNames<E>().FindName(static_cast<std::int64_t>(kind)).empty()) {
        return true;
    }
    Halvern::Log::e("GameData: item {0} names \"{1}\", no {2}", row.id(), row.subType(), Engine::EnumTypeName<E>());
    return false;
}

// False (error) for a currency or material whose SubType names none.
bool ReadRoute(const TDPropConfig& row, ItemRoute& route) {
    // The kind is filled in before the sub-type is read, so a route is half set when the result is
    // false. Callers give up on false and do not switch on it.
    route.kind = row.GetPropType();
    if (route.kind == Enum_RewardType::Currency) return ReadItemKind(row, route.currency);
    if (route.kind == Enum_RewardType::Material) return ReadItemKind(row, route.material);
    return true;
}

// Reads a wait; a text that is not a moment counts as none and is cleared.
bool ReadWait(GameData& data, std::string& waitEnd, int& secondsLeft) {
    // True says only that a moment was read, not that it lies ahead: a wait that is over also
    // gives true, with 0 or fewer seconds, and the caller ends it. For an empty text secondsLeft
    // is not touched, so callers start it at 0.
    if (waitEnd.empty()) return false;
    if (SaveTime::TryGetSecondsLeft(waitEnd, secondsLeft)) return true;
    // With the bad text gone, later calls stop at the empty test above, and the dirty mark carries
    // the repair into the save.
    waitEnd.clear();
    data.SetDataDirty();
    return false;
}

}  // namespace

// Built on the first call and shared from then on. The same table is used for Attach, so a new
// sub-record has to be listed here to be bound along with the others. The level map and its built
// flag are left out because they are derived from lstLevelData.
const Halvern::JsonFieldTable<GameData>& GameData::JsonFields() {
    static const Halvern::JsonFieldTable<GameData> table{
        HALVERN_JSON_FIELD(GameData, lastPlayTimeString),
        HALVERN_JSON_FIELD(GameData, stampWheelActiveStr),
        HALVERN_JSON_FIELD(GameData, vibrateFlag),
        HALVERN_JSON_FIELD(GameData, redpackGetCounter),
        HALVERN_JSON_FIELD(GameData, currentLevel),
        HALVERN_JSON_FIELD(GameData, reStartIndex),
        HALVERN_JSON_FIELD(GameData, lstLevelData),
        HALVERN_JSON_FIELD(GameData, currentStarCount),
        HALVERN_JSON_FIELD(GameData, currentStarBoxID),
        HALVERN_JSON_FIELD(GameData, firstSignDay),
        HALVERN_JSON_FIELD(GameData, isSignIn),
        HALVERN_JSON_FIELD(GameData, signInTurn),
        HALVERN_JSON_FIELD(GameData, signInDay),
        HALVERN_JSON_FIELD(GameData, signInTimesTurn),
        HALVERN_JSON_FIELD(GameData, signInTimes),
        HALVERN_JSON_FIELD(GameData, lstSignDay),
        HALVERN_JSON_FIELD(GameData, turntableTimes),
        HALVERN_JSON_FIELD(GameData, turntableMaxTimes),
        HALVERN_JSON_FIELD(GameData, turntableCount),
        HALVERN_JSON_FIELD(GameData, turntableRecoverTime),
        HALVERN_JSON_FIELD(GameData, lstTurntableReward),
        HALVERN_JSON_FIELD(GameData, stoneFrinedCount),
        HALVERN_JSON_FIELD(GameData, stoneGrandCount),
        HALVERN_JSON_FIELD(GameData, stoneAdRecoverTime),
        HALVERN_JSON_FIELD(GameData, stoneFreeCount),
        HALVERN_JSON_FIELD(GameData, stoneFreeRecoverTime),
        HALVERN_JSON_FIELD(GameData, stoneNormalCount),
        HALVERN_JSON_FIELD(GameData, stoneSeniorCount),
        HALVERN_JSON_FIELD(GameData, stoneSeniorFourStarCount),
        HALVERN_JSON_FIELD(GameData, isFirstPlay),
        HALVERN_JSON_FIELD(GameData, friendsDatas),
        HALVERN_JSON_FIELD(GameData, propSaveDatas),
        HALVERN_JSON_FIELD(GameData, staminaData),
        HALVERN_JSON_FIELD(GameData, currencyData),
        HALVERN_JSON_FIELD(GameData, materialData),
        HALVERN_JSON_FIELD(GameData, playerData),
        HALVERN_JSON_FIELD(GameData, taskDatas),
        HALVERN_JSON_FIELD(GameData, achieveStageDatas),
        HALVERN_JSON_FIELD(GameData, achieveDatas),
        HALVERN_JSON_FIELD(GameData, dungeonDatas),
        HALVERN_JSON_FIELD(GameData, homelandDatas),
        HALVERN_JSON_FIELD(GameData, pvpSaveData),
        HALVERN_JSON_FIELD(GameData, lastDailyResetDay),
        HALVERN_JSON_FIELD(GameData, lstGrantedPurchases),
    };
    return table;
}

// The first binding takes the recorder from PlayerInfoMgr; the later ones ask the record itself
// through GetDirtyRecorder().
GameData::GameData() { JsonFields().Attach(*this, PlayerInfoMgr::dataDirtyRecorder()); }

// --- life of the record

void GameData::InitWithEmptyData() {
    // Replaces the sub-records with newly built ones. The plain counters and texts of a new record
    // come from the member initialisers instead.
    Halvern::Log::w("InitWithEmptyData");
    friendsDatas = FriendsSaveDatas();
    friendsDatas.InitWithEmptyData();
    staminaData = StaminaData();
    currencyData = CurrencyData();
    materialData = MaterialData();
    playerData = PlayerSaveData();
    taskDatas = DailyTaskDatas();
    achieveStageDatas = AchievementStageDatas();
    achieveDatas = AchievementDatas();
    dungeonDatas = DungeonDatas();
    propSaveDatas = PropSaveDatas();
    homelandDatas = HomelandDatas();
    pvpSaveData = PvpSaveData();
    // Binding is repeated after the last assignment and before the task draw, so that what
    // ResetTask changes is reported through this record's flag.
    JsonFields().Attach(*this, GetDirtyRecorder());
    taskDatas.ResetTask(currentLevel);
}

// The order of the steps matters. Currencies and materials come before the homeland, which is
// given both; the daily reset comes after the set-up of the sub-records it touches; the tasks
// start after the reset, which may have redrawn them.
void GameData::OnDataLoadFinish() {
    // Sub-records a damaged or older file lacked are default ones here; each is bound to
    // this record's dirty flag before it is set up.
    JsonFields().Attach(*this, GetDirtyRecorder());
    RunStep("the hero record's set-up", [&] { friendsDatas.OnDataLoadFinish(); });
    RunStep("the currency record's set-up", [&] { currencyData.Init(); });
    RunStep("the material record's set-up", [&] { materialData.Init(); });
    RunStep("the item record's set-up", [&] { propSaveDatas.InitDatas(); });
    RunStep("the player record's set-up", [&] { playerData.Init(); });
    // An empty or unreadable first day becomes today, which makes today day 1 of the turn. Without
    // it the day numbers would have nothing to count from.
    RunStep("the sign-in day", [&] {
        Engine::DateTime day;
        if (SaveTime::TryReadDay(firstSignDay, day)) return;
        firstSignDay = SaveTime::TodayText();
        SetDataDirty();
    });
    // Draws only when the save holds no tasks, so progress on loaded tasks survives a restart on
    // the same day.
    RunStep("the daily tasks' draw", [&] {
        if (taskDatas.lstTasks.empty()) taskDatas.ResetTask(currentLevel);
    });
    // GetTurntableTimesReward refuses indexes beyond the list, so an empty or short list would
    // block milestones. Refilling sets all three to not taken; a list of three or more is left as
    // loaded.
    RunStep("the turntable milestones", [&] {
        if (lstTurntableReward.size() < static_cast<std::size_t>(kTurntableRewardCount)) {
            lstTurntableReward.assign(kTurntableRewardCount, false);
        }
    });
    RunStep("the achievements' set-up", [&] {
        achieveDatas.InitDatas();
        achieveDatas.StartAchievs();
    });
    // The stage panels read the stage record whenever they open: it is always set up.
    RunStep("the achievement stages' set-up", [&] {
        achieveStageDatas.InitDatas();
        achieveStageDatas.StartAchievs();
    });
    RunStep("the dungeons' set-up", [&] { dungeonDatas.InitDatas(); });
    RunStep("the homeland's set-up", [&] { homelandDatas.InitDatas(currencyData, materialData); });
    RunStep("the player-versus-player record's set-up", [&] { pvpSaveData.InitWithEmptyData(); });
    RunStep("the daily reset", [&] { ResetDailyParams(); });
    // Placed behind the daily reset so that the refresh and the start work on the list the day
    // ends up with, not on the one just replaced.
    RunStep("the daily tasks' start", [&] {
        taskDatas.RefreshDataMap();
        taskDatas.StartTasks();
    });
    RunStep("the grant of the first hero", [&] { friendsDatas.AddNewFriend(1); });
    // Marked without condition, because steps such as the milestone refill change fields without
    // marking the record themselves.
    SetDataDirty();
}

// The preferences are consulted only when the record's own day is empty; a day that is present but
// unreadable does not fall back to them and gives kNoStoredDay.
int GameData::DaysSinceLastReset() {
    std::string dayText = lastDailyResetDay;
    // Saves from before the reset's day moved into the record kept it in the preferences.
    if (dayText.empty()) dayText = Engine::Preferences::GetString(Define::SIGN_DAY_KEY, "");
    Engine::DateTime day;
    if (!SaveTime::TryReadDay(dayText, day)) return Halvern::CustomExtensions::kNoStoredDay;
    const int days = SaveTime::DaysSince(day);
    // Moves the day from the preferences into the record when no reset is due. If they hold today,
    // days is 0 and the day is copied. If they hold yesterday, days is 1 and nothing is copied,
    // because ResetDailyParams is about to write today's day anyway.
    if (days <= 0 && lastDailyResetDay.empty()) {
        lastDailyResetDay = SaveTime::DayText(day);
        SetDataDirty();
    }
    return days;
}

void GameData::ResetDailyParams() {
    // Negative values stop here too: after a reset on the 10th, a clock set back to the 9th gives
    // -1 and no second reset. A gap of five days gives one reset, not five.
    if (DaysSinceLastReset() <= 0) return;
    // The day is written with the reset it stands for: both reach the file in one save.
    lastDailyResetDay = SaveTime::TodayText();
    RunStep("the daily reset of the stamina supplies", [&] { staminaData.ResetDaily(); });
    RunStep("the daily reset of the tasks", [&] { taskDatas.ResetTask(currentLevel); });
    // Besides allowing a new sign-in, the lowered flag is what lets GetRealSignInTurn and
    // GetRealSignInTimesTurn roll over to the next turn.
    isSignIn = false;
    turntableTimes = 0;
    turntableCount = kTurntableFreeCount;
    // A limit set through SetTurntableMaxTimes lasts across days; only a stored 0 is replaced by
    // the default of 12.
    if (turntableMaxTimes == 0) turntableMaxTimes = kTurntableMaxTimes;
    lstTurntableReward.assign(kTurntableRewardCount, false);
    RunStep("the daily reset of the dungeons", [&] { dungeonDatas.ResetDailyNum(); });
    RunStep("the daily reset of the tickets", [&] { materialData.ResetDailyNum(); });
    RunStep("the daily reset of the rank reward", [&] { pvpSaveData.ResetDailyNum(); });
    SetDataDirty();
}

// --- levels, stars and chapters

void GameData::AddLevel(int count) {
    // The sum is held between 1 and the top level. From level 34, adding 3 gives 37 and is stored
    // as 35, yet the task trigger below still reports 3. The level is stored before the events go
    // out, so their receivers see the new one.
    currentLevel = std::clamp(SaveCounter::Add(currentLevel, count), 1, Define::MAX_STAGE_LV);
    SaveEvents::Send(EventID::OnGameLevelUp);
    SaveEvents::SendTaskTrigger(Enum_TaskType::CheckPassMaxLv, count);
    SetDataDirty();
}

int GameData::GetCurrentChapter() {
    const TDLevelConfig* row = TDLevelConfigTable::Find(currentLevel);
    if (row != nullptr && row->chapter() > 0) return row->chapter();
    const TDLevelConfig* first = TDLevelConfigTable::Find(1);
    // Level 1 is checked before anything is wiped. If the table is empty or did not load, level 1
    // has no row either, and the player's progress must not be erased for that.
    CHECK_OR_RETURN(first != nullptr && first->chapter() > 0, 0,
                    "GameData: the level table gives level 1 no chapter; level {0} and its progress stay",
                    currentLevel);
    // Logged before currentLevel is overwritten, so the message names the level that had no
    // chapter.
    Halvern::Log::e("GameData: the level table gives level {0} no chapter; progress restarts at level 1", currentLevel);
    currentLevel = 1;
    reStartIndex = SaveCounter::Increment(reStartIndex);
    lstLevelData.clear();
    // The map holds positions in the list just emptied, so it has to go with it. An empty map
    // matches an empty list, hence the flag is set to built.
    m_LevelDic.clear();
    m_IsLevelDicBuilt = true;
    SetDataDirty();
    return first->chapter();
}

// Positions are kept rather than pointers because a growing vector moves its records. The map is
// built once, so code that adds or removes level records must keep it in step, as TakeLevelData
// and GetCurrentChapter do.
const std::unordered_map<int, std::size_t>& GameData::GetLevelsMap() {
    if (!m_IsLevelDicBuilt) {
        m_LevelDic.clear();
        for (std::size_t i = 0; i < lstLevelData.size(); ++i) {
            // Loaded level records are bound to the dirty flag here, on the first lookup.
            BindDirtyChild(lstLevelData[i]);
            // try_emplace leaves an existing entry alone. For ids 1, 2, 2 the map becomes 1 to 0
            // and 2 to 1, and the record at position 2 is not found by id.
            m_LevelDic.try_emplace(lstLevelData[i].id, i);
        }
        m_IsLevelDicBuilt = true;
    }
    return m_LevelDic;
}

// Looks without creating; null means the level has no record yet. The pointer is good only until
// TakeLevelData adds a record, which may move the list.
const LevelData* GameData::FindLevelData(int levelId) {
    const auto& levels = GetLevelsMap();
    const auto it = levels.find(levelId);
    return it == levels.end() ? nullptr : &lstLevelData[it->second];
}

// Finds the level's record or creates it. The map is fetched first, so it is already built when
// the new entry is added below. Use the reference at once: the next new record may move the list.
LevelData& GameData::TakeLevelData(int levelId) {
    const auto& levels = GetLevelsMap();
    if (const auto it = levels.find(levelId); it != levels.end()) return lstLevelData[it->second];
    LevelData& record = lstLevelData.emplace_back();
    record.id = levelId;
    BindDirtyChild(record);
    // The new record is the last one: with four records before, the size is now 5 and the stored
    // position is 4.
    m_LevelDic.emplace(levelId, lstLevelData.size() - 1);
    SetDataDirty();
    return record;
}

int GameData::GetLevelStar(int levelId) {
    const LevelData* record = FindLevelData(levelId);
    return record ? record->starCount : 0;
}

void GameData::SetLevelStar(int levelId, int stars) {
    if (stars < 0 || stars > Define::MAX_LEVEL_STAR) {
        Halvern::Log::w("GameData: {0} stars for level {1}; stars are 0 to {2}", stars, levelId, Define::MAX_LEVEL_STAR);
        stars = std::clamp(stars, 0, Define::MAX_LEVEL_STAR);
    }
    // SetStar returns the amount to add to the star total, so the level's record and the total
    // change together in this one line.
    currentStarCount = SaveCounter::Add(currentStarCount, TakeLevelData(levelId).SetStar(stars));
    SetDataDirty();
}

// Creates the level's record when it is missing, as GetLevelMoneyBox does; GetLevelStar and
// GetLevelRewardCount only look and answer 0.
bool GameData::GetLevelRewardByStar(int levelId, int star) { return TakeLevelData(levelId).GetRewardStar(star); }

int GameData::GetLevelRewardCount(int levelId) {
    const LevelData* record = FindLevelData(levelId);
    return record ? record->GetRewardStarCount() : 0;
}

bool GameData::GetLevelMoneyBox(int levelId) { return TakeLevelData(levelId).GetMoney(); }

// Moves on to the next box without reading any star count, so the result is true on each call.
bool GameData::GetStarBoxReward() {
    currentStarBoxID = SaveCounter::Increment(currentStarBoxID);
    SetDataDirty();
    return true;
}

// --- sign-in calendar

int GameData::GetTodaySignDay() const { return SaveCounter::Increment(GameExtensions::GetDaysPass(firstSignDay)); }

// With a turn of 28 days, signInDay 28 is above 27 and ends the turn. So does a last sign-in on
// day 20 once today is day 29. Either way the roll-over waits while isSignIn is set: after day 28
// is signed, the turn number holds until the daily reset lowers the flag.
int GameData::GetRealSignInTurn() {
    if (firstSignDay.empty()) {
        firstSignDay = SaveTime::TodayText();
        SetDataDirty();
    }
    // A turn ends once its last day is signed, and also once missed days carried today past
    // the turn's last day: a day after it has no reward row.
    const bool isTurnPassed = signInDay > Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT - 1 ||
                              GetTodaySignDay() > Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT;
    if (!isSignIn && isTurnPassed) {
        signInTurn = SaveCounter::Increment(signInTurn);
        firstSignDay = SaveTime::TodayText();
        // Day numbers are relative to firstSignDay, so the old turn's numbers would be read as
        // days of the new one if they stayed. signInTimes is kept because GetRealSignInTimesTurn
        // runs its own cycle.
        signInDay = 0;
        lstSignDay.clear();
        SetDataDirty();
    }
    return signInTurn;
}

int GameData::GetSignInReward() {
    // Signing is always within the turn's days: a turn that has passed rolls over first.
    (void)GetRealSignInTurn();
    const int today = GetTodaySignDay();
    // The list is asked as well as the flag, so a day number already recorded is not added or
    // rewarded twice even when the flag is down.
    if (isSignIn || GetSignInInfo(today)) return -1;
    if (today < 1) {
        // The turn's first day lies ahead (the clock was set back): nothing to sign yet.
        Halvern::Log::w("GameData: the sign-in turn starts on {0}, after today; nothing is signed", firstSignDay);
        return -1;
    }
    // This also sets how far make-ups reach: GetNotSignInReward looks at the days before
    // signInDay.
    signInDay = today;
    signInTimes = SaveCounter::Increment(signInTimes);
    lstSignDay.push_back(today);
    isSignIn = true;
    SetDataDirty();
    return today - 1;
}

bool GameData::GetSignInInfo(int day) const {
    return std::find(lstSignDay.begin(), lstSignDay.end(), day) != lstSignDay.end();
}

// Counts days before today only. With the first day four days ago, today is day 5 and four days
// have passed, so days 1 to 4 can be missed while today cannot be yet.
bool GameData::GetNotSignInInfo(int day) const {
    return day <= GameExtensions::GetDaysPass(firstSignDay) && !GetSignInInfo(day);
}

// Searches upwards from day 1, so make-ups go oldest first, one per call. With days 1, 2 and 5
// signed, the first call returns 2 for day 3, the next 3 for day 4, and then -1. Before the turn's
// first sign-in signInDay is 0 and there is nothing to make up.
int GameData::GetNotSignInReward() {
    for (int day = 1; day < signInDay; ++day) {
        if (GetSignInInfo(day)) continue;
        lstSignDay.push_back(day);
        signInTimes = SaveCounter::Increment(signInTimes);
        SetDataDirty();
        return day - 1;
    }
    return -1;
}

bool GameData::IsTodaySignIn(int day) const { return day == GetTodaySignDay(); }

// This cycle counts sign-ins, make-ups included, rather than calendar days. It rolls over at 28 or
// more once today is unsigned, and starts again from 0 without carrying a surplus.
int GameData::GetRealSignInTimesTurn() {
    if (!isSignIn && signInTimes > Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT - 1) {
        signInTimesTurn = SaveCounter::Increment(signInTimesTurn);
        signInTimes = 0;
        SetDataDirty();
    }
    return signInTimesTurn;
}

// --- turntable

void GameData::SetTurntableMaxTimes(int times) {
    turntableMaxTimes = times == 0 ? kTurntableMaxTimes : times;
    SetDataDirty();
}

// Takes one free spin and counts it for the day. The wait is not started here, even by the last
// spin: the next GetNextTurnTime call finds no spin and no wait and starts it.
bool GameData::GetTurntable() {
    if (turntableCount <= 0) return false;
    turntableTimes = SaveCounter::Increment(turntableTimes);
    --turntableCount;
    SetDataDirty();
    return true;
}

// With spins left and no wait the answer is -1. With none left, ClearTurnCount starts a wait and
// the second read returns its length. Once a wait is over, the two free spins return and the text
// is cleared, so the call after that gives -1.
int GameData::GetNextTurnTime() {
    int left = 0;
    if (!ReadWait(*this, turntableRecoverTime, left)) {
        if (turntableCount > 0) return -1;
        ClearTurnCount();
        if (!ReadWait(*this, turntableRecoverTime, left)) return -1;
    }
    if (left <= 0) {
        turntableCount = kTurntableFreeCount;
        ClearNextTurnTime();
    }
    return left;
}

// Sets the count to 0 even if spins are left, then starts a full wait from now, replacing one
// already running.
void GameData::ClearTurnCount() {
    turntableCount = 0;
    turntableRecoverTime =
        SaveTime::TextAfterSeconds(TDDataDefineConfigTable::GetCount(Define::DataDefineName::TURNTABLE_RERCOVERY_TIME));
    SetDataDirty();
}

void GameData::ClearNextTurnTime() {
    turntableRecoverTime.clear();
    SetDataDirty();
}

// True means the index is valid and was not taken since the last reset. The spins made today are
// not compared here.
bool GameData::GetTurntableTimesReward(int index) {
    // The sign is tested before the cast; a negative index turned into an unsigned value would
    // become a huge one.
    CHECK_OR_WARN_RETURN(index >= 0 && static_cast<std::size_t>(index) < lstTurntableReward.size(), false,
                         "GameData: no turntable milestone {0}", index);
    if (lstTurntableReward[static_cast<std::size_t>(index)]) return false;
    lstTurntableReward[static_cast<std::size_t>(index)] = true;
    SetDataDirty();
    return true;
}

// --- summon

void GameData::GetStoneByAd() {
    // Starts the wait from now and overwrites one still running, so a repeated call pushes the end
    // back.
    stoneAdRecoverTime =
        SaveTime::TextAfterSeconds(TDDataDefineConfigTable::GetCount(Define::DataDefineName::STONE_RERCOVERY_TIME));
    SetDataDirty();
}

// A wait that is over is reported once with 0 or less and cleared; afterwards the result is -1,
// meaning no wait.
int GameData::GetStoneAdTime() {
    int left = 0;
    if (!ReadWait(*this, stoneAdRecoverTime, left)) return -1;
    if (left <= 0) ClearStoneAdTime();
    return left;
}

void GameData::ClearStoneAdTime() {
    stoneAdRecoverTime.clear();
    SetDataDirty();
}

// Starts the free summon's wait and leaves stoneFreeCount alone; the count is refilled by
// GetStoneFreeTime.
void GameData::GetStoneCountByTime() {
    stoneFreeRecoverTime =
        SaveTime::TextAfterSeconds(TDDataDefineConfigTable::GetCount(Define::DataDefineName::STONE_FREE_TIME));
    SetDataDirty();
}

int GameData::GetStoneFreeTime() {
    int left = 0;
    if (!ReadWait(*this, stoneFreeRecoverTime, left)) return -1;
    if (left > 0) return left;
    // The refill happens when somebody asks after the wait has ended. The count is set to the
    // configured number, not added to, so several missed waits give one refill.
    stoneFreeCount = TDDataDefineConfigTable::GetCount(Define::DataDefineName::STONE_FREE_COUNT);
    SetDataDirty();
    ClearStoneFreeTime();
    return 0;
}

void GameData::ClearStoneFreeTime() {
    stoneFreeRecoverTime.clear();
    SetDataDirty();
}

// Drops the whole free count, however many were left, and starts the wait at once.
void GameData::UseStoneFreeCount() {
    stoneFreeCount = 0;
    SetDataDirty();
    GetStoneCountByTime();
}

void GameData::AddStoneCopunt(bool senior) {
    if (senior) {
        // A senior summon feeds two counters: the running total, and the one that
        // ResetSeniorFourCount sets back to 0.
        stoneSeniorCount = SaveCounter::Increment(stoneSeniorCount);
        stoneSeniorFourStarCount = SaveCounter::Increment(stoneSeniorFourStarCount);
    } else {
        stoneNormalCount = SaveCounter::Increment(stoneNormalCount);
    }
    SetDataDirty();
}

void GameData::ResetSeniorFourCount() {
    stoneSeniorFourStarCount = 0;
    SetDataDirty();
}

// The chance grows with each miss and starts over after a hit. Here percent is on a scale of 100:
// with 2 and a third try, 6 is compared with a draw from 0 to 100, so 4.5 hits and 6 does not. At
// the 51st try 102 beats any draw.
bool GameData::GetStoneFriend(float percent) {
    stoneFrinedCount = SaveCounter::Increment(stoneFrinedCount);
    const float draw = static_cast<float>(Halvern::RandomHelper::Range(0, 10000)) / 100.f;
    const bool isHit = static_cast<float>(stoneFrinedCount) * percent > draw;
    if (isHit) stoneFrinedCount = 0;
    SetDataDirty();
    return isHit;
}

// Same growing chance, but the draw runs from 0 to 1, so percent is a fraction here: 0.02 on the
// third try gives 0.06. Passing 2 would hit on the first try.
bool GameData::GetStoneGrand(float percent) {
    stoneGrandCount = SaveCounter::Increment(stoneGrandCount);
    const float draw = static_cast<float>(Halvern::RandomHelper::Range(0, 10000)) / 10000.f;
    const bool isHit = static_cast<float>(stoneGrandCount) * percent > draw;
    if (isHit) stoneGrandCount = 0;
    SetDataDirty();
    return isHit;
}

// --- items

const TDPropConfig* GameData::FindProp(int propId) {
    // A missing row is logged here, so callers just return on null.
    const TDPropConfig* row = TDPropConfigTable::Find(propId);
    if (row == nullptr) Halvern::Log::e("propConfig找不到id:{0}的数据", propId);
    return row;
}

// Success is read from the stamina itself: if AddStamina leaves it as it was, nothing was spent
// and the result is false. A count of 0 is refused up front, since it could not show a change.
bool GameData::SpendStamina(int count) {
    if (count <= 0) return false;
    const int before = staminaData.stamina;
    staminaData.AddStamina(-count, false);
    return staminaData.stamina != before;
}

bool GameData::AddProp(int _PropId, int _Num, bool _NeedRefresh) {
    if (_Num < 0) return false;
    const TDPropConfig* row = FindProp(_PropId);
    if (row == nullptr) return false;
    // Shown before the route is read, so the message appears even when the item is then refused.
    if (_NeedRefresh) ShowMessage(Engine::Format("{0}: +{1}", row->name(), _Num));
    ItemRoute route;
    if (!ReadRoute(*row, route)) return false;
    switch (route.kind) {
        case Enum_RewardType::Currency: return currencyData.Add(route.currency, _Num, _NeedRefresh);
        case Enum_RewardType::Material: return materialData.Add(route.material, _Num, _NeedRefresh);
        // The count is tested first, so adding 0 gives false and GetPropSaveData is not called.
        // Exp and stamina, by contrast, report true for 0.
        case Enum_RewardType::Prop: return _Num > 0 && propSaveDatas.GetPropSaveData(_PropId).Add(_Num);
        case Enum_RewardType::Exp:
            if (PlayerLevelUpMgr* levels = PlayerLevelUpMgr::S()) {
                levels->AddPlayerExp(playerData, _Num);
            } else {
                PlayerLevelUpMgr::AddExp(playerData, _Num);  // quitting: no one to tell
            }
            return true;
        case Enum_RewardType::Stamina: staminaData.AddStamina(_Num, false); return true;
    }
    // Reached by a kind without a case above. Leaving out a default label lets compilers warn when
    // a new enumerator is not handled.
    return false;
}

bool GameData::UseProp(int _PropId, int _Num, bool _NeedRefresh) {
    if (_Num < 0) return false;
    const TDPropConfig* row = FindProp(_PropId);
    ItemRoute route;
    if (row == nullptr || !ReadRoute(*row, route)) return false;
    switch (route.kind) {
        case Enum_RewardType::Currency: return currencyData.Use(route.currency, _Num, _NeedRefresh);
        case Enum_RewardType::Material: return materialData.Use(route.material, _Num, _NeedRefresh);
        case Enum_RewardType::Prop:
            // Asks with FindPropSaveData first, so an item that has no record is refused before
            // GetPropSaveData is reached.
            return propSaveDatas.FindPropSaveData(_PropId) != nullptr && propSaveDatas.GetPropSaveData(_PropId).Use(_Num);
        case Enum_RewardType::Stamina: return SpendStamina(_Num);
        case Enum_RewardType::Exp: return false;
    }
    return false;
}

bool GameData::CheckProp(int _PropId, int _Num) {
    // A negative need counts as met before the row is looked up, so this holds even for an unknown
    // id.
    if (_Num < 0) return true;
    const TDPropConfig* row = FindProp(_PropId);
    ItemRoute route;
    if (row == nullptr || !ReadRoute(*row, route)) return false;
    switch (route.kind) {
        case Enum_RewardType::Currency: return currencyData.Check(route.currency, _Num);
        case Enum_RewardType::Material: return materialData.Check(route.material, _Num);
        case Enum_RewardType::Prop: return propSaveDatas.GetNum(_PropId) >= _Num;
        // Stamina and exp end up here: the result is false whatever amount is asked for.
        default: return false;
    }
}

// For exp the limit is what GetNextLvExp returns, the counterpart of the exp that GetPropNum
// reports. Plain items, stamina and unreadable ids give 1, not 0.
int GameData::GetPropLimit(int _PropId) {
    const TDPropConfig* row = FindProp(_PropId);
    ItemRoute route;
    if (row == nullptr || !ReadRoute(*row, route)) return 1;
    switch (route.kind) {
        case Enum_RewardType::Currency: return currencyData.GetLimit(route.currency);
        case Enum_RewardType::Material: return materialData.GetLimit(route.material);
        case Enum_RewardType::Exp: return playerData.GetNextLvExp();
        default: return 1;
    }
}

int GameData::GetPropNum(int _PropId) {
    const TDPropConfig* row = FindProp(_PropId);
    ItemRoute route;
    if (row == nullptr || !ReadRoute(*row, route)) return 0;
    switch (route.kind) {
        case Enum_RewardType::Currency: return currencyData.GetNum(route.currency);
        case Enum_RewardType::Material: return materialData.GetNum(route.material);
        case Enum_RewardType::Prop: return propSaveDatas.GetNum(_PropId);
        case Enum_RewardType::Exp: return playerData.exp;
        // Stamina is not reported here; its 0 looks the same as an unknown id or an empty stock.
        default: return 0;
    }
}

// --- heroes

bool GameData::CanFriendUpgrade(int _FriendId, bool _ShowMsg) {
    // Checks only; nothing is spent. The level cap is tested before the costs, so a hero at the
    // cap gets no message about missing materials or coins.
    FriendSaveData* hero = friendsDatas.GetFriendSaveData(_FriendId);
    CHECK_OR_WARN_RETURN(hero != nullptr, false, "GameData: no hero {0} to level up", _FriendId);
    // A hero not yet owned is unlocked by its summon, never bought up from level 0.
    CHECK_OR_WARN_RETURN(hero->IsUnlock(), false, "GameData: hero {0} is not owned; it cannot level up", _FriendId);
    if (hero->lv >= hero->GetMaxLvOfCurStarLv()) {
        // At the top star level awakening cannot raise the cap, so the hint is left out.
        if (_ShowMsg && !hero->IsStarMax()) ShowMessage("Awaken to break lv limit!");
        return false;
    }
    const TDFriendConfig* conf = hero->GetConfig();
    if (conf == nullptr) return false;
    const int matCost = conf->GetLvUpNormalResNum(hero->starLv, hero->lv);
    const int coinCost = conf->GetLvUpNormalCoinNum(hero->starLv, hero->lv);
    // A cost of 0 or less counts as paid whatever the stock. If both materials and coins are
    // short, only the material message is shown.
    const bool hasMat = matCost <= 0 || materialData.normalMatNum >= matCost;
    const bool hasCoin = coinCost <= 0 || currencyData.coin >= coinCost;
    if (_ShowMsg && !(hasMat && hasCoin)) {
        ShowMessage(!hasMat ? "Lack of material!" : "Lack of coins!Enter HOMELAND to get coins!");
    }
    return hasMat && hasCoin;
}

bool GameData::CanFriendBreakThrough(int _FriendId, bool _ShowMsg) {
    FriendSaveData* hero = friendsDatas.GetFriendSaveData(_FriendId);
    CHECK_OR_WARN_RETURN(hero != nullptr, false, "GameData: no hero {0} to break through", _FriendId);
    CHECK_OR_WARN_RETURN(hero->IsUnlock(), false, "GameData: hero {0} is not owned; it cannot break through",
                         _FriendId);
    // Returns false itself so that each refusal below can show its reason and leave in one
    // statement.
    const auto refuse = [&](const char* message) {
        if (_ShowMsg) ShowMessage(message);
        return false;
    };
    if (hero->IsStarMax()) return refuse("Max star lv!");
    // The opposite of CanFriendUpgrade's level test: with a cap of 20, a hero at 19 can level up
    // and one at 20 can break through, so the two are not open at the same time.
    if (hero->lv < hero->GetMaxLvOfCurStarLv()) return refuse("Need full lv!");
    const TDFriendConfig* conf = hero->GetConfig();
    if (conf == nullptr) return false;
    // Stops at the first item in short supply; coins come last, so missing material is reported
    // ahead of missing coins.
    for (const PropItemBase& item : conf->GetBreakThroughResList(hero->starLv)) {
        if (propSaveDatas.GetNum(item.Id()) < item.Num()) return refuse("Lack of material!");
    }
    if (currencyData.coin >= conf->GetBreakThroughCoinNum(hero->starLv)) return true;
    return refuse("Lack of coins!Enter HOMELAND to get coins!");
}

void GameData::FriendBreakThrough(int _FriendId, bool _ShowMsg) {
    // Checked again without messages. Passing also proves that the hero and its config row exist,
    // which the lines below rely on without testing.
    CHECK_OR_WARN_RETURN_VOID(CanFriendBreakThrough(_FriendId, false),
                              "GameData: hero {0} cannot break through now; nothing is spent", _FriendId);
    FriendSaveData* hero = friendsDatas.GetFriendSaveData(_FriendId);
    const TDFriendConfig* conf = hero->GetConfig();
    // Copied before anything is spent: the coin cost is looked up after the UseProp calls, when
    // the hero pointer may no longer be valid.
    const int starLv = hero->starLv;
    for (const PropItemBase& item : conf->GetBreakThroughResList(starLv)) UseProp(item.Id(), item.Num(), true);
    currencyData.Use(Enum_CurrencyType::Coin, conf->GetBreakThroughCoinNum(starLv), true);
    hero = friendsDatas.GetFriendSaveData(_FriendId);  // item counters may have grown the lists
    // The star level rises only after items and coins are taken, since the costs belong to the old
    // level.
    hero->AddStarLv();
    friendsDatas.CheckStarLv(*hero);
    if (_ShowMsg) ShowMessage("Awaken success!");
}

// --- rewards, settings

bool GameData::CanGetReward() const {
    return GetMissionTotalCanGetRewardNum() > 0;
}

int GameData::GetMissionTotalCanGetRewardNum() const {
    return GetTaskCanGetRewardNum() + GetAchieveCanGetRewardNum();
}

int GameData::GetTaskCanGetRewardNum() const {
    int count = 0;
    for (const DailyTaskData& task : taskDatas.lstTasks) count += task.CanReward() ? 1 : 0;
    return count;
}

int GameData::GetAchieveCanGetRewardNum() const {
    int count = 0;
    for (const AchievementData& achievement : achieveDatas.saveDatas) {
        // The row is tested first, so CanReward is not asked of a line without one. The
        // conditional applies to the whole test, giving 1 or 0.
        count += achievement.GetConf() != nullptr && achievement.CanReward() ? 1 : 0;
    }
    return count;
}

void GameData::SetLastPlayTime(const std::string& time) {
    std::int64_t given = 0;
    if (Engine::TryParseInt64(time, given)) {
        std::int64_t stored = 0;
        // Compared as numbers, because as text "999" would count as later than "1000". A stored
        // text that is no number is replaced by any readable moment.
        if (!Engine::TryParseInt64(lastPlayTimeString, stored) || given > stored) lastPlayTimeString = time;
    } else {
        Halvern::Log::w("GameData: \"{0}\" is no play time in milliseconds; the stored one stays", time);
    }
    SetDataDirty();
}

void GameData::SetVibrateState(bool state) {
    vibrateFlag = state;
    SetDataDirty();
}

// --- purchases

bool GameData::IsPurchaseGranted(std::string_view transactionId) const {
    return std::find(lstGrantedPurchases.begin(), lstGrantedPurchases.end(), transactionId) != lstGrantedPurchases.end();
}

// Appends without looking for the id; IsPurchaseGranted is the test for one already recorded.
void GameData::MarkPurchaseGranted(const std::string& transactionId) {
    lstGrantedPurchases.push_back(transactionId);
    // Signed on purpose: 3 entries give -197 and nothing is erased, where unsigned arithmetic
    // would wrap to a huge number. With 201 entries the excess is 1 and the oldest, at the front,
    // goes.
    const auto excess = static_cast<std::ptrdiff_t>(lstGrantedPurchases.size()) - kGrantedPurchasesKept;
    if (excess > 0) lstGrantedPurchases.erase(lstGrantedPurchases.begin(), lstGrantedPurchases.begin() + excess);
    SetDataDirty();
}

// --- float messages

void GameData::ShowMessage(const std::string& message) {
    // An empty std::function tests as false, so without a sink the message goes on to the panel.
    if (const MessageSink& sink = MessageSinkForTest()) {
        sink(message);
        return;
    }
    Halvern::FloatMessage::S().ShowMsg(message);
}

// Passing an empty sink sends messages to the panel again. The sink is shared by the whole program
// and stays until replaced, so a test has to clear its own.
void GameData::SetMessageSinkForTest(MessageSink sink) { MessageSinkForTest() = std::move(sink); }

}  // namespace Fenmark::Game
