/*
 * Runs TableMgr's batch reads on the headless engine and checks when parsed rows go live, what the
 * report and log say and when the finish callback comes. A test starts a batch as a coroutine on
 * the fixture's host, lets the worker parse, then steps a frame, because the swap and the callback
 * happen in a frame and not on the worker. Where the worker must stop at a known table, its parse
 * goes through the gate and is let go step by step. Rows are static per table type, so they
 * outlive a test and are cleared before the next.
 */
#include "framework/data/TableMgr.h"

#include "framework/data/TableConfig.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;
using Kind = TableReadFailure::Kind;

class TableMgrTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ClearTable<ItemsTable>();
        ClearTable<DupTable>();
        ClearTable<ShortTable>();
        ClearTable<MissingTable>();
        ClearTable<ReloadTableA>();
        ClearTable<ReloadTableB>();
        // Cleared last, so that nothing logged during the set-up can satisfy a later Contains
        // check.
        Log().Clear();
    }

    // Counts calls instead of setting a flag, so a callback that ran twice would show. It captures
    // the fixture, which must therefore outlive the batch.
    Halvern::Run<> CountFinish() {
        return Halvern::Run<>([this] { ++m_FinishCount; });
    }

    // Runs on across the batches of one test: after a first read and a re-read it stands at 2.
    int m_FinishCount = 0;
};

// Reads the rows of the two reload tables in every frame, from its Update (before the frame's
// task pass) and again from the batch's finish callback (after the swap, same frame), and
// notes any moment at which a table looked half old and half new.
class TableReader : public Engine::Behaviour {
public:
    void Update() override {
        m_HeldRow = ReloadTableA::Find(1);
        Check();
    }
    void Check() {
        for (const ReloadTableA::RowList* rows : {&ReloadTableA::dataList(), &ReloadTableB::dataList()}) {
            // An empty table has no front row to take the version from, and it counts as whole.
            if (rows->empty()) continue;
            const std::string& version = rows->front().name();
            // The versions differ in length as well as in name. Two rows named "new" would be
            // compared with 3 and counted as half, even though their names agree.
            const int expected = version == "old" ? 2 : 3;
            bool isWhole = static_cast<int>(rows->size()) == expected;
            for (const TDFxItem& row : *rows) isWhole = isWhole && row.name() == version;
            if (!isWhole) ++m_HalfSeen;
        }
        // Both tables are swapped in one step: never one new and the other old.
        if (!ReloadTableA::dataList().empty() && !ReloadTableB::dataList().empty() &&
            ReloadTableA::dataList().front().name() != ReloadTableB::dataList().front().name()) {
            ++m_HalfSeen;
        }
    }

    const TDFxItem* m_HeldRow = nullptr;  // taken this frame, before any swap of the frame
    int m_HalfSeen = 0;
};

// Check knows a version by its row count (2 here, 3 in kNewRows) and by the Name in every row, so
// a change to these texts has to be matched there.
constexpr std::string_view kOldRows =
    "Reload\t\t\n"
    "int\tstring\tint\n"
    "Id\tName\tCount\n"
    "1\told\t1\n"
    "2\told\t2\n";
constexpr std::string_view kNewRows =
    "Reload\t\t\n"
    "int\tstring\tint\n"
    "Id\tName\tCount\n"
    "1\tnew\t10\n"
    "2\tnew\t20\n"
    "3\tnew\t30\n";

