/*
 * Checks how the cash-out ladder and the country strategies are parsed, looked up, chosen by
 * country and replaced by cloud copies. Three fixtures build on each other: the first works on
 * local files, the second turns the cloud switch on and scripts the HTTP answers, the third sends
 * the same requests through the real client to a loopback server. Asking a table for its metadata
 * is the step that matters most, since it picks the local file and, with the switch on, also
 * starts the cloud request whose answer arrives over later frames. The live rows and the current
 * country are static state, so tests load the rows they compare against and the fixtures reset the
 * country around them.
 */
#include "cash/country/CountryMgr.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "framework/core/EventSystem.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/AppConfig.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/data/TableConfig.h"
#include "framework/data/TableHelper.h"
#include "framework/data/TablePreloadGate.h"

#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Kind = SmallCashoutTaskKind;

// Three heading rows come before the data: a title, the column types and the column names. The key
// 909 differs from the local Brazilian row's 202, so a look-up tells which copy is live.
constexpr std::string_view kCloudStrategy =
    "Strategies\t\t\t\n"
    "string\tstring\tstring\tint\n"
    "Id\tKey\tSymbol\tMaxWithdraw\n"
    "BR\t909\tR$\t50\n";

class CashTablesTest : public GameTableTest {
protected:
    // The country decides which ladder file and which strategy row are used, so it is reset before
    // a test as well as after it.
    void SetUp() override {
        GameTableTest::SetUp();
        CountryMgr::S().ResetForTest();
    }
    void TearDown() override {
        // The preload list is static and one test here fills it with a gated table, which must not
        // reach the next test.
        Halvern::TableConfig::preLoadTableArray().clear();
        CountryMgr::S().ResetForTest();
        GameTableTest::TearDown();
    }
};

// Conditions and goals are two separate columns joined by position, so the first condition takes
// the first goal and so on.
TEST_F(CashTablesTest, TiersPairEachTaskKindWithTheGoalAtItsPosition) {
    ASSERT_TRUE(Load<TDCashoutTable>());
    struct Case {
        int position;
        std::vector<std::pair<Kind, float>> tasks;
    };
    // Position 2 has no tasks at all. That is a valid tier, unlike one whose two columns differ in
    // length.
    const Case cases[] = {
        {1, {{Kind::sign, 3.f}, {Kind::star, 10.f}}},
        {2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TDCashout* tier = TDCashoutTable::GetCashItemInfoById(c.position);
        ASSERT_NE(tier, nullptr);
        // The expected value is an ordered list of pairs, so the tasks must also come out in the
        // order of the columns.
        EXPECT_EQ(tier->smallCashoutTaskAndValueDict(), c.tasks);
        EXPECT_EQ(static_cast<int>(tier->smallCashoutTaskKindList().size()), static_cast<int>(c.tasks.size()));
        EXPECT_EQ(TDCashoutTable::GetTaskAllNumById(c.position), static_cast<int>(c.tasks.size()));
    }
    // The fixture's last two tiers do not pair: they are skipped, each named by file and row.
    EXPECT_EQ(TDCashoutTable::count(), 2);
    // Row numbers in the messages start at the first data row, without the three heading rows: the
    // fixture's Ids 7, 8, 9 and 10 are rows 1 to 4.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "row 3 (Id 9): condition \"moon\" names no task kind; the tier is skipped"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "row 4 (Id 10): task kind star is given twice; the tier is skipped"));
}

// The same text goes in once through a local file and once through the cloud entry point, so both
// routes must apply the same pairing rules and word their messages alike.
TEST_F(CashTablesTest, UnpairedTiersAreSkippedWithTheirFileAndRowLocalAndCloud) {
    struct Case {
        const char* name;
        const char* condition;
        const char* values;
        const char* fault;  // empty: the tier is kept
    };
    const Case cases[] = {
        {"paired", "sign|cash", "2|30", ""},
        {"no tasks", "", "", ""},
        {"unknown kind", "sign|moon", "1|2", "condition \"moon\" names no task kind"},
        {"fewer goals", "sign|star", "1", "2 conditions but 1 goals"},
        {"more goals", "sign", "1|2", "1 conditions but 2 goals"},
        {"goals without conditions", "", "4", "0 conditions but 1 goals"},
        {"kind twice", "cash|sign|cash", "1|2|3", "task kind cash is given twice"},
        {"kind number out of range", "7", "1", "condition \"7\" names no task kind"},
    };
    for (const bool isCloud : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (isCloud ? " (cloud)" : " (local)"));
            // All faults are reported for row 2, so a message left from the local pass would
            // satisfy the same case in the cloud pass.
            Log().Clear();
            // Tier 1 is sound in all cases and shows that a bad row does not take its neighbours
            // with it. For "fewer goals" the second row reads 2, 1, sign|star, 1, wd_b: two
            // conditions against one goal, so one tier remains.
            const std::string text = std::string("Small cash-outs\t\t\t\t\nint\tfloat\tstring\tstring\tstring\n") +
                                     "Id\tCash\tCondition\tValueNum\tWithDrawId\n" + "1\t0.5\tsign\t1\twd_a\n" + "2\t1\t" +
                                     c.condition + "\t" + c.values + "\twd_b\n";
            if (isCloud) {
                TDCashoutTable::OnGetCloudTextSuccess(text);
            } else {
                WriteTable("cashout", text);
                ASSERT_TRUE(Load<TDCashoutTable>());
            }
            const bool isKept = std::string_view(c.fault).empty();
            EXPECT_EQ(TDCashoutTable::count(), isKept ? 2 : 1);
            // A skipped tier must also be gone from the look-up by withdraw task, which answers -1
            // for an unknown one.
            EXPECT_EQ(TDCashoutTable::GetCashItemIdByWithDrawId("wd_b"), isKept ? 2 : -1);
            if (!isKept) {
                EXPECT_TRUE(Log().Contains(Engine::LogKind::kError,
                                           std::string("row 2 (Id 2): ") + c.fault + "; the tier is skipped"));
            }
        }
    }
}

