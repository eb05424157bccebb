/*
 * The first group scripts how the service answers, starts the manager and compares what follows:
 * requests, events, the saved record, error lines and analytics. Scripts and users must be set
 * after SetUp, which resets the service, and before Start, which sends the first requests. The
 * second group works on the callback objects that carry an answer back: a service thread calls
 * OnSuccess or OnFailed, and the handler runs later, in the main thread's Step. Tests with several
 * runs call TearDown and SetUp between them.
 */
#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Fenmark::Game::Testing {
namespace {

using Halvern::OXEventID;

// The events of a complete start, in order; the tests treat a run with exactly this list as ready.
// The last two both hang on the assets answer: when that fails, the list ends at
// OnNormalStrategyFetched.
const std::vector<std::string> kChainEvents = {"OnUserInfoRefresh", "OnCountryCodeGet(True)", "OnRichOXH5Inited",
                                               "OnNormalStrategyFetched", "OnRichOXReady", "OnUserAssetInfoUpdate"};

class RichOXStartTest : public RichOXFixture {};

// The start chain, step by step: who answers how, what the manager asks, what it announces.
TEST_F(RichOXStartTest, TheStartChainFollowsEachAnswer) {
    struct Case {
        const char* name;
        std::string storedUserId;  // empty: a first run
        std::vector<std::pair<std::string, ROXAnswer>> answers;
        std::vector<std::string> requests;
        std::vector<std::string> events;
        std::string savedUserId;
        std::vector<std::string> errors;  // parts of error lines
        bool isLoginReported;
        bool isStartFailReported;
        int threads = 1;  // the service's answering threads
    };
    // These four go out before any answer is needed, so they are all that is recorded when Init
    // fails or never answers. The request at index 4 is therefore the first one that an answer led
    // to.
    const std::vector<std::string> head = {"OnEvent", "GenDefaultDeviceId", "SetDeviceId", "Init"};
    const auto with = [&head](std::vector<std::string> tail) {
        std::vector<std::string> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // The strategy and H5 calls follow the user's answer, while QueryAssetInfo waits for the
    // strategy's. That is why the row where the strategy fails still lists both H5 calls but no
    // asset query.
    const std::vector<std::string> afterUser = {"NormalStrategy.Instance", "GetStrategyConfig", "H5.Init",
                                                "H5.RegisterShareCallback", "QueryAssetInfo"};
    const auto concat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The third value is the error code and the fourth the message; they come back in the log as
    // "code:5/msg:server down".
    const ROXAnswer fail{ROXAnswerTiming::kFail, 0, 5, "server down"};
    const ROXAnswer never{ROXAnswerTiming::kNever, 0, 0, ""};
    const ROXAnswer late{ROXAnswerTiming::kServiceThread, 40, 0, ""};
    // Late answers and four answering threads must give the same lists as the plain first run,
    // because each request waits for the answer it depends on and not for a certain time. A failed
    // start is reported to analytics only when the user step fails, by registration or by fetch;
    // failures of Init, the strategy or the assets show in the log alone. A failed fetch keeps the
    // stored id, u-7.
    const Case cases[] = {
        {"first run", "", {}, with(concat({"RegisterVisitor"}, afterUser)), kChainEvents, "visitor-1", {}, true, false},
        {"known user", "u-7", {}, with(concat({"GetUserInfo"}, afterUser)), kChainEvents, "u-7", {}, false, false},
        {"late answers", "", {{"Init", late}, {"RegisterVisitor", late}, {"GetStrategyConfig", late}, {"QueryAssetInfo", late}},
         with(concat({"RegisterVisitor"}, afterUser)), kChainEvents, "visitor-1", {}, true, false},
        {"answers from four threads", "", {}, with(concat({"RegisterVisitor"}, afterUser)), kChainEvents, "visitor-1", {},
         true, false, 4},
        {"start fails", "", {{"Init", fail}}, with({}), {}, "", {"ox_respond_failed:Init/code:5/msg:server down"}, false, false},
        {"start never answers", "", {{"Init", never}}, with({}), {}, "", {}, false, false},
        {"registration fails", "", {{"RegisterVisitor", fail}}, with({"RegisterVisitor"}), {}, "",
         {"ox_respond_failed:RegisterVisitor/code:5"}, false, true},
        {"user fetch fails", "u-7", {{"GetUserInfo", fail}}, with({"GetUserInfo"}), {}, "u-7",
         {"ox_respond_failed:GetUserInfo/code:5"}, false, true},
        {"strategy fails", "", {{"GetStrategyConfig", fail}},
         with({"RegisterVisitor", "NormalStrategy.Instance", "GetStrategyConfig", "H5.Init", "H5.RegisterShareCallback"}),
         {"OnUserInfoRefresh", "OnCountryCodeGet(True)", "OnRichOXH5Inited"}, "visitor-1", {"ox_strategy_fetch: False"}, true,
         false},
        {"assets fail", "", {{"QueryAssetInfo", fail}}, with(concat({"RegisterVisitor"}, afterUser)),
         {"OnUserInfoRefresh", "OnCountryCodeGet(True)", "OnRichOXH5Inited", "OnNormalStrategyFetched"}, "visitor-1",
         {"ox_assetInfo_fetch: False"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each row first undoes the run before it.
        // The framework's own TearDown then closes the last row.
        TearDown();
        SetUp();
        Log().Clear();
        if (!c.storedUserId.empty()) {
            // The record of an earlier run.
            Halvern::DataClassHandler<RichOXSaveData>::Load();
            Halvern::DataClassHandler<RichOXSaveData>::data()->SetUserId(c.storedUserId);
            ASSERT_TRUE(Halvern::DataClassHandler<RichOXSaveData>::Save(true));
            // Drops the copy in memory, so the manager has to read the user id back from the file,
            // as after a restart. Plain text is chosen again afterwards to match the way the file
            // was written.
            Halvern::DataClassHandler<RichOXSaveData>::ResetForTest();
            Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
            RichOXStandin::S().AddUser({c.storedUserId, "br", 2, {"wallet-secret"}});
        }
        for (const auto& [operation, answer] : c.answers) RichOXStandin::S().Script(operation, answer);
        RichOXStandin::S().SetThreadCount(c.threads);
        Start();
        Settle();
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(m_Events, c.events);
        ASSERT_NE(Saved(), nullptr);
        EXPECT_EQ(Saved()->userId, c.savedUserId);
        // Ready must hold for a complete chain and for no shorter one, so a manager that calls
        // itself ready too early fails here.
        EXPECT_EQ(RichOXMgr::S().ready(), c.events == kChainEvents);
        for (const std::string& error : c.errors) EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, error)) << error;
        // The addition is done before the comparison: one journal line with either text counts as
        // a reported login. A known user who is merely fetched reports none.
        EXPECT_EQ(Analytics("WendleEvt").size() + Analytics("visitor").size() > 0, c.isLoginReported);
        EXPECT_EQ(!Analytics("c_ox_start_fail").empty(), c.isStartFailReported);
        if (c.events == kChainEvents) {
            // Exactly one line each, so a start that announced its success twice would fail too.
            EXPECT_EQ(Analytics("c_ox_start_sucess").size(), 1u);
            EXPECT_EQ(Analytics("c_ox_start_time").size(), 1u);
        }
    }
}

TEST_F(RichOXStartTest, TheCountrysStrategyIsFetchedAndTheRecordKeepsNoCountry) {
    struct Case {
        const char* country;
        CountryCodeISO iso;
        const char* postfix;
        const char* strategy;
        bool isFound;
    };
    // The flag tells whether a usable strategy was found, not whether the country was recognised.
    // XX is unknown and still gives True with the first row's 101, while ph is recognised and
    // gives False, because its key "bad" cannot be used and the configured 7 is sent.
    const Case cases[] = {
        {"br", CountryCodeISO::BR, "br", "102", true},  {"ID", CountryCodeISO::ID, "id", "103", true},
        {"jp", CountryCodeISO::JP, "jp", "101", true},  // no row of its own: the first row
        {"XX", CountryCodeISO::UNKNOWN, "unknown", "101", true},
        {"BA", CountryCodeISO::UNKNOWN, "unknown", "101", true},  // Bosnia is BIH in the list
        {"ph", CountryCodeISO::PH, "ph", "7", false},             // its Key is no number: the configured 7 stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        TearDown();
        SetUp();
        RichOXStandin::S().SetVisitorCountry(c.country, 1);
        Start();
        Settle();
        EXPECT_EQ(CountryMgr::S().countryCodeISO(), c.iso);
        EXPECT_EQ(CountryMgr::S().CountryCodePostfix(), c.postfix);
        EXPECT_EQ(LastArgs("GetStrategyConfig"), c.strategy);
        // The country is announced second, after OnUserInfoRefresh. Using at() makes a list that
        // is too short fail the test by an exception instead of reading past its end.
        EXPECT_EQ(m_Events.at(1), std::string("OnCountryCodeGet(") + (c.isFound ? "True" : "False") + ")");
        EXPECT_EQ(c.isFound, !Log().Contains(Engine::LogKind::kError, "no strategy row with a numeric Key"));
        EXPECT_EQ(Saved()->countryCode, "");
        const auto country = Analytics("c_country,");
        ASSERT_EQ(country.size(), 1u);
        // For br the value looked for is "BR_1", where the 1 matches the second argument given to
        // SetVisitorCountry.
        EXPECT_NE(country[0].find(std::string("c_countryname_result=") + std::string(Engine::EnumName(c.iso)) + "_1"),
                  std::string::npos);
    }
}

TEST_F(RichOXStartTest, TheRecordIsWrittenOnlyWithTheServiceOnAndAnUnreadableOneStartsFresh) {
    // Off: no record, no request.
    StartedHub(R"({ "richOXConfig": { "isEnable": false } })");
    // The manager is started directly because Start would bring the hub up with a configuration
    // that has the service on.
    RichOXMgr::S().Init();
    Settle(2);
    EXPECT_EQ(Saved(), nullptr);
    EXPECT_TRUE(Requests().empty());
    const std::string path = Halvern::DataClassHandler<RichOXSaveData>::dataFilePath();
    EXPECT_FALSE(std::filesystem::exists(path));

    // A damaged file: a fresh record, so the player signs in as a new visitor.
    TearDown();
    SetUp();
    // The folder may not exist yet, since nothing has been saved at this path, and opening the
    // file would then fail silently.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the damaged text is
    // on disk before Start reads it.
    std::ofstream(path) << "{ not json";
    Start();
    Settle();
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->userId, "visitor-1");
    // Index 4 is the first request after the four opening ones. RegisterVisitor there, and not
    // GetUserInfo, shows that nothing of the damaged record was taken for a user.
    EXPECT_EQ(Requests().at(4), "RegisterVisitor");
    // The record is dirty from the sign-in; the quit writes it with the user id.
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::OnApplicationQuit);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_NE(text.str().find("\"userId\":\"visitor-1\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"countryCode\":\"\""), std::string::npos);
}

