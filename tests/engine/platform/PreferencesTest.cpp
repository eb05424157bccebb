/*
 * Runs the Preferences store against a real prefs.json in a temporary folder. The store is static
 * state shared by the whole process, so the fixture points it at the test's own folder before and
 * after each test. Most tests set values, save, drop the memory with ReloadForTest and read again,
 * which shows what reached the disk rather than what was still in memory. Damaged files, leftover
 * temporary files and failing folders are set up by hand. The last part forks a child that saves
 * numbered states without pause, kills it and checks that the file holds one whole state.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogKind;
using Engine::Preferences;
using PlatformTest::CountFilesStartingWith;
using PlatformTest::ReadFile;
using PlatformTest::TempFolder;
using PlatformTest::WriteFile;

// gtest builds a new fixture object for each test, so each test has its own folder, and m_Folder
// is removed only after TearDown has run.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::LogSink::SetEcho(false);
        // When the folder could not be made its path is empty and PrefsFile would give
        // "/prefs.json"; the fatal check returns before the store is pointed there.
        ASSERT_FALSE(m_Folder.Path().empty());
        Preferences::ResetForTest(m_Folder.Path());
    }
    void TearDown() override {
        // A test may have left the store on another folder, as the failed-save test does with its
        // blocker path.
        Preferences::ResetForTest(m_Folder.Path());
        Engine::LogSink::SetEcho(true);
    }
    // Saves, forgets everything in memory and loads the file again, as a restart does.
    static void SaveAndRestart() {
        // A failed ASSERT returns from this helper only: the reload is skipped, but the calling
        // test carries on with its next line.
        ASSERT_TRUE(Preferences::Save());
        Preferences::ReloadForTest();
    }
    [[nodiscard]] std::string PrefsFile() const { return m_Folder.File("prefs.json"); }

    TempFolder m_Folder;
};

// "v" and 3 give "v3" (built by appending, which keeps GCC 12's -Wrestrict quiet).
std::string Numbered(std::string text, int n) {
    text += std::to_string(n);
    return text;
}

using Stored = std::variant<int, float, std::string>;

// One value to store and read back. The type of the literal picks the variant alternative and with
// it the setter: 0 goes through SetInt, -0.f through SetFloat.
struct RoundTripCase {
    const char* name;
    std::string key;
    Stored value;
};

void Store(const std::string& key, const Stored& value) {
    if (auto* i = std::get_if<int>(&value)) Preferences::SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) Preferences::SetFloat(key, *f);
    else Preferences::SetString(key, std::get<std::string>(value));
}

// Reads with the getter of the stored type and a default that no case uses (12345 or "<missing>"),
// so a lost key cannot pass as a stored value. This matters most for 0 and the empty string.
void ExpectStored(const std::string& key, const Stored& value) {
    if (auto* i = std::get_if<int>(&value)) {
        EXPECT_EQ(Preferences::GetInt(key, 12345), *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        float got = Preferences::GetFloat(key, 12345.f);
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, *f);
            // -0.f == 0.f is true, so EXPECT_EQ alone would not notice a lost minus sign.
            EXPECT_EQ(std::signbit(got), std::signbit(*f));
        }
    } else {
        EXPECT_EQ(Preferences::GetString(key, "<missing>"), std::get<std::string>(value));
    }
}

TEST_F(PreferencesTest, TypedValuesSurviveSaveAndRestart) {
    // The values are ones a text format easily spoils: 0.1f needs enough digits to come back as
    // the same float, JSON has no number for infinity or NaN, and control characters and quotes
    // need escaping. "a\0b" is given its length of 3, since a plain literal would end at the NUL.
    const RoundTripCase cases[] = {
        {"zero", "lan_key", 0},
        {"negative int", "int_neg", -1},
        {"int max", "int_max", INT_MAX},
        {"int min", "int_min", INT_MIN},
        {"negative float", "float_neg", -0.375f},
        {"negative zero", "float_negzero", -0.f},
        {"inexact float", "float_tenth", 0.1f},
        {"float max", "float_max", std::numeric_limits<float>::max()},
        {"float lowest", "float_lowest", std::numeric_limits<float>::lowest()},
        {"denormal", "float_denorm", std::numeric_limits<float>::denorm_min()},
        {"infinity", "float_inf", -std::numeric_limits<float>::infinity()},
        {"nan", "float_nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty string", "DataRecord", std::string()},
        {"record text", "DataRecord2", std::string("|guide_3:1|guidekey_3:30012")},
        {"tabs and newlines", "text_ws", std::string("a\tb\nc\r\nd\n")},
        {"quotes and backslashes", "text_q", std::string("\"quoted\" 'single' \\ \\\" \\u0041")},
        {"cjk and emoji", "text_cjk", std::string("勇者の剑 용사 \xF0\x9F\x98\x80")},
        {"json-looking", "text_json", std::string("{\"entries\":[1,2]}")},
        {"nul byte", "text_nul", std::string("a\0b", 3)},
        {"cjk key", "玩家名字", std::string("小明")},
        {"key with specials", "k\"e\ty\n:|", 7},
        {"empty key", "", 99},
        {"long text", "text_long", std::string(100000, 'x')},
    };
    // The cases share one file and one save, so their keys must differ; a repeated key would
    // overwrite the earlier case.
    for (const auto& c : cases) Store(c.key, c.value);
    SaveAndRestart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Preferences::HasKey(c.key));
        ExpectStored(c.key, c.value);
    }
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    EXPECT_EQ(Preferences::GetInt("sound_state_key_1087", 1), 1);
    EXPECT_EQ(Preferences::GetFloat("missing", -2.5f), -2.5f);
    EXPECT_EQ(Preferences::GetString("AppsFlyerAttr"), "");
    EXPECT_EQ(Preferences::GetString("AppsFlyerAttr", "none"), "none");

    Preferences::SetString("s", "5");
    Preferences::SetInt("i", 5);
    Preferences::SetFloat("f", 5.f);
    SaveAndRestart();
    // Getters do not convert: the string "5" is no int, and the int 5 is neither a float nor a
    // string. Each falls back to the caller's default.
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("s", -1.f), -1.f);
    EXPECT_EQ(Preferences::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);

    // Setting another type replaces the value and its type.
    Preferences::SetString("i", "text now");
    SaveAndRestart();
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "text now");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllLastThroughRestart) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetString("c", "3");
    SaveAndRestart();
    // The deletion is the only change since the reload, so it must count as one by itself;
    // otherwise Save would skip writing and "a" would return after the restart.
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never-set");
    EXPECT_FALSE(Preferences::HasKey("a"));
    SaveAndRestart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("a", -1), -1);
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    SaveAndRestart();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, UnsavedValuesAreLostAndAnUnchangedStoreIsNotRewritten) {
    Preferences::SetInt("saved", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 2);
    Preferences::SetInt("saved", 3);
    Preferences::ReloadForTest();
    // These reads come before the file is removed below, so memory holds saved = 1 as loaded, with
    // no change waiting to be written.
    EXPECT_EQ(Preferences::GetInt("saved"), 1);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    // Nothing changed since loading: Save leaves the disk alone.
    std::filesystem::remove(PrefsFile());
    // Save reports success although it writes nothing. The removed file serves as the probe: it
    // reappears only if Save really wrote.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    // Setting the value it already has is no change either; another value is.
    Preferences::SetInt("saved", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    Preferences::SetInt("saved", 4);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PreferencesTest, BrokenUtf8IsRepairedTheSameInMemoryAndOnDisk) {
    LogCapture capture;
    const std::string broken[] = {
        std::string("bad\xFF"),             // never valid
        std::string("\xC0\xAF"),            // overlong "/"
        std::string("\xED\xA0\x80"),        // a lone surrogate
        std::string("cut \xE4\xB8"),        // truncated CJK character
        std::string("\xF4\x90\x80\x80"),    // above U+10FFFF
    };
    for (size_t i = 0; i < std::size(broken); ++i) Preferences::SetString(Numbered("v", static_cast<int>(i)), broken[i]);
    Preferences::SetInt(std::string("key\xFF"), 1);
    std::vector<std::string> inMemory;
    // Taken before any save, so these strings show the repair in memory; the comparison after the
    // restart then shows that the disk holds the same text.
    for (size_t i = 0; i < std::size(broken); ++i) inMemory.push_back(Preferences::GetString(Numbered("v", static_cast<int>(i))));
    EXPECT_EQ(inMemory[0], "bad\xEF\xBF\xBD");
    // The cut character leaves two bytes, E4 and B8, and each becomes its own U+FFFD (EF BF BD)
    // rather than one for the pair.
    EXPECT_EQ(inMemory[3], "cut \xEF\xBF\xBD\xEF\xBF\xBD");
    // Five values and one key are broken, so at least six warnings are due.
    EXPECT_GE(capture.Count(LogKind::kWarning), 6);
    SaveAndRestart();
    for (size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Preferences::GetString(Numbered("v", static_cast<int>(i))), inMemory[i]);
        // None of these lead or invalid bytes occurs in EF BF BD, so finding one would mean that
        // part of the broken input was kept.
        EXPECT_EQ(inMemory[i].find_first_of("\xFF\xC0\xED\xF4"), std::string::npos);
    }
    // The key was repaired too, so it is found under its repaired spelling.
    EXPECT_EQ(Preferences::GetInt("key\xEF\xBF\xBD"), 1);
    EXPECT_EQ(capture.Count(LogKind::kError), 0);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    int keptValues;  // readable entries a partly damaged file still gives
};

TEST_F(PreferencesTest, DamagedFileIsMovedAsideLoggedAndNeverOverwritten) {
    const DamagedCase cases[] = {
        {"garbage", "\x01\x02 not json at all", 0},
        {"empty file", "", 0},
        {"cut short", R"({"format":1,"entries":[{"key":"a","int":1},{"key":"b",)", 0},
        {"not an object", "[1,2,3]", 0},
        {"newer format", R"({"format":2,"entries":[]})", 0},
        {"broken utf-8", "{\"format\":1,\"entries\":[{\"key\":\"a\",\"string\":\"\xFF\"}]}", 0},
        {"one bad entry", R"({"format":1,"entries":[{"key":"good","int":7},{"key":"big","int":4294967296},)"
                          R"({"key":"s","string":"x"},{"key":"noval"},{"key":"good","int":8}]})",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the count of kept copies at exactly one.
        TempFolder folder;
        const std::string file = folder.File("prefs.json");
        WriteFile(file, c.bytes);
        Preferences::ResetForTest(folder.Path());
        // The capture starts after the reset, so the damage message expected below has to come
        // from the first read, which is what loads the file.
        LogCapture capture;

        // In "one bad entry" the key good appears twice, as 7 and then 8; the first one counts.
        // 4294967296 is 2^32, too large for an int, and "noval" has no value, which leaves good
        // and s.
        EXPECT_EQ(Preferences::GetInt("good", -1), c.keptValues > 0 ? 7 : -1);
        EXPECT_TRUE(capture.Contains(LogKind::kError, "Preferences: " + file + " is damaged"));
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(CountFilesStartingWith(folder.Path(), "prefs.json.corrupt-"), 1);
        std::string aside;
        // The folder holds a single file here, as the two checks above establish, so the last path
        // seen is the kept copy. This must run before the next save adds a new prefs.json.
        for (const auto& e : std::filesystem::directory_iterator(folder.Path())) aside = e.path().string();
        EXPECT_EQ(ReadFile(aside), c.bytes);

        // The next save starts a new file beside the kept copy, with what was salvaged.
        Preferences::SetInt("after", 1);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EQ(ReadFile(aside), c.bytes);
        Preferences::ReloadForTest();
        EXPECT_EQ(Preferences::GetInt("after"), 1);
        EXPECT_EQ(Preferences::GetString("s", "-"), c.keptValues > 0 ? "x" : "-");
        EXPECT_EQ(CountFilesStartingWith(folder.Path(), "prefs.json.corrupt-"), 1);
    }
    // The store still points at the last case's folder, which was deleted at the end of the loop
    // body.
    Preferences::ResetForTest(m_Folder.Path());
}

TEST_F(PreferencesTest, LeftoverTemporaryFileFromAnInterruptedSaveIsIgnored) {
    Preferences::SetString("name", "kept");
    ASSERT_TRUE(Preferences::Save());
    // Stands for a save that was cut off while writing: the temporary file ends in the middle of
    // an entry, while prefs.json is whole.
    WriteFile(Engine::SafeFile::TempPathFor(PrefsFile()), R"({"format":1,"entries":[{"key":"na)");
    Preferences::ReloadForTest();
    LogCapture capture;
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    EXPECT_EQ(capture.Count(LogKind::kError), 0);
    // Loading also clears the leftover away.
    EXPECT_FALSE(std::filesystem::exists(Engine::SafeFile::TempPathFor(PrefsFile())));
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndKeepsTheValuesForTheNextTry) {
    // A folder path that runs through a plain file cannot hold the store.
    const std::string blocker = m_Folder.File("blocker");
    WriteFile(blocker, "x");
    Preferences::ResetForTest(blocker + "/sub");
    LogCapture capture;
    Preferences::SetInt("coins", 10);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(capture.Contains(LogKind::kError, "Preferences: save failed"));
    EXPECT_EQ(Preferences::GetInt("coins"), 10);

    std::filesystem::remove(blocker);
    // With the blocker gone, the save creates the missing folders itself. The failed attempt must
    // have left the change pending, or this call would succeed without writing and the reload
    // would lose coins.
    EXPECT_TRUE(Preferences::Save());
    Preferences::ReloadForTest();
    EXPECT_EQ(Preferences::GetInt("coins"), 10);
}

TEST_F(PreferencesTest, ThreadsSettingAndSavingAtOnceLoseNothingSaved) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 150;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = Numbered(Numbered("t", t) + "_", k);
                Preferences::SetInt(key, k);
                // True for k = 0, 25, ..., 125, so each thread saves 6 times while the others are
                // setting keys.
                if (k % 25 == 0) {
                    EXPECT_TRUE(Preferences::Save());
                }
                // Each thread writes only keys with its own prefix, such as "t2_17", so no other
                // thread can change this value.
                EXPECT_EQ(Preferences::GetInt(key, -1), k);
            }
        });
    }
    for (auto& th : threads) th.join();
    // Keys set after a thread's last save at k = 125 may depend on this one. If an earlier save
    // had marked the store unchanged while another thread was setting a key, that key would be
    // missing below.
    SaveAndRestart();
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(Preferences::GetInt(Numbered(Numbered("t", t) + "_", k), -1), k);
    }
}

// --- a real kill in the middle of saving

// State number n of the saving child: its size varies with n so that writes
// of different lengths are cut.
std::string BlobFor(int n) {
    const std::string piece = std::to_string(n) + " 勇者\t\"\n";
    // The product needs 64 bits: from n = 271182 on it exceeds an int. For n = 100001 it is
    // 791907919, which gives a size of 27919; the 16-byte piece is repeated 1745 times, to 27920
    // bytes. A multiple of 60000 gives an empty blob.
    const size_t size = static_cast<size_t>(static_cast<int64_t>(n) * 7919 % 60000);
    std::string blob;
    while (blob.size() < size) blob += piece;
    return blob;
}

// Sets or deletes every key of the state, so the result depends on n alone and not on the state
// before. 100001 % 7 is 6, so extra0 to extra5 exist; 100002 % 7 is 0, so all seven are deleted.
void ApplyState(int n) {
    Preferences::SetInt("n", n);
    Preferences::SetString("blob", BlobFor(n));
    for (int j = 0; j < 7; ++j) {
        const std::string key = Numbered("extra", j);
        // The half is exact in a float below 2^23 (8388608), and n stays below 5100000, so
        // ExpectState can compare for equality.
        if (j < n % 7) Preferences::SetFloat(key, static_cast<float>(n) + 0.5f);
        else Preferences::DeleteKey(key);
    }
}

void ExpectState(int n) {
    EXPECT_EQ(Preferences::GetString("blob"), BlobFor(n));
    for (int j = 0; j < 7; ++j) {
        const std::string key = Numbered("extra", j);
        if (j < n % 7) {
            EXPECT_EQ(Preferences::GetFloat(key), static_cast<float>(n) + 0.5f) << key;
        } else {
            EXPECT_FALSE(Preferences::HasKey(key)) << key;
        }
    }
}

// Runs in the forked child and leaves through _exit, so neither the copied fixture's destructor,
// which would delete the parent's folder, nor gtest's own ending runs there. The exit codes tell a
// failed save (2) from a failed report (3).
[[noreturn]] void RunSavingChild(int base, int reportFd) {
    for (int i = 1; i < 100000; ++i) {
        ApplyState(base + i);
        if (!Preferences::Save()) _exit(2);
        // The report follows the finished save, so a kill between the two leaves one save on disk
        // that the parent was not told of.
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

// Reads one report; false at the end of the pipe (the child is gone).
bool ReadReport(int fd, int& value) {
    for (;;) {
        ssize_t n = ::read(fd, &value, sizeof value);
        if (n == static_cast<ssize_t>(sizeof value)) return true;
        // A signal can break off the read before any data arrives; that is not the end of the
        // pipe.
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

TEST_F(PreferencesTest, KillDuringSaveAlwaysLeavesTheLastSavedState) {
    std::mt19937 rng(20240611);
    constexpr int kRounds = 50;
    const std::string temp = Engine::SafeFile::TempPathFor(PrefsFile());
    int cutSaves = 0;  // rounds whose kill landed inside a save
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(Numbered("round ", round));
        // Child states run from base + 1 to base + 99999, so no two rounds share a number and a
        // state left from an earlier round fails the range check below.
        const int base = (round + 1) * 100000;
        Preferences::ResetForTest(m_Folder.Path());
        ApplyState(base);
        // Saved before the fork, so a valid file exists even if the child is killed before its
        // first save; lastSaved = 0 then stands for this state.
        ASSERT_TRUE(Preferences::Save());

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            ::close(fds[0]);
            RunSavingChild(base, fds[1]);
        }
        ::close(fds[1]);

        // Let the child finish a few saves, then cut it down: on odd rounds at a
        // random moment, on even rounds as soon as a save is under way.
        int lastSaved = 0;
        // From 0 to 5 reports are awaited, so some kills hit the very first save.
        const int savesBeforeKill = static_cast<int>(rng() % 6);
        for (int k = 0; k < savesBeforeKill && ReadReport(fds[0], lastSaved); ++k) {
        }
        if (round % 2 == 0) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            // Polls without sleeping, because the temporary file exists only briefly. The 200 ms
            // limit keeps a missed file from hanging the test.
            while (!std::filesystem::exists(temp) && std::chrono::steady_clock::now() < giveUp) {
            }
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 1500));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped its end of the pipe is closed, so the drain below reaches the
        // end instead of blocking.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
        // Reports written before the kill stay in the pipe; the last one read is the newest save
        // known to be complete.
        for (int report = 0; ReadReport(fds[0], report);) lastSaved = report;
        ::close(fds[0]);
        // Must be looked at before the store loads again, since loading removes a leftover
        // temporary file.
        if (std::filesystem::exists(temp)) ++cutSaves;

        Preferences::ReloadForTest();
        LogCapture capture;
        // A missing or unreadable store gives -1, which fails the lower bound.
        const int n = Preferences::GetInt("n", -1);
        // Every save the child finished is on disk; at most one more finished unreported.
        ASSERT_GE(n, base + lastSaved);
        ASSERT_LE(n, base + lastSaved + 1);
        ExpectState(n);
        EXPECT_EQ(capture.Count(LogKind::kError), 0);
        EXPECT_EQ(CountFilesStartingWith(m_Folder.Path(), "prefs.json.corrupt-"), 0);
    }
    // The test means nothing unless some kills really cut a save short.
    EXPECT_GT(cutSaves, 0);
}

}  // namespace
