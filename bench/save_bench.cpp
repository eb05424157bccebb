// Save and load of a save record of about 1 MB of JSON through its encrypted file:
// JSON mapping, AES, Base64 and the crash-safe file steps, each way. Target: under 10 ms.
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"
#include "framework/data/DataClassHandler.h"
#include "framework/data/FilePath.h"
#include "framework/data/IDataClass.h"
#include "framework/data/ItemPair.h"
#include "framework/data/JsonFieldTable.h"
#include "framework/data/SerializeHelper.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Halvern;

// Mixes the shapes a record can hold: plain numbers, a string, a list of ints and a list of
// ItemPair values.
class BenchHero : public DataDirtyHandler {
public:
    int heroId = 0;
    int level = 0;
    float exp = 0.f;
    std::string nickName;
    std::vector<int> skills;
    std::vector<ItemPair> equips;
    static const JsonFieldTable<BenchHero>& JsonFields() {
        // Built on the first call and then shared by every hero, so mapping 5,900 of them does not
        // build 5,900 tables.
        static const JsonFieldTable<BenchHero> table{
            HALVERN_JSON_FIELD(BenchHero, heroId), HALVERN_JSON_FIELD(BenchHero, level),
            HALVERN_JSON_FIELD(BenchHero, exp),    HALVERN_JSON_FIELD(BenchHero, nickName),
            HALVERN_JSON_FIELD(BenchHero, skills), HALVERN_JSON_FIELD(BenchHero, equips),
        };
        return table;
    }
};

// The root of the record. It adds a 64-bit number, a list of mapped objects and a map with int
// keys to the shapes in BenchHero.
class BenchSave : public IDataClass {
public:
    std::string playerName;
    std::int64_t coins = 0;
    std::vector<BenchHero> heroes;
    std::map<int, int> taskProgress;
    static const JsonFieldTable<BenchSave>& JsonFields() {
        static const JsonFieldTable<BenchSave> table{
            HALVERN_JSON_FIELD(BenchSave, playerName),
            HALVERN_JSON_FIELD(BenchSave, coins),
            HALVERN_JSON_FIELD(BenchSave, heroes),
            HALVERN_JSON_FIELD(BenchSave, taskProgress),
        };
        return table;
    }
};

// Its functions are called on the class itself, so the cases below share one current record. That
// is why Prepare resets it first.
class BenchSaveHandler : public DataClassHandler<BenchSave> {};

// About 1 MB of JSON.
BenchSave MakeRecord() {
    // Everything is derived from the loop index, so each call gives the same record and the cases
    // work on equal data.
    BenchSave save;
    save.playerName = "bench player";
    save.coins = 123456789;
    for (int i = 0; i < 5900; ++i) {
        // The reference is good only until the next emplace_back, which may move the heroes to a
        // larger buffer.
        BenchHero& hero = save.heroes.emplace_back();
        hero.heroId = 100000 + i;
        // Levels repeat from 0 to 79. Hero 81, for example, gets heroId 100081, level 1, skills 81
        // to 84 and equips {81, 1}, {88, 3} and {90, 12}.
        hero.level = i % 80;
        hero.exp = 0.37f * static_cast<float>(i);
        hero.nickName = "hero number " + std::to_string(i);
        hero.skills = {i, i + 1, i + 2, i + 3};
        hero.equips = {{i, 1}, {i + 7, 3}, {i + 9, 12}};
    }
    // The keys run 0, 10, 20 up to 19990, giving 2,000 entries with gaps between them.
    for (int i = 0; i < 2000; ++i) save.taskProgress[i * 10] = i;
    return save;
}

// A temporary data folder for the whole run.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fenmark-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the finished name is in
        // pattern only after the call.
        if (mkdtemp(pattern.data())) m_Path = pattern;
        // argv points into m_Path, so the path is filled first and not touched until Initialize
        // has returned.
        const char* argv[] = {"bench", "--data-dir", m_Path.c_str()};
        Engine::Application::ResetForTest();
        Engine::Application::Initialize(3, argv);
        FilePath::ResetForTest();
        Engine::LogSink::SetEcho(false);
    }
    ~BenchFolder() {
        // With an error_code, remove_all reports a failure to delete there and does not throw it
        // out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }

private:
    std::string m_Path;
};

