/*
 * Exercises the save path of DataClassHandler through PlayerSaveHandler: a record is loaded when a
 * handler is built, changed, marked dirty, encoded and written to disk, with the previous file
 * kept as backup. The record and its path are static state shared by the tests, so the fixture
 * resets them around each test, and Restart drops both handler and state to make the next Start
 * read from disk. Damaged, absent and blocked files are set up by hand to follow the fallback from
 * file to backup to fresh record. The last test kills a writing child process and checks what
 * remains readable.
 */
#include "framework/data/DataClassHandler.h"

#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "framework/data/EncryptUtil.h"
#include "framework/data/FilePath.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/SaveFile.h"
#include "framework/data/SerializeHelper.h"
#include "tests/framework/data/SaveTestRecords.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Halvern {
namespace {

using SaveTest::PlayerSaveData;
using SaveTest::PlayerSaveHandler;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which is why the stored fixture is
// checked for being non-empty before use.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes straight to the path, without the backup step of a save, so a planted file leaves the
// .bak beside it untouched.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Files in the folder whose names start with the prefix.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    // Throws when the folder does not exist, and yields entries in no fixed order; the tests pick
    // an entry only after checking that it is the single one.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path().string());
    }
    return found;
}

// Uses the seeds in force, so a planted text gets through decryption and is turned down at a later
// step.
std::string Encrypted(const std::string& text) {
    const SaveCipherSettings& cipher = SaveCipherSettings::Current();
    return EncryptUtil::AesStr(text, cipher.keySeed, cipher.ivSeed);
}

// Every test starts a fresh run with its own data folder; Restart() is the next run of the
// game over the same files.
class DataClassHandlerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FilePath::ResetForTest();
        SaveCipherSettings::ResetForTest();
        PlayerSaveHandler::ResetForTest();
        PlayerSaveData::s_LoadFinishCalls = 0;
        PlayerSaveData::s_FailLoadFinishTimes = 0;
        PlayerSaveData::s_FailForLevel = -1;
    }
    void TearDown() override {
        // The handler goes first, while the engine whose events and timer it uses is still
        // running.
        m_Handler.reset();
        PlayerSaveHandler::ResetForTest();
        FilePath::ResetForTest();
        EngineTest::TearDown();
    }

    // Building the handler loads the record. Drop an old handler first, as Restart does: the
    // assignment would otherwise build the new one while the old one still listens.
    void Start() { m_Handler = std::make_unique<PlayerSaveHandler>(); }
    void Restart() {
        m_Handler.reset();
        PlayerSaveHandler::ResetForTest();
        Start();
    }
    static PlayerSaveData& Data() { return *PlayerSaveHandler::data(); }
    static std::string Path() { return PlayerSaveHandler::dataFilePath(); }
    static std::string Folder() { return PlayerSaveHandler::persistentDataPath4Recorder(); }
    static std::string FileName() { return fs::path(Path()).filename().string(); }
    static std::vector<std::string> CorruptFiles() { return FilesStartingWith(Folder(), FileName() + ".corrupt-"); }
    // Every save file gone, and the next run starts from nothing.
    static void ClearSaves() {
        // The callers drop m_Handler before this. The static state is reset along with the files,
        // so that the next Start does not go on with the record in memory.
        fs::remove_all(FilePath::persistentDataPath() + "cache");
        PlayerSaveHandler::ResetForTest();
    }
    // After a whole record was put in place by value.
    static void Replace(PlayerSaveData record) {
        // Assigning the whole record also replaces its sub-records, so they have to be attached
        // again for their changes to mark the file dirty.
        Data() = std::move(record);
        PlayerSaveHandler::AttachDirtyRecorder();
    }
    static std::vector<std::string> CorruptBackups() {
        return FilesStartingWith(Folder(), FileName() + ".bak.corrupt-");
    }
    // A saved record of the given level, marked dirty first.
    static void SaveLevel(int level) {
        Data().level = level;
        // Save(false) returns false for a clean record, so without this mark the ASSERT could
        // fail.
        Data().SetDataDirty();
        ASSERT_TRUE(PlayerSaveHandler::Save(false));
    }
    // Real time only, as when the game clock is paused.
    void PassRealSeconds(float seconds) {
        // Split into frames of at most 30 s: 181 s becomes six frames of 30 and one of 1.
        while (seconds > 0) {
            const float step = seconds > 30.f ? 30.f : seconds;
            Step(0.f, step);
            seconds -= step;
        }
    }

    std::unique_ptr<PlayerSaveHandler> m_Handler;
};

