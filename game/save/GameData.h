#pragma once

#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/AchievementDatas.h"
#include "game/save/AchievementStageDatas.h"
#include "game/save/CurrencyData.h"
#include "game/save/DailyTaskDatas.h"
#include "game/save/DungeonDatas.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/HomelandDatas.h"
#include "game/save/LevelData.h"
#include "game/save/MaterialData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/PropSaveDatas.h"
#include "game/save/PvpSaveData.h"
#include "game/save/StaminaData.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

class TDPropConfig;

// The player's whole saved state: level progress, sign-in, turntable and summon counters,
// and the records of heroes, items, stamina, currencies, materials, player level, tasks,
// achievements, dungeons and the homeland. One instance, owned by the save handler
// (PlayerInfoMgr), written whole as one encrypted file whenever any part changed. Every
// change marks the one dirty flag its handler shares with all sub-records. Main thread.
//
// Moments and days are kept as SaveTime texts; a wait whose text is empty or unreadable
// is no wait running. Counters stop at the largest 32-bit value.
class GameData : public Halvern::IDataClass {
public:
    static constexpr std::string_view kSaveTypeName = "Fenmark.Game.GameData";
    static constexpr int kTurntableFreeCount = 2;   // free spins after each wait
    static constexpr int kTurntableMaxTimes = 12;   // spins a day
    static constexpr int kTurntableRewardCount = 3;  // spin-count milestones
    static constexpr int kGrantedPurchasesKept = 200;

    // --- saved fields, in file order
    std::string lastPlayTimeString = "0";  // last moment the game ran: ms since 1970 (local), decimal text
    std::string stampWheelActiveStr = "0";
    bool vibrateFlag = true;
    int redpackGetCounter = 0;
    int currentLevel = 1;  // the highest level unlocked; at most 35
    int reStartIndex = 0;  // progress restarts at level 1 because the level table lacked a chapter
    std::vector<LevelData> lstLevelData;
    int currentStarCount = 0;
    int currentStarBoxID = 1;  // the next star box to open
    std::string firstSignDay;  // first day of the sign-in turn
    bool isSignIn = false;     // signed in today
    int signInTurn = 1;        // a turn is 28 days
    int signInDay = 0;         // day number (from 1) of the turn's last sign-in
    int signInTimesTurn = 1;
    int signInTimes = 0;       // sign-ins counted in that turn
    std::vector<int> lstSignDay;
    int turntableTimes = 0;      // spins today
    int turntableMaxTimes = kTurntableMaxTimes;
    int turntableCount = kTurntableFreeCount;  // free spins now
    std::string turntableRecoverTime;          // end of the free-spin wait
    std::vector<bool> lstTurntableReward;      // milestone rewards taken today
    int stoneFrinedCount = 0;  // the hero chance draw's counter
    int stoneGrandCount = 0;   // the grand reward chance draw's counter
    std::string stoneAdRecoverTime;  // end of the ad summon's wait
    int stoneFreeCount = 1;
    std::string stoneFreeRecoverTime;  // end of the free summon's wait
    int stoneNormalCount = 0;
    int stoneSeniorCount = 0;
    int stoneSeniorFourStarCount = 0;  // senior summons since the last four-star result
    bool isFirstPlay = true;
    FriendsSaveDatas friendsDatas;
    PropSaveDatas propSaveDatas;
    StaminaData staminaData;
    CurrencyData currencyData;
    MaterialData materialData;
    PlayerSaveData playerData;
    DailyTaskDatas taskDatas;
    AchievementStageDatas achieveStageDatas;
    AchievementDatas achieveDatas;
    DungeonDatas dungeonDatas;
    HomelandDatas homelandDatas;
    PvpSaveData pvpSaveData;
    // The day of the last daily reset, saved with what it reset.
    std::string lastDailyResetDay;
    // Store transactions already granted, newest last (the last kGrantedPurchasesKept).
    std::vector<std::string> lstGrantedPurchases;

    // Binds the whole tree to the save handler's dirty flag.
    GameData();

    // --- life of the record
    // A brand-new player's records.
    void InitWithEmptyData() override;
    // After every load: every sub-record set up, the daily reset, hero 1 granted. Each step
    // is guarded: one that fails is logged and the loaded record is kept.
    void OnDataLoadFinish() override;
    // Once per calendar day (on load and on the play clock's minute): the day's supplies,
    // tasks, sign-in flag, spins, dungeon entries, tickets and rank reward.
    void ResetDailyParams();
    void ResetData() { InitWithEmptyData(); }