// Failed tables do not stop the batch: the tables around them still load, and the callback comes
// once for all four.
TEST_F(TableMgrTest, BatchReadsEveryTableAndReportsTheOnesThatFailed) {
    Start(TableMgr::S().ReadAll({ItemsTable::metaData(), DupTable::metaData(), ShortTable::metaData(),
                                 MissingTable::metaData()},
                                CountFinish()));
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    EXPECT_EQ(m_FinishCount, 1);
    EXPECT_FALSE(TableMgr::S().isLoading());
    // Failed tables count as finished too, so progress reaches 1 with two of the four in the
    // report.
    EXPECT_FLOAT_EQ(TableMgr::S().tableReadProgress(), 1.f);

    struct Case {
        const char* name;
        int rowCount;
        std::optional<Kind> failure;
    };
    const Case cases[] = {
        {"fx_items", 3, std::nullopt},
        {"fx_dup", 3, std::nullopt},
        {"fx_short", 2, Kind::kParseError},
        {"fx_missing", 0, Kind::kFileMissing},
    };
    // Same order as the cases above, since index i pairs a count with its case.
    const int counts[] = {ItemsTable::count(), DupTable::count(), ShortTable::count(), MissingTable::count()};
    const TableReadReport& report = TableMgr::S().lastReport();
    EXPECT_EQ(report.tableCount, 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(counts[i], c.rowCount);
        const TableReadFailure* failure = report.Find(c.name);
        // A failure must be present exactly when the case names a kind. Repeated keys in fx_dup
        // are logged but are no failure.
        ASSERT_EQ(failure != nullptr, c.failure.has_value());
        if (!failure) continue;
        EXPECT_EQ(failure->kind, *c.failure);
        EXPECT_EQ(failure->filePath, "config/" + std::string(c.name) + ".txt");
        EXPECT_FALSE(failure->message.empty());
        // The log puts "TD" before the table name, as in "TDfx_short", while the report holds the
        // plain name.
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Parse table error TD" + std::string(c.name)));
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Table " + std::string(c.name) + " failed to read"));
    }

    // Columns in another order, an unknown column skipped, a missing one at its default.
    const TDFxItem* shield = ItemsTable::GetData(2);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->name(), "Shield");
    EXPECT_EQ(shield->count(), 1);
    // No Weight column exists in the fixture, so 0.5 is the member's initial value in TDFxItem.
    EXPECT_FLOAT_EQ(shield->weight(), 0.5f);
    // The first row of a repeated key stays; each repeat is logged once.
    EXPECT_EQ(DupTable::GetData(2)->name(), "second");
    EXPECT_EQ(DupTable::GetData(1)->name(), "first");
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Invaild,  FxTable<DupFile> Id already exists 2"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Invaild,  FxTable<DupFile> Id already exists 1"));
    // The rows before the short line stay.
    EXPECT_EQ(ShortTable::GetData(2)->name(), "two");
    // This table was empty before, so the 2 rows ahead of the error go live. A table that already
    // has rows keeps those instead, as the failed re-read test below shows.
    EXPECT_EQ(ShortTable::Find(4), nullptr);
}

// Progress is finished tables over tables in the batch: with the worker held at the third table, k
// is 2 and the value is 2/4 = 0.5.
TEST_F(TableMgrTest, ProgressFollowsTheFinishedTablesFrameByFrame) {
    const std::vector<TDTableMetaData> tables = {m_Gate.Gated<ItemsTable>(), m_Gate.Gated<DupTable>(),
                                                 m_Gate.Gated<ShortTable>(), m_Gate.Gated<MissingTable>()};
    Start(TableMgr::S().ReadAll(tables, CountFinish()));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The worker waits at the start of table k: exactly k tables are finished.
        ASSERT_TRUE(m_Gate.WaitArrived(k + 1));
        Step();
        EXPECT_FLOAT_EQ(TableMgr::S().tableReadProgress(), static_cast<float>(k) / 4.f);
        EXPECT_TRUE(TableMgr::S().isLoading());
        EXPECT_EQ(m_FinishCount, 0);
        // Nothing read so far is live before the batch ends.
        EXPECT_EQ(ItemsTable::count(), 0);
        // One permit frees one parse. The worker then runs into the gate of the next table, which
        // is the arrival the next round waits for.
        m_Gate.Open();
    }
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    EXPECT_FALSE(TableMgr::S().isLoading());
    EXPECT_FLOAT_EQ(TableMgr::S().tableReadProgress(), 1.f);
    EXPECT_EQ(ItemsTable::count(), 3);
}