TEST_F(DataClassHandlerTest, AFirstStartIsFreshAndWritesNothingUntilItsFirstSave) {
    Start();
    ASSERT_NE(PlayerSaveHandler::data(), nullptr);
    EXPECT_EQ(Data().level, 1);  // InitWithEmptyData
    ASSERT_EQ(Data().heroes.size(), 1u);
    EXPECT_TRUE(Data().GetIsDataDirty());
    EXPECT_EQ(PlayerSaveData::s_LoadFinishCalls, 1);
    EXPECT_FALSE(fs::exists(Path()));

    EXPECT_TRUE(PlayerSaveHandler::Save(false));
    const std::string first = ReadBytes(Path());
    std::string cipher;
    EXPECT_TRUE(EncryptUtil::TryDecodeBase64(first, cipher)) << "the file holds Base64 text only";
    EXPECT_FALSE(Data().GetIsDataDirty());
    EXPECT_FALSE(fs::exists(SaveFile::BackupPathFor(Path()))) << "nothing to back up on the first save";

    EXPECT_FALSE(PlayerSaveHandler::Save(false)) << "no change, no write";
    Data().heroes[0].skills[0].level = 9;  // a change deep in the tree marks the whole file
    Data().heroes[0].skills[0].SetDataDirty();
    EXPECT_TRUE(PlayerSaveHandler::Save(false));
    EXPECT_EQ(ReadBytes(SaveFile::BackupPathFor(Path())), first) << "the last good file is the backup";
    EXPECT_TRUE(PlayerSaveHandler::Save(true)) << "forced saves write a clean record";
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(DataClassHandlerTest, ARichRecordRoundTripsThroughItsEncryptedFile) {
    Start();
    Replace(SaveTest::MakeRichRecord(6));
    const std::string expected = SerializeHelper::ToJsonText(Data());
    ASSERT_TRUE(PlayerSaveHandler::Save(true));
    EXPECT_EQ(ReadBytes(Path()).find("Ada"), std::string::npos) << "the file is not readable text";

    Restart();
    EXPECT_EQ(SerializeHelper::ToJsonText(Data()), expected);
    EXPECT_EQ(Data().playerName, "勇者 \"Ada\" \\ line\nbreak\ttab");
    // This is 2^53 + 1, the smallest positive whole number a double cannot hold; a route through
    // double would come back as 9007199254740992.
    EXPECT_EQ(Data().coins, 9'007'199'254'740'993);
    EXPECT_EQ(Data().checksum, Data().ComputeChecksum());
    EXPECT_FALSE(Data().GetIsDataDirty()) << "a record just read is clean";
    Data().bag.AddItemCount(104, 1);  // a loaded sub-record is linked to the file
    EXPECT_TRUE(Data().GetIsDataDirty());
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(DataClassHandlerTest, TheFileNameIsAStableHashOfTheFullTypeName) {
    // Pinned: a change here renames every player's save file.
    struct Case {
        std::string_view text;
        std::int32_t hash;
    };
    // The hash is a signed 32-bit number, so a file name can start with a minus sign, as
    // cache/-2046507216 does.
    const Case cases[] = {
        {"", -2128831035},
        {"a", -468965076},
        {"Fenmark.Game.GameData", -104952313},
        {"Fenmark.Game.RichOXSaveData", 2105926661},
        {"Halvern.SaveTest.PlayerSaveData", -2046507216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(SaveFile::StableHash32(c.text), c.hash);
    }
    EXPECT_EQ(SaveFile::FullTypeName(typeid(PlayerSaveData)), "Halvern.SaveTest.PlayerSaveData");
    EXPECT_EQ(Path(), FilePath::persistentDataPath() + "cache/-2046507216");
    EXPECT_EQ(PlayerSaveHandler::GetDataFilePathByType<SaveTest::HeroSaveData>(),
              Folder() + std::to_string(SaveFile::StableHash32("Halvern.SaveTest.HeroSaveData")));
    PlayerSaveHandler::SetFileNameKey("_late");
    EXPECT_EQ(Path(), FilePath::persistentDataPath() + "cache/-2046507216") << "a key set after first use counts for nothing";

    PlayerSaveHandler::ResetForTest();
    // Both settings go in after the reset and before Path(), since the first use fixes the name.
    // With encryption off the name is the plain type name plus the key, not a hash.
    PlayerSaveHandler::ENCRY = false;
    PlayerSaveHandler::SetFileNameKey("_2");
    EXPECT_EQ(Path(), Folder() + "Halvern.SaveTest.PlayerSaveData_2");
    Start();
    ASSERT_TRUE(PlayerSaveHandler::Save(false));
    EXPECT_TRUE(ReadBytes(Path()).starts_with("{\"playerName\":")) << "plain JSON with encryption off";
}

TEST_F(DataClassHandlerTest, AFileWrittenWithTheDefaultSeedsStillReads) {
    // Made once with the openssl tool from the default seeds; a change of the seeds, of the
    // key derivation or of the member mapping that breaks old saves fails here.
    const std::string fixture =
        ReadBytes((fs::path(__FILE__).parent_path() / "fixtures" / "PlayerSaveData_default_seeds.txt").string());
    ASSERT_FALSE(fixture.empty());
    // Decrypting on its own first tells a seed or key problem from a mapping problem. The fixture
    // starts with bag, while a file written by Save starts with playerName, so loading must go by
    // member name and not by order.
    EXPECT_TRUE(EncryptUtil::UnAesStr(fixture, SaveCipherSettings::kDefaultKeySeed, SaveCipherSettings::kDefaultIvSeed)
                    .starts_with(R"({"bag":{"a":[{"a":104,"b":5},)"));
    // No save has made the folder yet, and the file must be in place before Start, which does the
    // loading.
    fs::create_directories(Folder());
    WriteBytes(Path(), fixture);

    Start();
    EXPECT_EQ(Data().level, 23);
    EXPECT_EQ(Data().playerName, "Ada");
    EXPECT_EQ(Data().coins, 123456789012);
    ASSERT_EQ(Data().heroes.size(), 1u);
    EXPECT_EQ(Data().heroes[0].nickName, "火之子");
    EXPECT_EQ(Data().heroes[0].exp, 1.5f);
    EXPECT_EQ(Data().heroes[0].element, SaveTest::Element::kWater);
    EXPECT_EQ(Data().heroes[0].skills.at(0).skillId, 50001);
    EXPECT_TRUE(Data().tasks.at(300).isRewarded);
    EXPECT_EQ(Data().bag.GetItemCount(2001), 99);
    EXPECT_EQ(Data().isNoAds, false) << "a member the file lacks keeps its default";
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(DataClassHandlerTest, AutoSaveWritesADirtyRecordEvery180SecondsOfRealTime) {
    Start();
    ASSERT_TRUE(Data().GetIsDataDirty());
    Step(1000.f, 0.f);  // game time alone does not count
    // 179 s stays under the period; the 2 s after it make 181 and pass it.
    PassRealSeconds(179.f);
    EXPECT_FALSE(fs::exists(Path()));
    PassRealSeconds(2.f);
    ASSERT_TRUE(fs::exists(Path()));
    EXPECT_FALSE(Data().GetIsDataDirty());

    fs::remove(Path());
    PassRealSeconds(181.f);
    EXPECT_FALSE(fs::exists(Path())) << "a clean record is not written";

    Data().level = 5;
    Data().SetDataDirty();
    PassRealSeconds(181.f);  // each period counts from the pass that fired
    Restart();
    EXPECT_EQ(Data().level, 5);
}

TEST_F(DataClassHandlerTest, GoingToTheBackgroundAndQuittingSaveADirtyRecord) {
    struct Case {
        const char* name;
        EngineEventID event;
        EventParam param;
        bool saves;
    };
    // For the pause event, only a flag of true saves. Each case starts dirty and without a file,
    // so those that write nothing do so because of the event and not because the record was clean.
    const Case cases[] = {
        {"to the background", EngineEventID::OnAfterApplicationPauseChange, {Engine::Value(true)}, true},
        {"back to the foreground", EngineEventID::OnAfterApplicationPauseChange, {Engine::Value(false)}, false},
        {"pause without its flag", EngineEventID::OnAfterApplicationPauseChange, {}, false},
        {"before the pause is handled", EngineEventID::OnApplicationPauseChange, {Engine::Value(true)}, false},
        {"quit", EngineEventID::OnApplicationQuit, {}, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path());
        Data().SetDataDirty();
        EventSystem::S().Send(c.event, c.param);
        EXPECT_EQ(fs::exists(Path()), c.saves);
    }
    m_Handler.reset();  // the listeners go with their handler
    // The record is static and outlives the handler, so it can still be marked dirty here.
    Data().SetDataDirty();
    fs::remove(Path());
    EventSystem::S().Send(EngineEventID::OnApplicationQuit);
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(DataClassHandlerTest, AutoSaveKeepsOneTimerAndSwitchingItOffCancelsIt) {
    ASSERT_NE(Timer::S(), nullptr);
    const int before = Timer::TimeItem::LiveCount();
    Start();
    EXPECT_TRUE(m_Handler->autoSave());
    EXPECT_EQ(Timer::TimeItem::LiveCount(), before + 1);
    m_Handler->EnableAutoSave();
    EXPECT_EQ(Timer::TimeItem::LiveCount(), before + 1) << "enabling twice keeps one timer";

    m_Handler->DisableAutoSave();
    EXPECT_FALSE(m_Handler->autoSave());
    // 400 s covers two periods of 180 s, and the record is still dirty from the fresh start, so a
    // live timer would have written the file.
    PassRealSeconds(400.f);
    EXPECT_FALSE(fs::exists(Path())) << "no timer, no save";
    EventSystem::S().Send(EngineEventID::OnApplicationQuit);
    EXPECT_FALSE(fs::exists(Path())) << "no listeners either";

    m_Handler->EnableAutoSave();
    PassRealSeconds(181.f);
    EXPECT_TRUE(fs::exists(Path())) << "enabling again posts a new timer";
}

// The file cannot be used: it is moved aside with its bytes, the backup (the save before)
// is loaded and marked for writing, and the player's file is never written over.
TEST_F(DataClassHandlerTest, AnUnusableFileIsMovedAsideAndTheBackupIsLoaded) {
    struct Case {
        const char* name;
        std::string (*bytes)(const std::string& good);
    };
    // The cases fail at different steps of loading. Half of a Base64 length 4k plus one is 2k+1,
    // which is odd and so never whole groups of four. 64 characters decode to 48 bytes, three full
    // AES blocks, so that cut has a valid length and must be caught by a later check. 2147483648.0
    // is one above the largest int, and 1e19 lies above the int64 limit of about 9.2e18.
    const Case cases[] = {
        {"not Base64", [](const std::string&) { return std::string("this is no save {}"); }},
        {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2 + 1); }},
        {"cut at a block", [](const std::string& good) { return good.substr(0, 64); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"other seeds",
         [](const std::string&) { return EncryptUtil::AesStr("{\"level\":3}", "another seed", "another vector"); }},
        {"not JSON", [](const std::string&) { return Encrypted("level=3"); }},
        {"another shape", [](const std::string&) { return Encrypted("{\"level\":\"three\"}"); }},
        {"its hook fails", [](const std::string&) { return Encrypted("{\"level\":666}"); }},
        // Whole numbers written as floats past their kind's range.
        {"an int past its range", [](const std::string&) { return Encrypted("{\"level\":4e9}"); }},
        {"an int at 2^31", [](const std::string&) { return Encrypted("{\"level\":2147483648.0}"); }},
        {"an int64 past its range", [](const std::string&) { return Encrypted("{\"coins\":1e19}"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Handler.reset();
        ClearSaves();
        // Levels 7 and 8 do not match this value, so the hook fails only for the planted record of
        // level 666.
        PlayerSaveData::s_FailForLevel = 666;
        Start();
        SaveLevel(7);
        SaveLevel(8);  // the backup now holds level 7
        const std::string bad = c.bytes(ReadBytes(Path()));
        WriteBytes(Path(), bad);
        Log().Clear();

        Restart();
        EXPECT_EQ(Data().level, 7) << "the backup";
        EXPECT_TRUE(Data().GetIsDataDirty());
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "moved aside"));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "restored from its backup"));
        const std::vector<std::string> moved = CorruptFiles();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), bad) << "the player's bytes are kept";
        // The damaged file was renamed away, and the restored record is not written back until the
        // next save; the dirty mark checked above makes Save(false) do it.
        EXPECT_FALSE(fs::exists(Path()));

        ASSERT_TRUE(PlayerSaveHandler::Save(false));
        EXPECT_EQ(ReadBytes(moved[0]), bad);
        Restart();
        EXPECT_EQ(Data().level, 7);
    }
}

TEST_F(DataClassHandlerTest, AFreshRecordStartsOnlyAfterTheFileAndItsBackupBothFail) {
    Start();
    SaveLevel(7);
    SaveLevel(8);
    WriteBytes(Path(), "damaged");
    WriteBytes(SaveFile::BackupPathFor(Path()), "damaged too");
    Log().Clear();

    Restart();
    EXPECT_EQ(Data().level, 1) << "fresh";
    EXPECT_TRUE(Data().GetIsDataDirty());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "DeserializeJson Failed!"));
    // The file and its backup are kept under separate names, .corrupt- and .bak.corrupt-, so
    // neither replaces the other.
    ASSERT_EQ(CorruptFiles().size(), 1u);
    ASSERT_EQ(CorruptBackups().size(), 1u);
    ASSERT_TRUE(PlayerSaveHandler::Save(false));
    EXPECT_EQ(ReadBytes(CorruptFiles()[0]), "damaged");
    EXPECT_EQ(ReadBytes(CorruptBackups()[0]), "damaged too");
}