// Positions count from 1 and are separate from the Id column: here positions 1 and 2 hold Ids 7
// and 8. The look-up by withdraw task returns the Id, not the position.
TEST_F(CashTablesTest, TiersAreFoundByPositionAndByWithdrawTask) {
    ASSERT_TRUE(Load<TDCashoutTable>());
    EXPECT_EQ(TDCashoutTable::GetCashItemInfoById(1)->id(), 7);  // position 1 is the first row whatever its Id
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->GetCashNum(), 0.3f);
    EXPECT_EQ(TDCashoutTable::GetAllRowIdList(), (std::vector<int>{7, 8}));
    EXPECT_EQ(TDCashoutTable::GetCashItemIdByWithDrawId("wd_2"), 8);
    EXPECT_EQ(TDCashoutTable::GetCashItemIdByWithDrawId("wd_9"), -1);
    EXPECT_FLOAT_EQ(TDCashoutTable::GetTaskGoalNumByIdAndKind(1, Kind::star), 10.f);
    Log().Clear();
    // Tier 1 exists but has no cash task, so the goal is 0 and an error is logged, unlike the star
    // goal found above.
    EXPECT_FLOAT_EQ(TDCashoutTable::GetTaskGoalNumByIdAndKind(1, Kind::cash), 0.f);
    // With two tiers the valid positions are 1 and 2, so 0 and 3 test both sides of the range.
    EXPECT_EQ(TDCashoutTable::GetCashItemInfoById(0), nullptr);
    EXPECT_EQ(TDCashoutTable::GetCashItemInfoById(3), nullptr);
    EXPECT_EQ(TDCashoutTable::GetTaskAllNumById(3), 0);
    EXPECT_FLOAT_EQ(TDCashoutTable::GetTaskGoalNumByIdAndKind(3, Kind::sign), 0.f);
    EXPECT_TRUE(HasError("cashout: tier 1 has no task cash"));
    EXPECT_TRUE(HasError("cashout: no tier 3 (there are 2)"));
}

