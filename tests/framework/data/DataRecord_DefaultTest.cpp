/*
 * Drives the key-value record from typed setters to its saved text and back. Values are kept as
 * cells of the form "|key:value" in insertion order, Save puts that text under one preferences
 * key, and Init in a new record reads it again. Some tests skip the preferences and go straight
 * through LoadFromText and ToRecordText, so they check parsing and writing alone. The last test
 * covers the process-wide instance, which outlives a single test and is therefore replaced before
 * use.
 */
#include "framework/data/DataRecord_Default.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/data/DataRecord.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

// Each test has its own preferences file; Reload() is the next run reading what was saved.
class DataRecordDefaultTest : public Engine::Testing::EngineTest {
protected:
    static std::string Stored() { return Engine::Preferences::GetString(DataRecord_Default::kPrefsKey, "<none>"); }
    // Drops unsaved preferences, as a crash would, and reads the record again.
    static DataRecord_Default Reload() {
        Engine::Preferences::ReloadForTest();
        DataRecord_Default record;
        record.Init();
        return record;
    }
};

TEST_F(DataRecordDefaultTest, AFreshInstallReadsDefaultsAndSavesItsCellsInOrder) {
    DataRecord_Default record;
    record.Init();
    EXPECT_FALSE(record.GetBool("guide_3", false));
    EXPECT_EQ(record.GetInt("guidekey_3", 0), 0);
    EXPECT_EQ(record.GetString("missing", "fallback"), "fallback");
    record.SetInt("guidekey_3", 30012);
    record.Save();
    // The three reads above asked for absent keys and got their defaults, and none of them created
    // a cell.
    EXPECT_EQ(Stored(), "|guidekey_3:30012");
    record.SetBool("guide_3", true);
    record.SetInt("guidekey_3", 30013);  // an existing key keeps its place
    record.Save();
    EXPECT_EQ(Stored(), "|guidekey_3:30013|guide_3:1");

    DataRecord_Default next = Reload();
    EXPECT_TRUE(next.GetBool("guide_3", false));
    EXPECT_EQ(next.GetInt("guidekey_3", 0), 30013);
}

TEST_F(DataRecordDefaultTest, SavesWriteOnlyAfterAChangeEvenToTheSameValue) {
    DataRecord_Default record;
    record.Init();
    record.SetInt("a", 1);
    record.Save();
    // Changing the stored text behind the record's back makes a write visible: a Save that wrote
    // would replace this text.
    Engine::Preferences::SetString(DataRecord_Default::kPrefsKey, "overwritten elsewhere");
    record.Save();
    EXPECT_EQ(Stored(), "overwritten elsewhere") << "nothing changed, nothing written";
    // The value is already 1, yet the call still marks the record as changed, so the next Save
    // writes.
    record.SetInt("a", 1);
    record.Save();
    EXPECT_EQ(Stored(), "|a:1");
    EXPECT_FALSE(record.IsMapDirty());
}

TEST_F(DataRecordDefaultTest, ValuesWithTheSeparatorsSurviveASaveAndReload) {
    const std::string values[] = {
        "a:b:c",  "|",          "||",       "a|b",     "|leading", "trailing|", "x||y|||z",
        ":|:",    "",           "sp ace",   "键:值|文", "\\|",      "end\\",
    };
    DataRecord_Default record;
    record.Init();
    for (std::size_t i = 0; i < std::size(values); ++i) record.SetString(Engine::Format("k{0}", i), values[i]);
    // This cell follows k12, whose value ends in a backslash, so a reader that took that backslash
    // together with the next separator would lose it.
    record.SetInt("after", 7);
    record.Save();

    DataRecord_Default next = Reload();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(next.GetString(Engine::Format("k{0}", i), "<missing>"), values[i]);
    }
    EXPECT_EQ(next.GetInt("after", 0), 7) << "no cell leaks into the next";
    // Equal texts show that the order of the cells survives too, which the lookups by key cannot
    // show.
    EXPECT_EQ(next.ToRecordText(), record.ToRecordText());
}