    // --- levels, stars and chapters
    void AddLevel(int count);
    // The chapter of the current level. A current level the table gives no chapter
    // restarts progress at level 1 once (error logged); with no chapter for level 1 either
    // nothing changes and the result is 0 (error logged).
    int GetCurrentChapter();
    // Level id -> position in lstLevelData, built on first use (the first record of an id counts).
    const std::unordered_map<int, std::size_t>& GetLevelsMap();
    [[nodiscard]] const LevelData* FindLevelData(int levelId);
    [[nodiscard]] int GetLevelStar(int levelId);
    // Stars are 0 to 3 (others are brought into that range with a warning).
    void SetLevelStar(int levelId, int stars);
    bool GetLevelRewardByStar(int levelId, int star);
    [[nodiscard]] int GetLevelRewardCount(int levelId);
    bool GetLevelMoneyBox(int levelId);
    bool GetStarBoxReward();

    // --- sign-in calendar (day numbers of the turn count from 1 at firstSignDay)
    // Starts the next turn (today its day 1) when today is not signed and the turn's last
    // day was signed or lies behind today; the turn.
    int GetRealSignInTurn();
    // Signs today (after the roll-over above); the day's index (day number - 1), or -1 when
    // already signed or when the turn's first day lies ahead.
    int GetSignInReward();
    [[nodiscard]] bool GetSignInInfo(int day) const;
    [[nodiscard]] bool GetNotSignInInfo(int day) const;
    // Makes up the first missed day before the last sign-in; its index, or -1.
    int GetNotSignInReward();
    [[nodiscard]] bool IsTodaySignIn(int day) const;
    int GetRealSignInTimesTurn();
    [[nodiscard]] int GetTodaySignDay() const;

    // --- turntable
    void SetTurntableMaxTimes(int times);
    bool GetTurntable();
    // -1 while free spins remain and no wait runs; else the seconds left of the wait
    // (starting it when no spin is left); at 0 or less the spins come back.
    int GetNextTurnTime();
    void ClearTurnCount();
    void ClearNextTurnTime();
    // Milestone 0 to 2, once a day; other indexes are refused with a warning.
    bool GetTurntableTimesReward(int index);

    // --- summon
    void GetStoneByAd();
    int GetStoneAdTime();
    void ClearStoneAdTime();
    void GetStoneCountByTime();
    int GetStoneFreeTime();
    void ClearStoneFreeTime();
    void UseStoneFreeCount();
    void AddStoneCopunt(bool senior);
    void ResetSeniorFourCount();
    bool GetStoneFriend(float percent);
    bool GetStoneGrand(float percent);

    // --- items: one entry point for every item id, routed by the item's kind
    // False for a negative count, an id without a row (error) or a kind that takes no
    // such item; with _NeedRefresh the float message "{0}: +{1}" shows first.
    bool AddProp(int _PropId, int _Num, bool _NeedRefresh);
    // False for a negative count, an id without a row (error), a spend larger than the
    // stock (nothing is spent) or a kind that cannot be spent.
    bool UseProp(int _PropId, int _Num, bool _NeedRefresh);
    [[nodiscard]] bool CheckProp(int _PropId, int _Num);
    [[nodiscard]] int GetPropLimit(int _PropId);
    [[nodiscard]] int GetPropNum(int _PropId);

    // --- heroes
    [[nodiscard]] bool CanFriendUpgrade(int _FriendId, bool _ShowMsg);
    [[nodiscard]] bool CanFriendBreakThrough(int _FriendId, bool _ShowMsg);
    // Spends the break-through items and coins and raises the star level; refused (warned)
    // when CanFriendBreakThrough does not hold, so nothing is spent for nothing.
    void FriendBreakThrough(int _FriendId, bool _ShowMsg);

    // --- rewards, settings
    [[nodiscard]] bool CanGetReward() const;
    [[nodiscard]] int GetMissionTotalCanGetRewardNum() const;
    // Claimable daily tasks, and claimable achievement lines that still have their row (a line
    // kept from an older table is never shown, so it must not light a dot the player cannot clear).
    [[nodiscard]] int GetTaskCanGetRewardNum() const;
    [[nodiscard]] int GetAchieveCanGetRewardNum() const;
    // Keeps the later of the stored and the given moment (ms since 1970 as decimal text).
    void SetLastPlayTime(const std::string& time);
    void SetVibrateState(bool state);

    // --- purchases
    [[nodiscard]] bool IsPurchaseGranted(std::string_view transactionId) const;
    // Records a granted transaction (the oldest beyond kGrantedPurchasesKept are forgotten).
    void MarkPurchaseGranted(const std::string& transactionId);

    // --- float messages of these operations
    using MessageSink = std::function<void(const std::string& message)>;
    static void ShowMessage(const std::string& message);
    // Tests read the messages here instead of on the float-message panel.
    static void SetMessageSinkForTest(MessageSink sink);

    static const Halvern::JsonFieldTable<GameData>& JsonFields();

private:
    LevelData& TakeLevelData(int levelId);
    [[nodiscard]] int DaysSinceLastReset();
    [[nodiscard]] static const TDPropConfig* FindProp(int propId);
    [[nodiscard]] bool SpendStamina(int count);

    std::unordered_map<int, std::size_t> m_LevelDic;  // level id -> position in lstLevelData
    bool m_IsLevelDicBuilt = false;
};

}  // namespace Fenmark::Game
