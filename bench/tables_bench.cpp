// Table loading: parsing a large generated table into typed rows, next to merely reading
// the file from disk. Run with --benchmark_filter or the defaults; the table is about 20 MB.

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace {

using namespace Halvern;

// A row shaped like the game's monster and skill rows: ids, numbers, flags, names, list cells.
class TDBenchRow : public TDRow<TDBenchRow> {
public:
    // Ties each column name to the member that receives it. The ten names and their order agree
    // with the third line of MakeTableText and the member types with its second line, so a column
    // is added or changed in all three places.
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"ID", &TDBenchRow::m_Id},         TableColumn{"Name", &TDBenchRow::m_Name},
                          TableColumn{"Level", &TDBenchRow::m_Level},   TableColumn{"Hp", &TDBenchRow::m_Hp},
                          TableColumn{"Speed", &TDBenchRow::m_Speed},   TableColumn{"IsBoss", &TDBenchRow::m_IsBoss},
                          TableColumn{"Skills", &TDBenchRow::m_Skills}, TableColumn{"Scale", &TDBenchRow::m_Scale},
                          TableColumn{"Model", &TDBenchRow::m_Model},   TableColumn{"Element", &TDBenchRow::m_Element}};
    }
    [[nodiscard]] int id() const { return m_Id; }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Level = 0;
    int m_Hp = 0;
    float m_Speed = 0.f;
    bool m_IsBoss = false;
    // Cells such as "1001|1002|2100" are kept as text, so splitting the list is not part of the
    // measured parse.
    std::string m_Skills;
    float m_Scale = 0.f;
    std::string m_Model;
    int m_Element = 0;
};

class TDBenchTable : public TDTable<TDBenchTable, TDBenchRow, int> {
public:
    static constexpr std::string_view kTableName = "bench_monsters";
};

// 20 x 1024 x 1024 = 20,971,520 bytes. The row count follows from this size and is not fixed
// anywhere.
constexpr std::size_t kTargetBytes = 20u * 1024u * 1024u;

// Writes three header lines (a description, the column types, the column names) and then rows
// until the target is reached. The size is checked only between rows, so the last row is complete
// and the text ends slightly over the target; the 256 extra bytes reserved cover that.
std::string MakeTableText() {
    std::string text =
        "Monsters for the loading benchmark\t\t\t\t\t\t\t\t\t\n"
        "int\tstring\tint\tint\tfloat\tbool\tstring\tfloat\tstring\tint\n"
        "ID\tName\tLevel\tHp\tSpeed\tIsBoss\tSkills\tScale\tModel\tElement\n";
    text.reserve(kTargetBytes + 256);
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        text += std::to_string(id);
        text += "\tmonster_";
        text += std::to_string(id);
        text += "\t";
        // The modulos keep values in small ranges while ids keep rising. Row 100 gets level 11, hp
        // 1100, the boss flag 1, skills "1001|1002|2100", model 100 and element 1.
        text += std::to_string(id % 90 + 1);
        text += "\t";
        text += std::to_string(1000 + id % 7919);
        text += "\t1.25\t";
        text += (id % 50 == 0) ? "1" : "0";
        text += "\t1001|1002|";
        text += std::to_string(2000 + id % 300);
        text += "\t0.85\tmodels/monster_";
        text += std::to_string(id % 120);
        text += "\t";
        text += std::to_string(id % 5 + 1);
        text += "\n";
    }
    return text;
}

// The generated table, written once to a temporary file.
struct BenchTable {
    std::string path;
    // The same content as the file, held in memory so that parsing can be timed without disk
    // reads.
    TableBytes bytes;

    BenchTable() {
        const std::string text = MakeTableText();
        bytes.assign(text.begin(), text.end());
        path = (std::filesystem::temp_directory_path() / "fenmark_tables_bench.txt").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone reads it. Binary mode prevents newline translation, so the file
        // is as long as bytes.
        std::ofstream(path, std::ios::binary) << text;
    }
    ~BenchTable() { std::remove(path.c_str()); }
};

BenchTable& Table() {
    // Generated on the first call, which both cases make before their timed loops, and kept until
    // program exit, when the destructor deletes the file.
    static BenchTable s_Table;
    return s_Table;
}

void BM_ReadTableFile(benchmark::State& state) {
    const std::string& path = Table().path;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses stop this from being parsed as a function declaration. Stream
        // iterators give no length in advance, so the buffer grows while reading and that growth
        // is timed too.
        TableBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Table().bytes.size()));
}
BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond);

void BM_ParseTableIntoRows(benchmark::State& state) {
    const TableBytes& bytes = Table().bytes;
    Log::SetLevel(LogLevel::Warning);  // the per-table success line is not what is measured
    int rows = 0;
    for (auto _ : state) {
        // The same bytes are parsed in every round. The parsed table is destroyed at the end of
        // each round, so freeing its rows counts towards the time; the row count is copied out
        // before that.
        std::unique_ptr<ParsedTable> parsed = TDBenchTable::ParseNew(&bytes, Table().path);
        rows = parsed->rowCount();
        benchmark::DoNotOptimize(parsed);
    }
    Log::SetLevel(LogLevel::Normal);
    state.counters["rows"] = rows;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseTableIntoRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