TEST_F(DataClassHandlerTest, AGoodBackupIsUsedWhenTheFileIsMissing) {
    Start();
    SaveLevel(7);
    SaveLevel(8);
    fs::remove(Path());  // a run that moved the file aside ended before it saved
    Restart();
    // Level 8 was only in the removed file; the backup holds the save before it.
    EXPECT_EQ(Data().level, 7);
    EXPECT_TRUE(Data().GetIsDataDirty());
}

TEST_F(DataClassHandlerTest, FailingLoadHooksAreGuardedEveryTime) {
    struct Case {
        const char* name;
        bool hasFile;
        int failures;   // hooks that throw, in order
        int freshLevel;  // the level the record ends with
        int hookCalls;
    };
    // With a file and two failures, the loaded record's hook throws, the first fresh one throws
    // and the second fresh one runs: three calls. Ten failures still give three, because a fresh
    // record gets two tries and is then kept as it is. Without a file the loaded try drops out,
    // which leaves two.
    const Case cases[] = {
        {"loaded record's hook fails, fresh one's runs", true, 1, 1, 2},
        {"loaded and first fresh hooks fail", true, 2, 1, 3},
        {"every hook fails", true, 10, 1, 3},
        {"first fresh hook fails", false, 1, 1, 2},
        {"both fresh hooks fail", false, 10, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Handler.reset();
        ClearSaves();
        if (c.hasFile) {
            Start();
            // A single save makes no backup, so no backup record adds a hook call to the counts.
            SaveLevel(30);
            m_Handler.reset();
            PlayerSaveHandler::ResetForTest();
        }
        // Set only now, because the Start above ran a hook as well.
        PlayerSaveData::s_LoadFinishCalls = 0;
        PlayerSaveData::s_FailLoadFinishTimes = c.failures;
        Log().Clear();
        EXPECT_NO_THROW(Start());
        ASSERT_NE(PlayerSaveHandler::data(), nullptr);
        EXPECT_EQ(Data().level, c.freshLevel);
        EXPECT_EQ(PlayerSaveData::s_LoadFinishCalls, c.hookCalls);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "load hook failed on purpose") ||
                    Log().Contains(Engine::LogKind::kError, "load hook failed on purpose"));
        EXPECT_EQ(CorruptFiles().size(), c.hasFile ? 1u : 0u) << "a file whose record fails is kept aside";
        PlayerSaveData::s_FailLoadFinishTimes = 0;
    }
}

