// The game's tables: a generated 20 MB monster table read through the game's row pattern
// (first load in a fresh process, and repeat loads), and the start-up read of all 42 tables
// on the table worker. The 42 files come from data/assets/config where the shipped content
// has them, else from the test fixtures.
//   game_tables_bench [benchmark flags] [--rows-mb N]

#include "cash/setup/CashSetup.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TableModule.h"
#include "guide/setup/GuideSetup.h"
#include "services/setup/ServicesSetup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace Fenmark::Game;
using Clock = std::chrono::steady_clock;

std::size_t s_TargetBytes = 20u * 1024u * 1024u;
std::string s_SelfPath;

const std::filesystem::path kSourceRoot = FM_SOURCE_DIR;

// Monster rows as the game writes them: a name, a tip longer than a short string, numbers.
std::string MakeMonsterTable() {
    std::string text =
        "Monsters for the loading benchmark\t\t\t\t\t\t\t\t\t\t\n"
        "int\tstring\tint\tstring\tint\tint\tint\tint\tint\tint\tint\n"
        "ID\tMonsterName\tMonsterModel\tTips\tType\tSkill\tSkillRound\tAtkRound\tHp\tAttack\tEffectID\n";
    text.reserve(s_TargetBytes + 256);
    for (int id = 1; text.size() < s_TargetBytes; ++id) {
        text += std::to_string(id);
        text += "\tmonster_";
        text += std::to_string(id % 5000);
        text += '\t';
        text += std::to_string(id % 120 + 1);
        text += "\tWatch out for its charge, round ";
        text += std::to_string(id % 30);
        text += '\t';
        text += std::to_string(id % 5);
        text += '\t';
        text += std::to_string(2000 + id % 300);
        text += '\t';
        text += std::to_string(id % 4 + 2);
        text += '\t';
        text += std::to_string(id % 3 + 1);
        text += '\t';
        text += std::to_string(1000 + id % 7919);
        text += '\t';
        text += std::to_string(50 + id % 97);
        text += '\t';
        text += std::to_string(id % 9 + 1);
        text += '\n';
    }
    return text;
}

// The generated table, written once to a temporary file.
struct MonsterFile {
    std::string path;
    std::size_t size = 0;

    MonsterFile() {
        const std::string text = MakeMonsterTable();
        size = text.size();
        path = (std::filesystem::temp_directory_path() / ("fenmark_game_tables_bench_" + std::to_string(getpid()) + ".txt"))
                   .string();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~MonsterFile() { std::remove(path.c_str()); }
};

MonsterFile& Monsters() {
    static MonsterFile s_File;
    return s_File;
}

// Reads the file as the table loader does and parses it into live rows; the rows read.
int LoadMonsterTable(const std::string& path) {
    Halvern::TableBytes bytes;
    if (Engine::SafeFile::ReadAll(path, bytes) != Engine::SafeFile::ReadResult::kOk) return -1;
    std::unique_ptr<Halvern::ParsedTable> parsed = TDMonsterConfigTable::ParseNew(&bytes, path);
    parsed->Commit();
    return TDMonsterConfigTable::count();
}

// CPU time of this process (user and system: the read, the page faults and the parse).
long long ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The child side of the first-load measurement: a fresh process reads the table once.
int RunFirstLoadChild(const char* path) {
    Halvern::Log::SetLevel(Halvern::LogLevel::Warning);
    const auto start = Clock::now();
    const long long cpuStart = ProcessCpuNanoseconds();
    const int rows = LoadMonsterTable(path);
    const long long cpu = ProcessCpuNanoseconds() - cpuStart;
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    std::printf("%lld %lld %d\n", static_cast<long long>(wall), cpu, rows);
    std::fflush(stdout);
    return rows > 0 ? 0 : 1;
}

// Starts this program as a fresh process that loads the table once; its CPU time in seconds
// (the wall time goes to wallSeconds). On a busy machine the wall time also counts the time
// other programs held the CPU, so the CPU time is what the benchmark reports.
double MeasureFirstLoad(const std::string& path, int& rows, double& wallSeconds) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(s_SelfPath.c_str(), s_SelfPath.c_str(), "--first-load-child", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[128] = {};
    const ssize_t got = read(out[0], buffer, sizeof(buffer) - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long wall = 0;
    long long cpu = 0;
    if (got <= 0 || std::sscanf(buffer, "%lld %lld %d", &wall, &cpu, &rows) != 3) return -1;
    wallSeconds = static_cast<double>(wall) / 1e9;
    return static_cast<double>(cpu) / 1e9;
}

void BM_MonsterTableFirstLoad(benchmark::State& state) {
    const MonsterFile& file = Monsters();
    int rows = 0;
    double wallTotal = 0;
    for (auto _ : state) {
        double wall = 0;
        const double seconds = MeasureFirstLoad(file.path, rows, wall);
        if (seconds < 0) {
            state.SkipWithError("the first-load process failed");
            break;
        }
        wallTotal += wall;
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = rows;
    if (state.iterations() > 0) state.counters["wall_ms"] = wallTotal * 1e3 / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_MonsterTableFirstLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MonsterTableRepeatLoad(benchmark::State& state) {
    const MonsterFile& file = Monsters();
    Halvern::Log::SetLevel(Halvern::LogLevel::Warning);
    Halvern::TableBytes bytes;
    Engine::SafeFile::ReadAll(file.path, bytes);
    int rows = 0;
    for (auto _ : state) {
        std::unique_ptr<Halvern::ParsedTable> parsed = TDMonsterConfigTable::ParseNew(&bytes, file.path);
        rows = parsed->rowCount();
        benchmark::DoNotOptimize(parsed);
    }
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
    state.counters["rows"] = rows;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_MonsterTableRepeatLoad)->Unit(benchmark::kMillisecond);

// The start-up read: the 42 descriptors of the table module, read and parsed on the worker,
// then put live on this thread. Files come from the shipped content first, then the fixtures.
void BM_Preload42Tables(benchmark::State& state) {
    Halvern::Log::SetLevel(Halvern::LogLevel::Error);
    Halvern::FileMgr::ResetInstance();
    Halvern::FileMgr::S().AddSearchPath((kSourceRoot / "data/assets").string());
    Halvern::FileMgr::S().AddSearchPath((kSourceRoot / "tests/game/tables/fixtures").string());
    InstallGuideLayer();
    InstallServicesLayer();
    InstallCashLayer();
    int failed = 0;
    std::size_t tables = 0;
    for (auto _ : state) {
        const std::vector<Halvern::TDTableMetaData> list = TableModule::BuildPreloadList();
        Halvern::TableReadThreadWork work;
        for (const Halvern::TDTableMetaData& table : list) work.AddJob(table.tableName, table.onParse);
        work.Start();
        work.WaitUntilDone(std::chrono::seconds(60));
        failed = static_cast<int>(work.CommitAll().failures.size());
        tables = list.size();
    }
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
    state.counters["tables"] = static_cast<double>(tables);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Preload42Tables)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--first-load-child") == 0) return RunFirstLoadChild(argv[2]);
    s_SelfPath = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows-mb") == 0 && i + 1 < argc) {
            s_TargetBytes = static_cast<std::size_t>(std::atof(argv[++i]) * 1024 * 1024);
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