TEST_F(TableMgrTest, AReaderDuringAReReadSeesTheOldOrTheNewTablesNeverAHalfOne) {
    WriteTable("fx_reload_a", kOldRows);
    WriteTable("fx_reload_b", kOldRows);
    Start(TableMgr::S().ReadAll({ReloadTableA::metaData(), ReloadTableB::metaData()}, CountFinish()));
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    ASSERT_EQ(ReloadTableA::count(), 2);

    // Added after the first batch has ended, so its Update sees old rows from its first frame on.
    auto* reader = Engine::GameObject::Create("Reader")->AddComponent<TableReader>();
    WriteTable("fx_reload_a", kNewRows);
    WriteTable("fx_reload_b", kNewRows);
    std::string heldNameInSwapFrame;
    Halvern::Run<> onFinish([&] {
        reader->Check();
        // A row taken earlier in this frame is still readable after the swap.
        heldNameInSwapFrame = reader->m_HeldRow ? reader->m_HeldRow->name() : "none";
        ++m_FinishCount;
    });
    Start(TableMgr::S().ReadAll({m_Gate.Gated<ReloadTableA>(), m_Gate.Gated<ReloadTableB>()}, onFinish));
    // Table A is parsed and the worker waits at B: a few frames go by with A's new rows ready.
    m_Gate.Open();
    // B's arrival is the second one, and it proves that A's parse has returned, so A's new rows
    // exist but must stay out of sight.
    ASSERT_TRUE(m_Gate.WaitArrived(2));
    StepFrames(3);
    EXPECT_EQ(ReloadTableA::dataList().front().name(), "old");
    EXPECT_EQ(ReloadTableB::dataList().front().name(), "old");
    m_Gate.Open();
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 2);

    EXPECT_EQ(reader->m_HalfSeen, 0);
    // The row was found in Update, before the swap, and read in the callback after it. Replaced
    // rows must therefore stay alive at least to the end of the frame.
    EXPECT_EQ(heldNameInSwapFrame, "old");
    EXPECT_EQ(ReloadTableA::count(), 3);
    EXPECT_EQ(ReloadTableB::GetData(3)->count(), 30);
    // One more Update checks the tables in a frame that begins with the new rows live.
    Step();
    EXPECT_EQ(reader->m_HalfSeen, 0);
}

// Cutting 6 characters from kNewRows turns its last line into "3", TAB, "n". With the line end put
// back, that is two cells under three columns, so the parse fails at Count after two good rows,
// and even those must not replace the old ones.
TEST_F(TableMgrTest, AFailedReReadKeepsTheRowsInUse) {
    WriteTable("fx_reload_a", kOldRows);
    WriteTable("fx_reload_b", kOldRows);
    Start(TableMgr::S().ReadAll({ReloadTableA::metaData(), ReloadTableB::metaData()}, CountFinish()));
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);

    // A's new file is cut in the middle of a line, B's has gone.
    WriteTable("fx_reload_a", std::string(kNewRows.substr(0, kNewRows.size() - 6)) + "\n");
    std::filesystem::remove(m_Written.Path() + "/config/fx_reload_b.txt");
    // Drops the messages of the first, successful batch, so the warnings checked below come from
    // the re-read.
    Log().Clear();
    Start(TableMgr::S().ReadAll({ReloadTableA::metaData(), ReloadTableB::metaData()}, CountFinish()));
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 2);

    const TableReadReport& report = TableMgr::S().lastReport();
    ASSERT_EQ(report.failures.size(), 2u);
    for (const TableReadFailure& failure : report.failures) {
        SCOPED_TRACE(failure.tableName);
        EXPECT_TRUE(failure.isLiveTableKept);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Table " + failure.tableName + ": the new read failed"));
    }
    // Failures stand in the order of the batch, A before B.
    EXPECT_EQ(report.failures[0].kind, Kind::kParseError);
    EXPECT_EQ(report.failures[1].kind, Kind::kFileMissing);
    EXPECT_EQ(ReloadTableA::count(), 2);
    EXPECT_EQ(ReloadTableA::GetData(1)->name(), "old");
    EXPECT_EQ(ReloadTableB::count(), 2);
}