TEST_F(RichOXStartTest, AccessorsReadTheHeldDataAndFetchWhatIsMissing) {
    NormalStrategyConfig strategy;
    // The rate says that 100 coins make one unit of money, so the 250 coins set below read as 2.5.
    // The sign count is cut to a whole number, 3.9 to 3, and an asset without a rate reads as 1.
    strategy.MissionTaskInfo.StrategyAssetList = {{RichOXMgr::kCoinAsset, 100.0}};
    strategy.NormalWithdrawTaskList = {{"wd_1", 0.5}};
    RichOXStandin::S().SetStrategyConfig(strategy);
    RichOXStandin::S().SetAssets("visitor-1", {"", {{RichOXMgr::kCoinAsset, 250.0}, {"sign", 3.9}}, {}});
    // Read before the start, when no strategy or assets are held: the answer is zero and not a
    // failure.
    EXPECT_DOUBLE_EQ(RichOXMgr::S().GetMoney(), 0.0);
    Start();
    Settle();
    RichOXMgr& mgr = RichOXMgr::S();
    EXPECT_DOUBLE_EQ(mgr.GetMoney(), 2.5);
    EXPECT_EQ(mgr.GetSignCount(), 3);
    EXPECT_EQ(mgr.GetUID().value_or(""), "visitor-1");
    EXPECT_NE(mgr.GetWithdrawTask("wd_1"), nullptr);
    EXPECT_EQ(mgr.GetWithdrawTask("wd_9"), nullptr);
    EXPECT_DOUBLE_EQ(mgr.GetExchageRate("none"), 1.0);

    // Signed in before, the user fetch failed: each read of the user starts one more fetch.
    TearDown();
    SetUp();
    Halvern::DataClassHandler<RichOXSaveData>::Load();
    // The id is set only on the record in memory and never saved. The start goes on with that
    // record, as the single GetUserInfo request shows.
    Halvern::DataClassHandler<RichOXSaveData>::data()->SetUserId("u-7");
    RichOXStandin::S().Script("GetUserInfo", {ROXAnswerTiming::kFail, 0, 9, "gone"});
    Start();
    Settle();
    const auto fetches = [] { return Halvern::StandinRecorder::CallsOf("richox", "GetUserInfo").size(); };
    EXPECT_EQ(fetches(), 1u);
    // Each read returns an empty user at once and sends a request without waiting for it. With the
    // one from the start, three reads make four, counted before any further answer is handled.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RichOXMgr::S().userBeanInfo().m_Id, "");
    EXPECT_EQ(fetches(), 4u);
    EXPECT_DOUBLE_EQ(RichOXMgr::S().GetSignCount(), 0);
}