TEST_F(DataClassHandlerTest, AFailedWriteKeepsTheRecordDirtyAndTheOldFile) {
    Start();
    SaveLevel(7);
    const std::string saved = ReadBytes(Path());
    fs::create_directories(Engine::SafeFile::TempPathFor(Path()));  // the temporary file cannot be made
    Data().level = 8;
    Data().SetDataDirty();
    EXPECT_FALSE(PlayerSaveHandler::Save(false));
    EXPECT_TRUE(Data().GetIsDataDirty());
    EXPECT_EQ(ReadBytes(Path()), saved);
    EXPECT_GE(Log().Count(Engine::LogKind::kError), 1);

    fs::remove_all(Engine::SafeFile::TempPathFor(Path()));
    EXPECT_TRUE(PlayerSaveHandler::Save(false)) << "the next trigger writes it";
    Restart();
    EXPECT_EQ(Data().level, 8);
}

// A child process writes new versions of the save one after another and is killed at a
// random moment of its writes; every time, the next run reads a whole record: the newest
// finished one or the one being written. The versions are encoded before the fork, so the
// child spends its time in the file steps (backup, write, flush, rename) where a kill hurts.
TEST_F(DataClassHandlerTest, AKillAtAnyMomentOfASaveLeavesAReadableSave) {
    constexpr std::size_t kHeroes = 200;
    constexpr int kVersionsPerRound = 6;
    constexpr int kRounds = 24;
    // Loads without building a handler, so there is no auto-save timer or listener that could
    // write in between.
    PlayerSaveHandler::Load();
    Replace(SaveTest::MakeRichRecord(static_cast<int>(kHeroes)));
    Data().level = 0;
    Data().checksum = Data().ComputeChecksum();
    ASSERT_TRUE(PlayerSaveHandler::Save(true));

    std::mt19937 random(20240310);
    int lastLevel = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> versions;
        for (int v = 1; v <= kVersionsPerRound; ++v) {
            PlayerSaveData& data = Data();
            // The level serves as the version number. 24 rounds of 6 reach 144 at most, below the
            // 200 heroes, so the index equals the level and version 7 changes hero 7. The checksum
            // comes last so that it is computed from the changed record.
            data.level = lastLevel + v;
            data.heroes[static_cast<std::size_t>(data.level) % kHeroes].level = data.level;
            data.checksum = data.ComputeChecksum();
            std::string text = SerializeHelper::ToJsonText(data);
            ASSERT_TRUE(SerializeHelper::EncodeFileText(text, true));
            versions.push_back(std::move(text));
        }
        const std::string path = Path();
        // The child sends one byte through the pipe after each finished write, so the parent knows
        // how many versions have reached the disk at least.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            for (const std::string& bytes : versions) {
                // _exit ends the child without running the exit handlers or flushing the buffers
                // it copied from the parent. Code 2 means a failed save, code 1 a failed write to
                // the pipe.
                if (!SaveFile::Write(path, bytes)) ::_exit(2);
                const char done = 1;
                if (::write(pipeFds[1], &done, 1) != 1) ::_exit(1);
            }
            // Staying alive after the sixth write leaves the kill as the normal end of the child,
            // which the WIFSIGNALED check relies on.
            for (;;) ::pause();  // until the kill
        }
        ::close(pipeFds[1]);
        // At most 3 of the 6 writes are waited for. The parent has closed its own write end, so if
        // the child dies early, read returns 0 and the loop below ends instead of blocking.
        const int finished = static_cast<int>(random() % 4);  // writes to let through before the kill
        int acknowledged = 0;
        char done = 0;
        while (acknowledged < finished && ::read(pipeFds[0], &done, 1) == 1) ++acknowledged;
        // A spin of random length moves the kill around inside the next writes.
        const unsigned spin = random() % 300000;
        // volatile keeps the compiler from removing a loop whose result is not used.
        volatile unsigned sink = 0;
        for (unsigned i = 0; i < spin; ++i) sink = sink + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed on its own: " << status;

        Log().Clear();
        PlayerSaveHandler::ResetForTest();
        PlayerSaveHandler::Load();
        // Moving a damaged file aside logs an error, so a count of zero shows that no save was
        // rejected.
        ASSERT_EQ(Log().Count(Engine::LogKind::kError), 0) << "the file read as it is";
        EXPECT_EQ(Data().checksum, Data().ComputeChecksum()) << "a whole record";
        EXPECT_EQ(Data().heroes.size(), kHeroes);
        // With lastLevel 10 and two acknowledged writes, the level must lie between 12 and 16:
        // later writes may have landed before the kill or not.
        EXPECT_GE(Data().level, lastLevel + acknowledged) << "every finished write is kept";
        EXPECT_LE(Data().level, lastLevel + kVersionsPerRound);
        const std::string backup = SaveFile::BackupPathFor(Path());
        if (fs::exists(backup)) {
            // The record in use came from the main file, so the backup is decoded here on its own.
            std::unique_ptr<PlayerSaveData> old = SerializeHelper::DeserializeJson<PlayerSaveData>(backup, true);
            ASSERT_NE(old, nullptr);
            EXPECT_EQ(old->checksum, old->ComputeChecksum());
        }
        // Counting goes on from the level that was read; versions lost to the kill must not raise
        // the next round's lower bound.
        lastLevel = Data().level;
    }
    EXPECT_TRUE(CorruptFiles().empty());
}

}  // namespace
}  // namespace Halvern
