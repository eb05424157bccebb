/*
 * Gives the save records their JSON field tables and makes the data that save tests compare. A
 * filled record carries a check value computed from its own contents, so a test can compute it
 * again after a load and compare. The load hook counts its calls and can be told through static
 * members to throw, either for the next few calls or for one level. Those members are shared by
 * all records in the process, so a test that sets them affects later loads too.
 */
#include "tests/framework/data/SaveTestRecords.h"

#include <stdexcept>

namespace Halvern::SaveTest {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const JsonFieldTable<SkillSaveData>& SkillSaveData::JsonFields() {
    static const JsonFieldTable<SkillSaveData> table{
        HALVERN_JSON_FIELD(SkillSaveData, skillId),
        HALVERN_JSON_FIELD(SkillSaveData, level),
    };
    return table;
}

const JsonFieldTable<HeroSaveData>& HeroSaveData::JsonFields() {
    static const JsonFieldTable<HeroSaveData> table{
        HALVERN_JSON_FIELD(HeroSaveData, heroId),   HALVERN_JSON_FIELD(HeroSaveData, level),
        HALVERN_JSON_FIELD(HeroSaveData, star),     HALVERN_JSON_FIELD(HeroSaveData, exp),
        HALVERN_JSON_FIELD(HeroSaveData, element),  HALVERN_JSON_FIELD(HeroSaveData, nickName),
        HALVERN_JSON_FIELD(HeroSaveData, skills),   HALVERN_JSON_FIELD(HeroSaveData, equipIds),
    };
    return table;
}

const JsonFieldTable<TaskSaveData>& TaskSaveData::JsonFields() {
    static const JsonFieldTable<TaskSaveData> table{
        HALVERN_JSON_FIELD(TaskSaveData, taskId),
        HALVERN_JSON_FIELD(TaskSaveData, progress),
        HALVERN_JSON_FIELD(TaskSaveData, isRewarded),
    };
    return table;
}

const JsonFieldTable<PlayerSaveData>& PlayerSaveData::JsonFields() {
    static const JsonFieldTable<PlayerSaveData> table{
        HALVERN_JSON_FIELD(PlayerSaveData, playerName),     HALVERN_JSON_FIELD(PlayerSaveData, level),
        HALVERN_JSON_FIELD(PlayerSaveData, coins),          HALVERN_JSON_FIELD(PlayerSaveData, lastLoginTicks),
        HALVERN_JSON_FIELD(PlayerSaveData, playSeconds),    HALVERN_JSON_FIELD(PlayerSaveData, isNoAds),
        HALVERN_JSON_FIELD(PlayerSaveData, heroes),         HALVERN_JSON_FIELD(PlayerSaveData, tasks),
        HALVERN_JSON_FIELD(PlayerSaveData, counters),       HALVERN_JSON_FIELD(PlayerSaveData, bag),
        HALVERN_JSON_FIELD(PlayerSaveData, unlockedLevels), HALVERN_JSON_FIELD(PlayerSaveData, guideFlags),
        HALVERN_JSON_FIELD(PlayerSaveData, chapterStars),   HALVERN_JSON_FIELD(PlayerSaveData, checksum),
    };
    return table;
}

// For a new record after InitWithEmptyData(), with no tasks or bag pairs: 1 * 31 + 100 * 7 + 0 =
// 731, the hero makes it 731 * 131 + 1001 * 17 + 1 = 112779, and its default skill adds 1 for
// 112780. The name counts only by its length in bytes, and fields such as counters and guideFlags
// do not count.
std::int64_t PlayerSaveData::ComputeChecksum() const {
    // Unsigned, so the sum wraps instead of overflowing.
    const auto u = [](auto v) { return static_cast<std::uint64_t>(v); };
    std::uint64_t sum = u(level) * 31 + u(coins) * 7 + playerName.size();
    for (const HeroSaveData& hero : heroes) {
        // Multiplying the running sum first makes the order of heroes matter. Skills are only
        // added, so swapping two within a hero changes nothing.
        sum = sum * 131 + u(hero.heroId) * 17 + u(hero.level);
        for (const SkillSaveData& skill : hero.skills) sum += u(skill.skillId) * 3 + u(skill.level);
    }
    // The map iterates in key order, so the order of insertion cannot change the result.
    for (const auto& [id, task] : tasks) sum = sum * 7 + u(id) + u(task.progress);
    for (const ItemPair& pair : bag.a) sum += u(pair.a) * 11 + u(pair.b);
    return static_cast<std::int64_t>(sum);
}

// Appends a hero rather than replacing the list, and leaves checksum as it was.
void PlayerSaveData::InitWithEmptyData() {
    level = 1;
    coins = 100;
    HeroSaveData& hero = heroes.emplace_back();
    hero.heroId = 1001;
    hero.skills.push_back({});
}

void PlayerSaveData::OnDataLoadFinish() {
    // Counted before anything can throw, so failed calls are included.
    ++s_LoadFinishCalls;
    // With the counter at 2, two calls throw and the third goes on to the level check.
    if (s_FailLoadFinishTimes > 0) {
        --s_FailLoadFinishTimes;
        throw std::runtime_error("load hook failed on purpose");
    }
    if (level == s_FailForLevel) throw std::runtime_error("this record's hook fails on purpose");
}

// The same heroCount gives the same contents each time; zero gives a record without heroes.
PlayerSaveData MakeRichRecord(int heroCount) {
    PlayerSaveData record;
    record.playerName = "勇者 \"Ada\" \\ line\nbreak\ttab";
    record.level = 42;
    record.coins = 9'007'199'254'740'993;  // beyond what a double holds exactly
    record.lastLoginTicks = 638'450'000'000'000'000;
    record.playSeconds = 12345.678;
    record.isNoAds = true;
    for (int i = 0; i < heroCount; ++i) {
        HeroSaveData& hero = record.heroes.emplace_back();
        hero.heroId = 1000 + i;
        // Levels run from 1 to 60 and start again: hero 59 has 60, hero 60 has 1.
        hero.level = 1 + i % 60;
        hero.star = i % 6;
        hero.exp = 0.1f * static_cast<float>(i);
        hero.element = static_cast<Element>(i % 4);
        hero.nickName = "hero_" + std::to_string(i) + "_英雄";
        for (int s = 0; s < 3; ++s) hero.skills.push_back({});
        for (int s = 0; s < 3; ++s) {
            // Ids do not repeat between heroes: hero 0 has 50000 to 50002, hero 1 has 50003 to
            // 50005.
            hero.skills[static_cast<std::size_t>(s)].skillId = 50000 + i * 3 + s;
            hero.skills[static_cast<std::size_t>(s)].level = 1 + s;
        }
        hero.equipIds = {i, i + 1, i + 2, -i};
    }
    for (int id = 1; id <= 20; ++id) {
        // operator[] creates the entry, and its key must equal the taskId stored inside.
        TaskSaveData& task = record.tasks[id * 100];
        task.taskId = id * 100;
        task.progress = id * 3;
        task.isRewarded = id % 2 == 0;
    }
    record.counters = {{"login_days", 12}, {"ads_watched", 3}, {"name:with|separators", 1}};
    record.bag.a = {{104, 5}, {105, 0}, {2001, 99}};
    record.unlockedLevels = {1, 2, 3, 5, 8, 13};
    record.guideFlags = {true, false, true};
    record.chapterStars = {{"chapter_1", {3, 3, 2}}, {"chapter_2", {}}};
    // Has to come after the fields the sum reads. A test that changes one of them later must
    // compute it again.
    record.checksum = record.ComputeChecksum();
    return record;
}

}  // namespace Halvern::SaveTest