TEST_F(RichOXStartTest, ServerEventsReachAnalyticsOnTheMainThreadInArrivalOrder) {
    Start();
    Settle();
    // Removes the lines of the start, so the counts below cover only the three events raised here.
    Halvern::Testing::AdapterJournal().clear();
    // Each event has reached the main thread's queue before the next is raised.
    RichOXStandin::S().RaiseServerEvent("ev_plain", "1", std::nullopt);
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().RaiseServerEvent("ev_fission", "2", ROXParams{{"a", "x"}, {"uid_fission", "u-99"}});
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().RaiseServerEvent("ev_empty", "3", ROXParams{});
    RichOXStandin::S().WaitIdle();
    EXPECT_TRUE(Analytics("ox_sdk_event").empty()) << "nothing runs on the service's thread";
    Step();
    // Two lines for three events: the one raised without parameters gets none, while empty
    // parameters still give one with {}. All three are also reported under their own names, and
    // the uid_fission value is sent on as an event of its own.
    EXPECT_EQ(Analytics("ox_sdk_event"),
              (std::vector<std::string>{"rec1.CustomEventDic(ox_sdk_event, {a=x, uid_fission=u-99})",
                                        "rec1.CustomEventDic(ox_sdk_event, {})"}));
    EXPECT_EQ(Analytics("ev_").size(), 3u);
    EXPECT_EQ(m_Events.back(), "OnGetRichoxUid(u-99)");
}

