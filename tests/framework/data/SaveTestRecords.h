#pragma once

#include "framework/data/DataClassHandler.h"
#include "framework/data/IDataClass.h"
#include "framework/data/ItemPairHandler.h"
#include "framework/data/JsonFieldTable.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// A save tree shaped like the game's: a root with nested sub-records, lists of them, maps
// keyed by id and by name, enums, item pairs. Shared by the save tests and the benchmark.
namespace Halvern::SaveTest {

enum class Element : int { kNone = 0, kFire = 1, kWater = 2, kWood = 3 };

class SkillSaveData : public DataDirtyHandler {
public:
    int skillId = 0;
    int level = 1;
    static const JsonFieldTable<SkillSaveData>& JsonFields();
};

class HeroSaveData : public DataDirtyHandler {
public:
    int heroId = 0;
    int level = 1;
    int star = 0;
    float exp = 0.f;
    Element element = Element::kNone;
    std::string nickName;
    std::vector<SkillSaveData> skills;
    std::vector<int> equipIds;
    static const JsonFieldTable<HeroSaveData>& JsonFields();
};

class TaskSaveData : public DataDirtyHandler {
public:
    int taskId = 0;
    int progress = 0;
    bool isRewarded = false;
    static const JsonFieldTable<TaskSaveData>& JsonFields();
};

class PlayerSaveData : public IDataClass {
public:
    std::string playerName;
    int level = 0;
    std::int64_t coins = 0;
    std::int64_t lastLoginTicks = 0;
    double playSeconds = 0;
    bool isNoAds = false;
    std::vector<HeroSaveData> heroes;
    std::map<int, TaskSaveData> tasks;
    std::unordered_map<std::string, int> counters;
    ItemPairHandler bag;
    std::vector<int> unlockedLevels;
    std::vector<bool> guideFlags;
    std::map<std::string, std::vector<int>> chapterStars;

    // A check value over the fields above, kept by tests that must tell a whole record from
    // a mixed or torn one.
    std::int64_t checksum = 0;
    [[nodiscard]] std::int64_t ComputeChecksum() const;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    static const JsonFieldTable<PlayerSaveData>& JsonFields();

    // --- hooks the tests steer
    static inline int s_LoadFinishCalls = 0;
    static inline int s_FailLoadFinishTimes = 0;  // the next n hooks throw
    static inline int s_FailForLevel = -1;         // a loaded record of this level throws in its hook
};

// The handler as the game declares one.
class PlayerSaveHandler : public DataClassHandler<PlayerSaveData> {
public:
    PlayerSaveHandler() {
        Load();
        EnableAutoSave();
    }
};

// A record filled with varied values: CJK and escaped texts, big numbers, nesting.
PlayerSaveData MakeRichRecord(int heroCount);

}  // namespace Halvern::SaveTest
