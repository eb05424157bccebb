#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/HomelandHandler.h"

#include <memory>
#include <string>

namespace Fenmark::Game {

class CurrencyData;
class MaterialData;
class TDHomelandConfig;

// One homeland building in the player's save: level, state, production and the running
// upgrade, its moments kept as save-time texts. Part of the homeland record; main thread.
class HomelandData : public Halvern::DataDirtyHandler {
public:
    // Values of `state`.
    static constexpr int kStateLocked = 0;
    static constexpr int kStateNormal = 1;
    static constexpr int kStateUpgrading = 2;
    static constexpr int kStateFull = 3;  // the ready amount reached the buffer

    int id = 0;                       // the building's homeland table row
    std::string type;                 // the building key ("main_build", ...)
    int level = 0;                    // 0 while locked
    int produceSpeed = 0;             // items per hour at the level
    int produceStroge = 0;            // the building's own buffer at the level
    bool canUpgrand = false;          // kept, never read
    int state = kStateLocked;
    std::string upgradeOverSaveTime;  // planned end of the running upgrade; empty when none runs
    bool isAdQuicken = false;         // the ad quicken was used on the running upgrade
    int produceCount = 0;             // banked production
    int produceCountTmp = 0;          // banked plus accrued since the bank time
    std::string realProduceSaveTime;  // the bank time; empty until the building is unlocked
    int quickenTimeSecond = 0;        // seconds taken off the running upgrade
    int timeCount = 0;                // kept, never read

    HomelandData() = default;
    ~HomelandData() = default;
    // A copy holds the saved fields only: it has no row and does not listen for events.
    HomelandData(const HomelandData& other);
    HomelandData& operator=(const HomelandData& other);
    // A moved record takes its row and its listener along.
    HomelandData(HomelandData&& other) noexcept;
    HomelandData& operator=(HomelandData&& other) noexcept;

    void Init(int _id, const std::string& _type);
    // Rows stay valid for the run. The first row bound starts the record's listener.
    void BindConf(const TDHomelandConfig* conf);
    [[nodiscard]] const TDHomelandConfig* GetConf() const { return m_Conf; }
    [[nodiscard]] HomelandHandler* GetHandler() const { return m_handler.get(); }
    // Applies the level: a locked building at level 0; a storehouse raises its wallet's
    // capacity; a producing building takes its speed and buffer.
    void UpdateInfo(CurrencyData& currency, MaterialData& material);

    // --- table values at the level plus addLv (0 without a row)
    [[nodiscard]] int GetStorage(int addLv) const;
    [[nodiscard]] int GetProduceSpeed(int addLv) const;
    // The next upgrade's seconds and material count.
    [[nodiscard]] int GetUpgradeTime() const;
    [[nodiscard]] int GetUpgradeCount() const;

    // --- setters
    void SetState(int _state);
    void UseQuickenByAd();
    // The bank time becomes now.
    void SetRealProduceTime();

    // --- levels
    // Once the level progress is above the row's unlock level: level 1, production from now
    // (the ore pond starts with a full buffer), then the refresh and "homeland_unlock".
    void Unlock();
    // Stops at the row's highest level (then without task trigger or analytics); the main
    // building's level becomes the others' cap.
    void AddLevel(int count);

    // --- upgrade
    // Spends the material, sets the planned end and clears the quickening.
    void StartBuild();
    // Seconds left of the running upgrade, 0 or less once due; -1 when none runs.
    [[nodiscard]] int GetLastBuildTime();
    void QuickenBuild(int seconds);
    // Completes a due upgrade (or any with `quick`): production banked at the old level,
    // then one level up. False while time is left.
    bool ChenckBuildOver(bool quick);

    // --- production
    // Banks what accrued since the bank time, capped at the buffer; with isUpdate the bank
    // time becomes now. Always true.
    bool CheckRealProduce(bool isUpdate);
    // The ready amount: banked plus accrued, the bank unchanged; it never drops but at a harvest.
    void SetTmpRroduce();
    // The open panel's step every second; the offline step (once at opening) skips a
    // building that never banked.
    void ProduceSourceOnline();
    void ProduceSourceOffline();
    // The harvest into the wallet; false for a locked, upgrading or storehouse building.
    bool GetProduce();
    // The whole ready amount fits under the wallet's cap (true without a wallet).
    [[nodiscard]] bool CheckedLikeLimit() const;
    // The wallet is below its cap (true without a wallet).
    [[nodiscard]] bool CheckedLimit() const;

    [[nodiscard]] bool IsStorehouse() const;

    static const Halvern::JsonFieldTable<HomelandData>& JsonFields();

private:
    void CopySaved(const HomelandData& other);
    // Seconds from the saved moment to now, never negative. A moment that does not read
    // counts as now: it is warned once and replaced by now.
    [[nodiscard]] int SecondsSince(std::string& moment);
    // Production since the bank time at the current speed.
    [[nodiscard]] int AccruedSinceBank();
    void ProduceStep(bool offline);
    // The wallet a harvest is checked against: count and cap; false for keys without one.
    [[nodiscard]] bool ReadWallet(int& count, int& cap) const;

    const TDHomelandConfig* m_Conf = nullptr;
    std::unique_ptr<HomelandHandler> m_handler;  // made with the first row bound
};

}  // namespace Fenmark::Game