// Answers and their log lines: delivered on the main thread, guarded, never a secret.
class RichOXCallbackTest : public RichOXFixture {};

TEST_F(RichOXCallbackTest, AnswersRunOnTheMainThreadGuardedAndLogTheirOperation) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    bool isOnMain = true;
    auto throwing = RichOXCallback<int>::Make("First", [&](const RichOXCallback<int>::Respond&) {
        order.push_back("first");
        throw std::runtime_error("handler broke");
    });
    // Combine joins a second handler behind the first. Since the first throws, "after" must never
    // appear in the order, and the success line for this operation is not written either.
    throwing->callback = RichOXCallback<int>::Combine(throwing->callback, [&](const auto&) { order.push_back("after"); });
    auto plain = RichOXCallback<int>::Make("Second", [&](const RichOXCallback<int>::Respond& r) {
        isOnMain = isOnMain && std::this_thread::get_id() == mainThread;
        order.push_back("second " + std::to_string(r.result));
    });
    // A callback made without a handler is valid, and its answer is still logged.
    auto silent = RichOXCallback<int>::Make("Third");
    auto failing = RichOXCallback<int>::Make("Fourth");
    std::thread service([&] {
        throwing->OnSuccess(1);
        plain->OnSuccess(2);
        silent->OnSuccess(3);
        failing->OnFailed(4, "nope");
    });
    // Once the thread has been joined, all four answers have been given and the list can be read
    // without a lock. It is still empty because handlers wait for Step.
    service.join();
    EXPECT_TRUE(order.empty()) << "nothing runs inside the service's call";
    Step();
    EXPECT_TRUE(isOnMain);
    // The exception is caught for each callback by itself, so the second answer is delivered
    // although the first one broke.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second 2"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_callback_error:First/handler broke"));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kInfo, "ox success First"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox success Second {success:True, code:0, msg:, result:2}"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox success Third"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_respond_failed:Fourth/code:4/msg:nope"));
}

