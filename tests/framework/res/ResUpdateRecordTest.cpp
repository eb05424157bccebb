/*
 * Checks the text record that keeps track of bundles already downloaded, one line each in the form
 * name:md5:size:build time. The tests write lines through AddRecord or put a file in place by
 * hand, load it and compare the parsed fields. The last one goes a step further and applies the
 * loaded lines to an index table. Load has to come before ModifyAssetDataTable, since the table is
 * changed from the lines in memory.
 */
#include "framework/res/ResUpdateRecord.h"

#include "framework/data/FilePath.h"
#include "framework/res/AssetDataTable.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using Halvern::ResPackage;
using Halvern::ResUpdateRecord;

namespace {

class ResUpdateRecordTest : public ResTesting::ResTest {
protected:
    ResPackage m_Package{"ui/common", "Assets/"};
};

TEST_F(ResUpdateRecordTest, EachFinishedBundleIsALineThatTheNextLoadReadsBack) {
    ResUpdateRecord record(m_Package);
    EXPECT_EQ(record.recordFilePath(), Halvern::FilePath::persistentDataPath4Res() + "Assets/ui/common/update_config.bin");
    record.AddRecord("ui/common/a", "aa11", 120, 300);
    // The negative build time shows that the sign survives both writing and parsing.
    record.AddRecord("ui/common/b", "bb22", 7, -5);
    // Flushed as each bundle lands, while the file stays open.
    EXPECT_EQ(ReadFile(record.recordFilePath()), "ui/common/a:aa11:120:300\nui/common/b:bb22:7:-5\n");
    record.Close();

    // A second object starts without lines in memory, so what it returns can only come from the
    // file.
    ResUpdateRecord again(m_Package);
    again.Load();
    ASSERT_EQ(again.records().size(), 2u);
    EXPECT_EQ(again.records()[1].name, "ui/common/b");
    EXPECT_EQ(again.records()[1].md5, "bb22");
    EXPECT_EQ(again.records()[1].fileSize, 7);
    EXPECT_EQ(again.records()[1].buildTime, -5);

    again.Delete();
    EXPECT_FALSE(std::filesystem::exists(again.recordFilePath()));
    ResUpdateRecord none(m_Package);
    none.Load();  // no file: nothing, no complaint
    EXPECT_TRUE(none.records().empty());
}

TEST_F(ResUpdateRecordTest, BrokenLinesAreSkippedAndTheRestIsRead) {
    ResUpdateRecord record(m_Package);
    // Only the first and last lines are usable. The others are empty, have three fields instead of
    // four, give a size that is not a number, or give a build time of twenty digits, which is
    // beyond the range of a 64-bit integer. Each is dropped alone, so the two good ones end up
    // next to each other at 0 and 1.
    WriteFile(record.recordFilePath(),
              "ui/common/a:aa:10:100\n"
              "\n"
              "too:few:fields\n"
              "ui/common/x:xx:ten:100\n"
              "ui/common/y:yy:10:99999999999999999999\n"
              "ui/common/c:cc:30:300\n");
    record.Load();
    ASSERT_EQ(record.records().size(), 2u);
    EXPECT_EQ(record.records()[0].name, "ui/common/a");
    EXPECT_EQ(record.records()[1].name, "ui/common/c");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ui/common/x:xx:ten:100"));
}

// Applied to the running index: known bundles take the recorded md5, build time and size,
// unknown ones are added; of two lines for one bundle the later wins.
TEST_F(ResUpdateRecordTest, TheRecordIsAppliedToTheIndexTheLaterLineWinning) {
    Halvern::AssetDataTable table;
    ASSERT_GE(table.AddAssetBundleName("ui/common/a", {}, "old", 50, 10), 0);
    ResUpdateRecord record(m_Package);
    WriteFile(record.recordFilePath(),
              "ui/common/a:first:60:20\n"
              "ui/common/new:nn:70:30\n"
              "ui/common/a:second:80:40\n");
    record.Load();
    // Lines are applied in file order: bundle a first becomes first with size 60 and build time
    // 20, then second with 80 and 40, and the latter is what remains.
    record.ModifyAssetDataTable(table);
    const Halvern::ABUnit* a = table.GetABUnit("ui/common/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->md5, "second");
    EXPECT_EQ(a->buildTime, 40);
    EXPECT_EQ(a->fileSize, 80);
    const Halvern::ABUnit* added = table.GetABUnit("ui/common/new");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->md5, "nn");
    EXPECT_EQ(added->buildTime, 30);
    EXPECT_EQ(added->fileSize, 1) << "an added bundle counts one byte, as the index writes it";
}

}  // namespace