TEST_F(TableMgrTest, OverlappingBatchesKeepLoadingUntilTheLastEnds) {
    int firstDone = 0;
    int secondDone = 0;
    Start(TableMgr::S().ReadAll({ItemsTable::metaData()}, Halvern::Run<>([&] { ++firstDone; })));
    // The first batch is parsed here but has not ended, because no frame has run since. Only then
    // is the second one started.
    ASSERT_TRUE(TableMgr::S().WaitForWorkers());
    Start(TableMgr::S().ReadAll({m_Gate.Gated<DupTable>()}, Halvern::Run<>([&] { ++secondDone; })));
    Step();  // the first batch ends while the second is held
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    // The loading state covers all running batches, so the end of one must not clear it.
    EXPECT_TRUE(TableMgr::S().isLoading());
    m_Gate.OpenAll();
    FinishBatches();
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(TableMgr::S().isLoading());
}

// With no table to parse, the callback must still come, or a caller waiting for it would hang.
TEST_F(TableMgrTest, AnEmptyBatchStillFinishes) {
    Start(TableMgr::S().ReadAll({}, CountFinish()));
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    EXPECT_EQ(TableMgr::S().lastReport().tableCount, 0);
    EXPECT_FALSE(TableMgr::S().isLoading());
}

// PreReadAll takes its tables from preLoadTableArray. Only the second one is gated, so at the
// first arrival one of two is parsed. ReadAll would show 0.5 here, while this read leaves progress
// at 0.
TEST_F(TableMgrTest, PreReadAllReadsTheRegisteredTablesWithoutTouchingTheLoadingState) {
    TableConfig::preLoadTableArray() = {ItemsTable::metaData(), m_Gate.Gated<DupTable>()};
    Start(TableMgr::S().PreReadAll(CountFinish()));
    ASSERT_TRUE(m_Gate.WaitArrived(1));
    Step();
    EXPECT_FALSE(TableMgr::S().isLoading());
    EXPECT_FLOAT_EQ(TableMgr::S().tableReadProgress(), 0.f);
    m_Gate.Open();
    FinishBatches();
    ASSERT_EQ(m_FinishCount, 1);
    EXPECT_EQ(ItemsTable::count(), 3);
    EXPECT_EQ(DupTable::count(), 3);
    // The array outlives the test, and its gated entry points to this fixture's gate, so it must
    // not stay behind.
    TableConfig::preLoadTableArray().clear();
}

// Destroying the host ends the coroutine that would put the rows live. The worker may still finish
// its parse, but the result is dropped and the callback never comes.
TEST_F(TableMgrTest, ABatchStoppedWithItsOwnerPutsNothingLive) {
    WriteTable("fx_reload_a", kNewRows);
    Start(TableMgr::S().ReadAll({m_Gate.Gated<ReloadTableA>()}, CountFinish()));
    ASSERT_TRUE(m_Gate.WaitArrived(1));
    EXPECT_TRUE(TableMgr::S().isLoading());
    // Opened before the host goes, so that the worker is not left waiting at the gate while its
    // batch is being stopped.
    m_Gate.OpenAll();
    Engine::Object::DestroyImmediate(m_Host->GetGameObject());
    // Gives a batch that wrongly lived on some frames in which to swap or call back.
    StepFrames(3);
    EXPECT_EQ(m_FinishCount, 0);
    EXPECT_EQ(ReloadTableA::count(), 0);
    EXPECT_FALSE(TableMgr::S().isLoading());
}

}  // namespace
}  // namespace Halvern::TableTesting