TEST_F(RichOXCallbackTest, NoTokenWalletOrPayeeReachesALogDebugIncluded) {
    NormalStrategyConfig strategy;
    strategy.NormalWithdrawTaskList = {{"wd_1", 0.5}};
    RichOXStandin::S().SetStrategyConfig(strategy);
    RichOXStandin::S().AddUser({"u-7", "br", 1, {"wallet-secret-1"}});
    Halvern::DataClassHandler<RichOXSaveData>::Load();
    Halvern::DataClassHandler<RichOXSaveData>::data()->SetUserId("u-7");
    // Debug mode is on, so the search below also covers the user line that is logged with it.
    Start(R"(, "debug": true)");
    Settle();
    ASSERT_TRUE(RichOXMgr::S().ready());
    RichOXMgr::S().GetUserToken({});
    // The two withdrawals take their texts in different orders: the account comes fourth here and
    // second in the next call. All of them are strings, so the compiler would not notice a swap.
    RichOXMgr::S().OverseaWithdraw("wd_1", "paypal", "Maria Secret-Name", "acct-secret@mail", {});
    RichOXMgr::S().GlobalWithdraw("wd_1", "acct-secret-2", "pix", "Joao Secret-Name", {});
    Settle();
    EXPECT_EQ(LastArgs("SetTestMode"), "True");
    // These lines have to be present, otherwise the search below would also pass on a log that
    // said nothing.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox user: {id:u-7, country:br, ipType:1}"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox success GetUserToken"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox OverseaWithdraw: task wd_1 through paypal"));
    // The wallet and both accounts were given texts containing "secret", so one search over all
    // lines finds them, whichever operation wrote the line.
    for (const Engine::LogLine& line : Log().Lines()) {
        for (const char* secret : {"secret", "tok-"}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

TEST_F(RichOXCallbackTest, AnswersFromManyThreadsAreDeliveredOneAtATimeOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kAnswers = 50;
    // A plain int is enough although eight threads answer, because the handlers that raise it run
    // on the main thread alone.
    int delivered = 0;
    std::vector<std::shared_ptr<RichOXCallback<int>>> callbacks;
    for (int i = 0; i < kThreads * kAnswers; ++i) {
        callbacks.push_back(RichOXCallback<int>::Make("Many", [&delivered](const auto&) { ++delivered; }));
    }
    // Holds the threads back until all of them exist, so that their answers really overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kAnswers; ++i) {
                // Each thread has its own block of 50: thread 0 answers 0 to 49 and thread 7
                // answers 350 to 399. No callback is shared, and each is answered once.
                auto& callback = callbacks[static_cast<std::size_t>(t * kAnswers + i)];
                // Odd answers fail, and a failure reaches the handler just as a success does,
                // which is why all 400 are expected.
                if (i % 2 == 0) {
                    callback->OnSuccess(i);
                } else {
                    callback->OnFailed(i, "odd");
                }
            }
        });
    }
    go = true;
    for (int i = 0; i < 5 && delivered < kThreads * kAnswers; ++i) Step();  // the main thread runs while they answer
    for (std::thread& thread : threads) thread.join();
    // Answers given after the last Step of the loop are still queued. Joining first ensures that
    // no more can arrive, so this Step delivers the rest, and the exact count then shows that none
    // was lost or delivered twice.
    Step();
    EXPECT_EQ(delivered, kThreads * kAnswers);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
