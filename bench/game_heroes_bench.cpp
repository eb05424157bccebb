// Loading the hero records of a player who owns 200 heroes (a hero table of 200 rows built
// from the save tests' hero row, every hero raised, a full team): the records from their
// JSON text with the load's set-up (id index, star levels, the grant of hero 1), and the
// whole save file with every other record. Target: the hero records under 1 ms.
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/SerializeHelper.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "bench/SaveBenchWorld.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Fenmark::Game;
using Handler = Fenmark::Game::PlayerInfoMgr;

constexpr int kHeroes = 200;
const std::filesystem::path kSourceRoot = FM_SOURCE_DIR;

using Fenmark::Bench::Fail;

class BenchWorld {
public:
    BenchWorld() : m_World("fenmark-heroes-bench", [](const std::string& folder) { return WriteHeroTable(folder); }) {
        if (TDFriendConfigTable::dataList().size() != kHeroes) Fail("the hero table is not the bench's");
        BuildSave();
    }
    [[nodiscard]] const std::string& HeroesJson() const { return m_HeroesJson; }

private:
    // The fixture's hero table with its first row repeated for ids 1 to 200, elements in turn.
    // Returns the folder that holds it.
    static std::string WriteHeroTable(const std::string& folder) {
        std::ifstream in(kSourceRoot / "tests/game/save/fixtures/config/FriendConfig.txt");
        std::string line;
        std::ostringstream out;
        for (int i = 0; i < 3 && std::getline(in, line); ++i) out << line << '\n';
        if (!std::getline(in, line)) Fail("the fixture hero table is empty");
        // The columns after ID, name and element.
        std::size_t at = 0;
        for (int column = 0; column < 3 && at != std::string::npos; ++column) at = line.find('\t', at + 1);
        if (at == std::string::npos) Fail("the fixture hero row is short");
        const std::string rest = line.substr(at);
        for (int id = 1; id <= kHeroes; ++id) out << id << "\tHero " << id << '\t' << (id - 1) % 5 << rest << '\n';
        const std::filesystem::path tables = std::filesystem::path(folder) / "tables";
        std::filesystem::create_directories(tables / "config");
        std::ofstream(tables / "config/FriendConfig.txt") << out.str();
        return tables.string();
    }
    void BuildSave() {
        Handler::ResetForTest();
        Handler::Load();
        FriendsSaveDatas& heroes = Handler::data()->friendsDatas;
        for (int id = 1; id <= kHeroes; ++id) heroes.AddNewFriend(id);
        for (FriendSaveData& hero : heroes.saveDatas) {
            hero.starLv = 1 + hero.id % 5;
            hero.lv = 1 + hero.id % 40;
        }
        for (FriendSaveData& member : heroes.fightList) heroes.AddFriendLv(member.id);
        if (heroes.saveDatas.size() != kHeroes || heroes.fightList.size() != 5) Fail("the save is not the bench's");
        m_HeroesJson = Halvern::SerializeHelper::ToJsonText(heroes);
        if (!Handler::Save(true)) Fail("the save was not written");
    }

    Fenmark::Bench::SaveBenchWorld m_World;
    std::string m_HeroesJson;
};

const BenchWorld& World() {
    static const BenchWorld s_World;
    return s_World;
}

// The hero records from their text to ready: parse, set-up, the load's grant of hero 1.
void BM_LoadHeroRecords(benchmark::State& state) {
    const std::string& text = World().HeroesJson();
    for (auto _ : state) {
        FriendsSaveDatas heroes;
        std::string error;
        if (!Halvern::SerializeHelper::FromJsonText(text, heroes, error)) state.SkipWithError("read failed");
        heroes.OnDataLoadFinish();
        heroes.AddNewFriend(1);
        benchmark::DoNotOptimize(heroes.GetFriendSaveData(kHeroes));
    }
    state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadHeroRecords)->Unit(benchmark::kMicrosecond);

// The whole save file with the 200 heroes: read, decrypt, parse, every record's set-up.
void BM_LoadSaveWith200Heroes(benchmark::State& state) {
    World();
    for (auto _ : state) {
        state.PauseTiming();
        Handler::ResetForTest();
        (void)Handler::dataFilePath();
        state.ResumeTiming();
        Handler::Load();
        benchmark::DoNotOptimize(Handler::data()->friendsDatas.saveDatas.size());
    }
    if (Handler::data()->friendsDatas.GetUnlockFriendsNum() != kHeroes) state.SkipWithError("the save did not load whole");
}
BENCHMARK(BM_LoadSaveWith200Heroes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