TEST_F(CashTablesTest, TheCountrysStrategyIsFoundWithoutLetterCaseElseTheFirstRow) {
    ASSERT_TRUE(Load<TDStrategyTable>());
    EXPECT_EQ(TDStrategyTable::GetCurStrategy(CountryCodeISO::BR)->key(), "202");  // written "br"
    EXPECT_EQ(TDStrategyTable::GetCurStrategy(CountryCodeISO::ID)->symbol(), "Rp");
    // No row carries this country, so the first row of the table answers.
    EXPECT_EQ(TDStrategyTable::GetCurStrategy(CountryCodeISO::JP)->id(), "US");
    // The numbers themselves are pinned, so an enumerator inserted ahead of these two that shifts
    // them is noticed here.
    EXPECT_EQ(static_cast<int>(CountryCodeISO::BR), 30);
    EXPECT_EQ(static_cast<int>(CountryCodeISO::PNG), 163);
    // A table of headings without data still parses. There is then no first row to fall back on,
    // and the caller gets null.
    ASSERT_TRUE(ParseText<TDStrategyTable>("Strategies\t\nstring\tstring\nId\tKey\n"));
    EXPECT_EQ(TDStrategyTable::GetCurStrategy(CountryCodeISO::BR), nullptr);
}

TEST_F(CashTablesTest, TheCashOutFileIsTheCountrysWhenItExistsElseTheBaseOne) {
    EXPECT_EQ(TDCashoutTable::GetCashoutMetaData().tableName, "cashout");  // no cashout_unknown
    // The file is written between two calls, which shows that its existence is looked up on each
    // call and not remembered from the first.
    WriteTable("cashout_unknown", "Small cash-outs\t\nint\tfloat\nId\tCash\n1\t0.5\n");
    const Halvern::TDTableMetaData table = TDCashoutTable::GetCashoutMetaData();
    EXPECT_EQ(table.tableName, "cashout_unknown");
    // The metadata carries both the parser and the chosen name, so reading by it fills the live
    // table from the country's file.
    ASSERT_TRUE(Halvern::TableReadThreadWork::ReadSync(table.onParse, table.tableName));
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 0.5f);
    EXPECT_EQ(TDStrategyTable::GetStrategyMetaData().tableName, "strategy");
    EXPECT_EQ(TDCashoutTable::FormatTableName("cashout", "br"), "cashout_br");
}

// The start-up reads the unknown country's ladder while the cash-reward sign-in finds the
// country and reads its own: whichever ends last, the country's ladder stays live.
TEST_F(CashTablesTest, ALadderAskedForEarlierThatIsReadLaterNeverReplacesTheCountrysOwn) {
    const std::string unknown = "Small cash-outs\t\nint\tfloat\nId\tCash\n1\t0.1\n";
    WriteTable("cashout_unknown", unknown);
    WriteTable("cashout_br", "Small cash-outs\t\nint\tfloat\nId\tCash\n1\t7\n");
    // This call counts as the earlier request. What follows depends on the order in which ladders
    // are asked for, not the order in which they finish parsing.
    const Halvern::TDTableMetaData startUp = TDCashoutTable::GetCashoutMetaData();
    ASSERT_EQ(startUp.tableName, "cashout_unknown");
    const Halvern::TableBytes bytes(unknown.begin(), unknown.end());
    // Parsing alone changes no live rows; the result waits for Commit. Keeping it in hand plays
    // the part of a worker that finishes late.
    std::unique_ptr<Halvern::ParsedTable> late = startUp.onParse(&bytes, Halvern::TableHelper::GetTableFilePath("cashout_unknown"));
    ASSERT_NE(late, nullptr);

    CountryMgr::S().SetCountryCode("BR");  // no game manager: its ladder is read at once
    ASSERT_NE(TDCashoutTable::GetCashItemInfoById(1), nullptr);
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 7.f);
    // Commit compares the ladder with the latest request, returns false for the outdated one and
    // leaves the live rows as they were, still 7 and not 0.1.
    EXPECT_FALSE(late->Commit()) << "the start-up's read ends after the country's";
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 7.f);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning,
                               "cashout: config/cashout_unknown.txt was read after config/cashout_br.txt was asked for; it is dropped"));

    // Asked for again, the same file goes live.
    CountryMgr::S().SetCountryCode("XX");
    // The file that was refused a moment ago is accepted now, because this time it is the latest
    // one asked for.
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 0.1f);
}

