// Load and save of the player's record of a late-game player (every hero owned and raised,
// every level on three stars with its rewards taken, the homeland built up, tasks,
// achievements and stages under way, a full sign-in turn, many item counters, a long list of
// granted purchases), through its encrypted file, beside a bare JSON parse of the same text.
// The tables come from the save tests' fixtures. Targets: load and save each under 2 ms, and
// at most 3 times the bare parse.
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/SerializeHelper.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDPropConfigTable.h"
#include "bench/SaveBenchWorld.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace Fenmark::Game;
using Handler = Fenmark::Game::PlayerInfoMgr;

// A data folder of its own and the tables the record reads, once for the run.
class BenchWorld {
public:
    BenchWorld() : m_World("fenmark-save-bench") { BuildLateGameRecord(); }

    [[nodiscard]] const std::string& Json() const { return m_Json; }

private:
    // A new player raised to the end of the game, written to the save file.
    void BuildLateGameRecord() {
        Handler::ResetForTest();
        Handler::Load();
        GameData& data = *Handler::data();
        data.AddLevel(35);
        for (int level = 1; level <= 35; ++level) {
            data.SetLevelStar(level, 3);
            for (int star = 1; star <= 3; ++star) data.GetLevelRewardByStar(level, star);
            data.GetLevelMoneyBox(level);
        }
        for (FriendSaveData& hero : data.friendsDatas.saveDatas) {
            data.friendsDatas.AddNewFriend(hero.id);
        }
        for (FriendSaveData& hero : data.friendsDatas.saveDatas) {
            hero.starLv = 3;
            hero.lv = 25;
        }
        for (const TDPropConfig& row : TDPropConfigTable::dataList()) data.AddProp(row.id(), 250, false);
        for (int id = 1000; id < 1060; ++id) data.propSaveDatas.GetPropSaveData(id).num = id;  // retired items kept
        for (HomelandData& building : data.homelandDatas.saveDatas) {
            building.level = 10;
            building.state = HomelandData::kStateNormal;
            building.produceCount = 1234;
            building.produceCountTmp = 2345;
        }
        for (DailyTaskData& task : data.taskDatas.lstTasks) task.current = 3;
        for (AchievementData& achievement : data.achieveDatas.saveDatas) achievement.current = 777;
        for (int day = 1; day <= 28; ++day) data.lstSignDay.push_back(day);
        data.signInDay = 28;
        data.signInTimes = 28;
        data.signInTurn = 14;
        for (int i = 0; i < 120; ++i) data.MarkPurchaseGranted("GPA.3391-2240-1182-" + std::to_string(10000 + i));
        data.currencyData.coin = 987654;
        data.currencyData.diamond = 12345;
        data.playerData.lv = 28;
        data.playerData.exp = 1500;
        m_Json = Halvern::SerializeHelper::ToJsonText(data);
        if (!Handler::Save(true)) {
            std::fprintf(stderr, "the late-game record was not written\n");
            std::exit(1);
        }
    }

    Fenmark::Bench::SaveBenchWorld m_World;
    std::string m_Json;
};

const BenchWorld& World() {
    static const BenchWorld s_World;
    return s_World;
}

// From the file to a ready record: read, decrypt, parse, the load steps.
void BM_LoadLateGameRecord(benchmark::State& state) {
    World();
    for (auto _ : state) {
        state.PauseTiming();  // dropping the last record is not part of a load
        Handler::ResetForTest();
        (void)Handler::dataFilePath();
        state.ResumeTiming();
        Handler::Load();
        benchmark::DoNotOptimize(Handler::data()->lstLevelData.size());
    }
    if (Handler::data()->lstLevelData.size() != 35) state.SkipWithError("the record did not load whole");
    state.counters["json_bytes"] = static_cast<double>(World().Json().size());
}
BENCHMARK(BM_LoadLateGameRecord)->Unit(benchmark::kMicrosecond);

// From the record to the file: JSON, encryption, the crash-safe write.
void BM_SaveLateGameRecord(benchmark::State& state) {
    World();
    Handler::ResetForTest();
    Handler::Load();
    for (auto _ : state) {
        if (!Handler::Save(true)) state.SkipWithError("save failed");
    }
    state.counters["json_bytes"] = static_cast<double>(World().Json().size());
}
BENCHMARK(BM_SaveLateGameRecord)->Unit(benchmark::kMicrosecond);

// The part of a save before the file: JSON and encryption (the rest is the crash-safe
// write: the backup and the file, each written to a temporary, synced and renamed).
void BM_SaveTextOnly(benchmark::State& state) {
    World();
    Handler::ResetForTest();
    Handler::Load();
    for (auto _ : state) {
        std::string text = Halvern::SerializeHelper::ToJsonText(*Handler::data());
        if (!Halvern::SerializeHelper::EncodeFileText(text, true)) state.SkipWithError("encryption failed");
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_SaveTextOnly)->Unit(benchmark::kMicrosecond);

// The yardsticks: a bare parse of the same JSON text into a tree, and the record's own
// pull parser walking every token of it without building anything.
void BM_BareJsonParse(benchmark::State& state) {
    const std::string& text = World().Json();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMicrosecond);

void BM_JsonToRecordOnly(benchmark::State& state) {
    const std::string& text = World().Json();
    for (auto _ : state) {
        GameData record;
        std::string error;
        if (!Halvern::SerializeHelper::FromJsonText(text, record, error)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(record.lstLevelData.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonToRecordOnly)->Unit(benchmark::kMicrosecond);

void BM_RecordToJsonOnly(benchmark::State& state) {
    World();
    Handler::ResetForTest();
    Handler::Load();
    for (auto _ : state) benchmark::DoNotOptimize(Halvern::SerializeHelper::ToJsonText(*Handler::data()));
}
BENCHMARK(BM_RecordToJsonOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
