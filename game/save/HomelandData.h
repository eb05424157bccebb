#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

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

    void Init(int _id, const std::string& _type);
    // Rows stay valid for the run.
    void BindConf(const TDHomelandConfig* conf);
    [[nodiscard]] const TDHomelandConfig* GetConf() const { return m_Conf; }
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

    [[nodiscard]] bool IsStorehouse() const;

    static const Halvern::JsonFieldTable<HomelandData>& JsonFields();

private:
    const TDHomelandConfig* m_Conf = nullptr;
};

}  // namespace Fenmark::Game