// A cloud copy that comes in during the start-up read has to wait; applied at once, it would be
// overwritten when the local rows go live.
TEST_F(CashTablesTest, ACloudCopyArrivingDuringTheStartUpReadIsAppliedAfterIt) {
    int switched = 0;
    // The listener captures a local counter by reference, so it must be unregistered before the
    // test returns.
    Halvern::OnEvent listener([&](int, const Halvern::EventParam&) { ++switched; });
    Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnStrategyTableSwitchFinish, listener);
    // The gate holds the worker inside the strategy table's parse, which makes the overlap certain
    // instead of a matter of timing.
    Halvern::TableConfig::preLoadTableArray() = {m_Gate.Gated<TDStrategyTable>()};
    Start(Halvern::TableMgr::S().PreReadAll(Halvern::Run<>([] {})));
    // Without this wait the cloud copy could arrive before the worker had begun to parse, and the
    // test would check another case.
    ASSERT_TRUE(m_Gate.WaitArrived(1));
    // The copy comes while the worker is still inside the local file's parse.
    TDStrategyTable::OnGetCloudTextSuccess(std::string(kCloudStrategy));
    // The copy is held and no switch event has gone out yet.
    EXPECT_EQ(Halvern::TablePreloadGate::heldCount(), 1);
    EXPECT_EQ(switched, 0);
    // The gate has to open before the batches are finished, since the worker cannot leave the
    // parse until then.
    m_Gate.OpenAll();
    FinishBatches();
    EXPECT_EQ(switched, 1);
    ASSERT_EQ(TDStrategyTable::count(), 1);  // the cloud's rows, not the local file's three
    EXPECT_EQ(TDStrategyTable::GetCurStrategy(CountryCodeISO::BR)->key(), "909");
    // After the start-up read a copy goes live at once.
    TDCashoutTable::OnGetCloudTextSuccess("Small cash-outs\t\nint\tfloat\nId\tCash\n1\t2\n");
    // The start-up read is over, so this copy is not held, and its value can be read without
    // running a frame.
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 2.f);
    Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnStrategyTableSwitchFinish, listener);
}

// The cloud cash-out switch on, answers from a scripted HTTP client.
class CashCloudTest : public CashTablesTest {
protected:
    // Request addresses are built from the configured cloud address, then the application
    // identifier; the version and file name follow.
    static constexpr const char* kCloud = "https://cloud.example/t/com.fenmark.game/";

    // The configuration files are written before the provider points at them, and Forget follows
    // so that the next read takes the cloud address and switch from these files.
    void SetUp() override {
        CashTablesTest::SetUp();
        const std::string resources = m_Written.Path() + "/Resources";
        std::filesystem::create_directories(resources + "/Config");
        PlatformTest::WriteFile(resources + "/Config/ProjectConfig.txt", "{}");
        PlatformTest::WriteFile(resources + "/Config/AppConfig.txt",
                                R"({"m_CloudUtl": "https://cloud.example/t", "m_IsCloudCashout": true})");
        m_SavedProvider = Engine::Resources::GetProvider();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resources));
        Forget();
        Engine::Application::SetIdentifier("com.fenmark.game");
        Engine::Application::SetVersion("1.2.0");
        Engine::Http::SetClient(m_Http);
        Halvern::EventSystem::S().Register(Halvern::SDKEventID::OnCashoutTableSwitchFinish, m_Listener);
    }
    // The listener and the client are detached first, then the caches are dropped and the old
    // provider returns, so later tests see neither this configuration nor the scripted answers.
    void TearDown() override {
        Halvern::EventSystem::S().UnRegister(Halvern::SDKEventID::OnCashoutTableSwitchFinish, m_Listener);
        Engine::Http::SetClient(nullptr);
        Forget();
        Engine::Resources::SetProvider(m_SavedProvider);
        CashTablesTest::TearDown();
    }
    static void Forget() {
        Engine::Resources::ClearCache();
        Halvern::AppConfig::Reset();
        Halvern::ProjectPathConfig::Reset();
    }
    std::vector<std::string> RequestedFiles() const {
        std::vector<std::string> files;
        // Cuts off the common prefix, so a request is compared as "1.2.0/strategy.txt". This
        // expects request addresses to begin with kCloud, as the configuration above makes them.
        for (const auto& request : m_Http->GetRequests()) files.push_back(request.url.substr(std::string(kCloud).size()));
        return files;
    }

    std::shared_ptr<Engine::FakeHttpClient> m_Http = std::make_shared<Engine::FakeHttpClient>();
    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
    int m_CashoutSwitched = 0;
    // The listener captures this fixture, which is why TearDown must unregister it before the
    // object is destroyed.
    Halvern::OnEvent m_Listener{[this](int, const Halvern::EventParam&) { ++m_CashoutSwitched; }};
};