TEST_F(DataRecordDefaultTest, TextsOfEarlierVersionsReadAsTheyAlwaysDid) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> cells;  // in order
    };
    // A cell splits at its first colon, so the url value keeps its later ones. A single backslash
    // before a pipe does not escape it: "|k:a\|m:b" is two cells.
    const Case cases[] = {
        {"", {}},
        {"|guide_3:1|guidekey_3:30012", {{"guide_3", "1"}, {"guidekey_3", "30012"}}},
        {"|url:http://x.y:80/a", {{"url", "http://x.y:80/a"}}},
        {"|k:", {{"k", ""}}},
        {"|:v", {{"", "v"}}},
        {"|k:a\\|m:b", {{"k", "a\\"}, {"m", "b"}}},  // a value ending in a backslash
        {"no_pipe:1|b:2", {{"no_pipe", "1"}, {"b", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataRecord_Default record;
        record.LoadFromText(c.text);
        for (const auto& [key, value] : c.cells) EXPECT_EQ(record.GetString(key, "<missing>"), value) << key;
        std::string rebuilt;
        // The expected text starts with a pipe even where the input had none: "no_pipe:1|b:2"
        // comes back as "|no_pipe:1|b:2".
        for (const auto& [key, value] : c.cells) rebuilt += "|" + key + ":" + value;
        EXPECT_EQ(record.ToRecordText(), rebuilt) << "written back unchanged";
    }
}

TEST_F(DataRecordDefaultTest, OddStoredTextsAndNumbersFallBackSafely) {
    DataRecord_Default record;
    // The cell without a colon is dropped with a warning and the cells after it are still read.
    record.LoadFromText("|a:1|broken|a:2|n:abc|f:1.5|e:");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "broken"));
    EXPECT_EQ(record.ToRecordText(), "|a:2|n:abc|f:1.5|e:") << "a key met twice keeps its first place and last value";
    // The default of 5 stands in for a missing key. Here the key exists, so text that is no number
    // gives 0; the empty cell e does the same below.
    EXPECT_EQ(record.GetInt("n", 5), 0);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "is not an int"));
    EXPECT_EQ(record.GetFloat("f", 0.f), 1.5f);
    EXPECT_EQ(record.GetInt("e", 9), 0);
    EXPECT_EQ(record.GetFloat("e", 9.f), 0.f);
    EXPECT_FALSE(record.GetBool("f", true)) << "only \"1\" is true";

    // A key holding a separator could not be read back, so both calls are refused with one error
    // apiece and the record stays as it was.
    record.SetInt("bad:key", 1);
    record.SetString("bad|key", "x");
    EXPECT_EQ(record.ToRecordText(), "|a:2|n:abc|f:1.5|e:");
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 2);
}

TEST_F(DataRecordDefaultTest, NumbersAreWrittenInOneFixedForm) {
    struct Case {
        void (*set)(DataRecord_Default&);
        const char* text;
    };
    // AddInt counts a missing key as 0, giving 0 + 3 = 3, and reads a cell set as text, giving -5
    // + 3 = -2. Past the largest int it wraps to the smallest.
    const Case cases[] = {
        {[](DataRecord_Default& r) { r.SetFloat("v", 0.1f); }, "|v:0.1"},
        {[](DataRecord_Default& r) { r.SetFloat("v", -2.5e-7f); }, "|v:-2.5e-07"},
        {[](DataRecord_Default& r) { r.SetInt("v", -2147483647 - 1); }, "|v:-2147483648"},
        {[](DataRecord_Default& r) { r.AddInt("v", 3); }, "|v:3"},
        {[](DataRecord_Default& r) { r.SetString("v", "-5"); r.AddInt("v", 3); }, "|v:-2"},
        {[](DataRecord_Default& r) { r.SetInt("v", 2147483647); r.AddInt("v", 1); }, "|v:-2147483648"},
        {[](DataRecord_Default& r) { r.SetBool("v", false); }, "|v:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataRecord_Default record;
        c.set(record);
        EXPECT_EQ(record.ToRecordText(), c.text);
    }
}

TEST_F(DataRecordDefaultTest, ResetEmptiesTheStoredText) {
    DataRecord_Default record;
    record.SetInt("a", 1);
    record.Save();
    record.Reset();
    record.Save();
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(DataRecord_Default::GetLocalFilePath().ends_with("/Record/dataRecord.bin"));
}

TEST_F(DataRecordDefaultTest, TheGlobalRecordIsMadeOnceAndCanBeReplaced) {
    // Start from a known record, since the instance may already have been used in this process.
    DataRecord::SetInstance(std::make_unique<DataRecord_Default>());
    IDataRecord& first = DataRecord::S();
    first.SetInt("x", 4);
    EXPECT_EQ(&DataRecord::S(), &first);
    DataRecord::SetInstance(nullptr);
    EXPECT_EQ(DataRecord::S().GetInt("x", 0), 4) << "null is ignored";
    DataRecord::SetInstance(std::make_unique<DataRecord_Default>());
    // The replacement starts empty, and the reference taken above must not be used from here on.
    EXPECT_EQ(DataRecord::S().GetInt("x", 0), 0);
}

}  // namespace
}  // namespace Halvern