// Common start for the cases that use the handler. The folder is created on the first call, shared
// by later ones and deleted at program exit. Whatever Load finds, perhaps a file saved by an
// earlier case, is overwritten by the generated record. The dirty recorder is attached last, when
// the heroes are already in place.
void Prepare() {
    static BenchFolder s_Folder;
    BenchSaveHandler::ResetForTest();
    BenchSaveHandler::Load();
    *BenchSaveHandler::data() = MakeRecord();
    BenchSaveHandler::AttachDirtyRecorder();
}

void BM_SaveFullRecord(benchmark::State& state) {
    Prepare();
    // Measured once, outside the timing. It is the size of the plain JSON, so the throughput below
    // is in JSON bytes and not in bytes of the encrypted file.
    const std::size_t jsonBytes = SerializeHelper::ToJsonText(*BenchSaveHandler::data()).size();
    for (auto _ : state) {
        if (!BenchSaveHandler::Save(true)) state.SkipWithError("save failed");
    }
    state.counters["json_bytes"] = static_cast<double>(jsonBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * jsonBytes));
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMillisecond);

void BM_LoadFullRecord(benchmark::State& state) {
    Prepare();
    // Puts the file on disk for the loop, which drops the record in memory and reads it back each
    // time.
    BenchSaveHandler::Save(true);
    for (auto _ : state) {
        state.PauseTiming();  // dropping the last record is not part of a load
        // Without the reset the record from the previous round would still be there. The path is
        // also asked for during the pause, so that call is not timed.
        BenchSaveHandler::ResetForTest();
        (void)BenchSaveHandler::dataFilePath();
        state.ResumeTiming();
        BenchSaveHandler::Load();
        benchmark::DoNotOptimize(BenchSaveHandler::data()->heroes.size());
        // The saved record has 5,900 heroes, so an empty list means the file was not read back.
        if (BenchSaveHandler::data()->heroes.empty()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMillisecond);

// The parts on their own, to see where the time goes.
void BM_JsonWrite(benchmark::State& state) {
    const BenchSave save = MakeRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::ToJsonText(save));
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

void BM_JsonRead(benchmark::State& state) {
    const std::string text = SerializeHelper::ToJsonText(MakeRecord());
    for (auto _ : state) {
        // Each round reads into a new record. Holding it by pointer lets reset() destroy it inside
        // the pause; a plain local would be destroyed at the end of the loop body, with the clock
        // running.
        auto save = std::make_unique<BenchSave>();
        std::string error;
        if (!SerializeHelper::FromJsonText(text, *save, error)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(save->heroes.size());
        state.PauseTiming();  // as in a load, dropping the record is not part of the read
        save.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

void BM_Encrypt(benchmark::State& state) {
    const std::string json = SerializeHelper::ToJsonText(MakeRecord());
    for (auto _ : state) {
        // EncodeFileText replaces its argument, so each round needs a new copy of the JSON. The
        // time of that copy is part of the result.
        std::string text = json;
        SerializeHelper::EncodeFileText(text, true);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_Encrypt)->Unit(benchmark::kMillisecond);

void BM_Decrypt(benchmark::State& state) {
    std::string file = SerializeHelper::ToJsonText(MakeRecord());
    // Encoded once during setup. The loop then times only a copy of the encoded text and its
    // decoding.
    SerializeHelper::EncodeFileText(file, true);
    for (auto _ : state) {
        std::string text = file;
        std::string error;
        SerializeHelper::DecodeFileText(text, true, error);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMillisecond);

// Reads the raw file without decoding or mapping it, which gives the disk's share of
// BM_LoadFullRecord.
void BM_ReadFile(benchmark::State& state) {
    Prepare();
    BenchSaveHandler::Save(true);
    for (auto _ : state) {
        std::string bytes;
        Engine::SafeFile::ReadAll(BenchSaveHandler::dataFilePath(), bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