// Status 204 stands for a copy that does not exist. The first request names the version and the
// country's file, the second the plain base file.
TEST_F(CashCloudTest, AMissingVersionedCashOutCopyFallsBackToTheBaseCopyOnce) {
    m_Http->Answer(std::string(kCloud) + "1.2.0/cashout_unknown.txt", 204, "", "No Content");
    m_Http->Answer(std::string(kCloud) + "cashout.txt", 200, "Small cash-outs\t\nint\tfloat\nId\tCash\n4\t9\n");
    EXPECT_EQ(TDCashoutTable::GetCashoutMetaData().tableName, "cashout");  // the local file is read as well
    // Answers are delivered as frames run, and the second request goes out after the first answer,
    // so one frame is not relied on.
    StepFrames(4);
    EXPECT_EQ(RequestedFiles(), (std::vector<std::string>{"1.2.0/cashout_unknown.txt", "cashout.txt"}));
    EXPECT_EQ(m_CashoutSwitched, 1);
    // The copy's row has Id 4 but is found at position 1, and its 9 shows that the cloud rows are
    // live.
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 9.f);
}

// Unlike the ladder, the strategy table has no other name to fall back to: the same versioned file
// is requested a second time, and then the failure is logged.
TEST_F(CashCloudTest, AMissingStrategyCopyIsAskedForOnceMoreThenLogged) {
    m_Http->Answer(std::string(kCloud) + "1.2.0/strategy.txt", 204, "", "No Content");
    EXPECT_EQ(TDStrategyTable::GetStrategyMetaData().tableName, "strategy");
    StepFrames(4);
    EXPECT_EQ(RequestedFiles(), (std::vector<std::string>{"1.2.0/strategy.txt", "1.2.0/strategy.txt"}));
    EXPECT_TRUE(HasError("Download TDStrategyTable Failed!!!"));
}

// The same switch with the real cloud client, served by a loopback HTTP server.
class CashLoopbackTest : public CashCloudTest {
protected:
    // One scripted answer of the server. A file without a route is answered with 204.
    struct Route {
        int status = 200;
        std::string body;
        bool isHeld = false;  // never answers while the test runs
    };

    void SetUp() override {
        CashCloudTest::SetUp();
        // The captured group is the part after the application identifier, in the same form as the
        // keys of m_Routes.
        m_Server.Server().Get(R"(/t/com\.fenmark\.game/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            Route route;
            {
                // The route is copied out and the lock released before the handler may block in
                // Hold; holding on to it would stall the test thread in Asked or Serve.
                std::lock_guard<std::mutex> guard(m_Lock);
                const std::string file = req.matches[1];
                // The request is noted before any waiting, so a held one is listed too.
                m_Asked.push_back(file);
                const auto found = m_Routes.find(file);
                route = found == m_Routes.end() ? Route{204, "", false} : found->second;  // the cloud's "no such copy"
            }
            if (route.isHeld) m_Server.Hold();
            res.status = route.status;
            res.set_content(route.body, "text/plain");
        });
        ASSERT_TRUE(m_Server.Start());
        // The server's address is known after Start, so the configuration from the base set-up is
        // written again here and then forgotten to force a new read.
        PlatformTest::WriteFile(m_Written.Path() + "/Resources/Config/AppConfig.txt",
                                R"({"m_CloudUtl": ")" + m_Server.Url("/t") + R"(", "m_IsCloudCashout": true})");
        Forget();
        Engine::Http::SetClient(m_Curl);
    }
    void TearDown() override {
        // The handler uses the lock, the routes and the list of requests. These are declared after
        // m_Server and so destroyed before it, which is why the server is stopped here and not
        // left to its destructor.
        m_Server.Stop();
        Engine::Http::SetClient(nullptr);
        m_Curl.reset();
        CashCloudTest::TearDown();
    }
    void Serve(const std::string& file, Route route) {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Routes[file] = std::move(route);
    }
    std::vector<std::string> Asked() {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Asked;
    }
    // Runs frames until the client has no answer left to deliver.
    void Drain() {
        // A fall-back request starts after the first answer has been delivered, so a single wait
        // is not enough. Six rounds with a limit of 300 ms add up to at most 1.8 seconds of
        // waiting.
        for (int i = 0; i < 6; ++i) {
            (void)m_Curl->WaitForResults(std::chrono::milliseconds(300));
            StepFrames(2);
        }
    }

    NetTest::LoopbackServer m_Server;
    std::shared_ptr<Engine::CurlHttpClient> m_Curl = std::make_shared<Engine::CurlHttpClient>();
    std::mutex m_Lock;  // the server answers on its own thread
    std::map<std::string, Route> m_Routes;
    std::vector<std::string> m_Asked;
};

// Tier 1 pairs sign with 2 and is kept. Tier 2 has two conditions and the single goal 3, so it is
// skipped and one tier goes live.
constexpr const char* kCloudTiers =
    "Small cash-outs\t\t\t\t\nint\tfloat\tstring\tstring\tstring\nId\tCash\tCondition\tValueNum\tWithDrawId\n"
    "1\t4\tsign\t2\twd_c1\n2\t8\tsign|star\t3\twd_c2\n";

// The exact list of requests is compared, so an extra retry fails the test just as a missing
// fall-back does.
TEST_F(CashLoopbackTest, CloudCashOutCopiesFollowTheirFallBackAndNeverLoop) {
    struct Case {
        const char* name;
        std::map<std::string, Route> routes;
        std::vector<std::string> asked;
        int switched;
        float firstCash;  // of tier 1 afterwards; the local fixture's is 0.3
    };
    // With no routes both names answer 204, and the local 0.3 stays. The cut body arrives with
    // status 200 but ends inside the type row: it is rejected without a second request and without
    // a switch event.
    const Case cases[] = {
        {"versioned copy", {{"1.2.0/cashout_unknown.txt", {200, kCloudTiers}}}, {"1.2.0/cashout_unknown.txt"}, 1, 4.f},
        {"error then the base copy", {{"cashout.txt", {200, kCloudTiers}}}, {"1.2.0/cashout_unknown.txt", "cashout.txt"}, 1, 4.f},
        {"both missing", {}, {"1.2.0/cashout_unknown.txt", "cashout.txt"}, 0, 0.3f},
        {"cut body", {{"1.2.0/cashout_unknown.txt", {200, "Small cash-outs\t\nint\tfl"}}}, {"1.2.0/cashout_unknown.txt"}, 0,
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Routes = c.routes;
            m_Asked.clear();
        }
        m_CashoutSwitched = 0;
        // Local rows are loaded again for each case; otherwise the 4 from an earlier cloud copy
        // could pass for this case's result.
        ASSERT_TRUE(Load<TDCashoutTable>());
        (void)TDCashoutTable::GetCashoutMetaData();
        Drain();
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(m_CashoutSwitched, c.switched);
        ASSERT_NE(TDCashoutTable::GetCashItemInfoById(1), nullptr);
        EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), c.firstCash);
        if (c.switched == 1) {
            // The copy's unpaired tier is skipped, named by the file it came from.
            EXPECT_EQ(TDCashoutTable::count(), 1);
            EXPECT_TRUE(HasError("row 2 (Id 2): 2 conditions but 1 goals; the tier is skipped"));
        }
    }
}

TEST_F(CashLoopbackTest, AStrategyCopyIsRetriedOnceAndACopyThatNeverComesChangesNothing) {
    (void)TDStrategyTable::GetStrategyMetaData();
    Drain();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"1.2.0/strategy.txt", "1.2.0/strategy.txt"}));
    EXPECT_TRUE(HasError("Download TDStrategyTable Failed!!!"));

    ASSERT_TRUE(Load<TDCashoutTable>());
    // The third value holds the answer back, which gives a download that has begun but does not
    // end.
    Serve("1.2.0/cashout_unknown.txt", {200, kCloudTiers, true});
    (void)TDCashoutTable::GetCashoutMetaData();
    // Frames are stepped directly, because Drain would spend its waits on an answer that is not
    // coming.
    StepFrames(10);
    EXPECT_EQ(m_CashoutSwitched, 0);
    EXPECT_FLOAT_EQ(TDCashoutTable::GetCashItemInfoById(1)->cash(), 0.3f);  // the local rows stay
    // Lets the handler blocked in Hold return before TearDown stops the server.
    m_Server.Release();
}

}  // namespace
}  // namespace Fenmark::Game::Testing
