/*
 * Drives the reward manager's operations against a scripted service and checks what each answer
 * sets off. The manager's events and the caller's callback go into one list, so their relative
 * order is part of what is tested; adapter lines, recorded requests and the log are checked beside
 * it. A test scripts the service, calls the manager, and lets the answers arrive with Settle() or
 * WaitIdle() before it reads results. Manager, service, journal and event system are singletons,
 * so table-driven tests clear the list and journal before each case, while the log keeps growing
 * through a test.
 */
#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

// The manager after a first run's start, with a strategy of one withdraw task and one coin
// rate, and the caller's callbacks noted in the same list as the events.
class RichOXOperationsTest : public RichOXFixture {
public:
    // Builds a callback that notes only success or failure, not the result, so one form serves
    // every answer type. It is public because the case lambdas reach it through a
    // RichOXOperationsTest reference, and C++ denies a derived test class protected access through
    // a reference to its base. The callback holds `this`, so answers have to be settled before the
    // fixture goes away.
    template <class T>
    typename RichOXCallback<T>::Handler Caller() {
        return [this](const typename RichOXCallback<T>::Respond& r) {
            m_Events.push_back(std::string("caller ") + (r.success ? "ok" : "failed"));
        };
    }

protected:
    // Strategy and assets go into the service before Start(), because the manager asks for them
    // while starting. If the manager does not become ready, the fatal assertion here keeps the
    // test body from running at all.
    void SetUp() override {
        RichOXFixture::SetUp();
        NormalStrategyConfig strategy;
        strategy.MissionTaskInfo.StrategyAssetList = {{RichOXMgr::kCoinAsset, 100.0}};
        strategy.NormalWithdrawTaskList = {{"wd_1", 0.5}};
        RichOXStandin::S().SetStrategyConfig(strategy);
        // The last list names wd_1 twice and wd_2 once, so a count for one id (2) and a count of
        // all entries (3) can be told apart.
        RichOXStandin::S().SetAssets("visitor-1", {"", {}, {{"wd_1"}, {"wd_1"}, {"wd_2"}}});
        Start();
        Settle();
        ASSERT_TRUE(RichOXMgr::S().ready());
        // The start sends events and adapter lines of its own. The tests compare from an empty
        // list, so anything left over would show up as a wrong first event.
        m_Events.clear();
        Halvern::Testing::AdapterJournal().clear();
    }
};

// Each case is compared with the full event list, so an event too many fails as surely as a
// missing or misplaced one. The wallet withdrawal shows the pattern: two manager events, then the
// caller, then the asset update that follows the service's later answer. A failed operation leaves
// out the success events and the asset update.
TEST_F(RichOXOperationsTest, EachOperationRunsItsOwnHandlingAndTheCallerInItsOrder) {
    struct Case {
        const char* name;
        const char* request;  // the service operation scripted to fail, when failing
        bool isFailing;
        std::function<void(RichOXOperationsTest&)> run;
        std::vector<std::string> events;
        // An empty list is a check too: the loop then requires that no adapter line contains
        // "Withdraw".
        std::vector<std::string> analytics;  // parts of the adapter's lines
    };
    // OverseaWithdraw and GlobalWithdraw both reach the service as "GlobalWithdraw", which is why
    // their cases script the same request yet expect different events. The two mission calls
    // likewise share "DoMission" and differ in whether the caller is told before or after the
    // manager's own handling.
    const Case cases[] = {
        {"paypal withdrawal", "GlobalWithdraw", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().OverseaWithdraw("wd_1", "paypal", "N", "A", t.Caller<bool>(), "r"); },
         {"OnWithdrawSuccess(wd_1)", "caller ok", "OnUserAssetInfoUpdate"}, {"wd_1_3"}},
        {"paypal withdrawal fails", "GlobalWithdraw", true,
         [](RichOXOperationsTest& t) { RichOXMgr::S().OverseaWithdraw("wd_1", "paypal", "N", "A", t.Caller<bool>(), "r"); },
         {"caller failed"}, {"阶梯"}},
        {"wallet withdrawal", "GlobalWithdraw", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().GlobalWithdraw("wd_1", "A", "pix", "N", t.Caller<bool>()); },
         {"OnWithdrawSuccess(wd_1)", "OnWithDrawTaskSuccess(wd_1)", "caller ok", "OnUserAssetInfoUpdate"}, {}},
        {"wallet withdrawal fails", "GlobalWithdraw", true,
         [](RichOXOperationsTest& t) { RichOXMgr::S().GlobalWithdraw("wd_1", "A", "pix", "N", t.Caller<bool>()); },
         {"OnWithDrawTaskfail(wd_1)", "caller failed"}, {}},
        {"mission: the caller first", "DoMission", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().DoMission("sign", t.Caller<MissionResult>()); },
         {"caller ok", "OnUserAssetInfoUpdate", "OnMissionComplete"}, {}},
        {"variable mission: own first", "DoMission", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().DoVariableMission("sign", 2.0, t.Caller<MissionResult>()); },
         {"OnUserAssetInfoUpdate", "OnMissionComplete", "caller ok"}, {}},
        {"mission fails", "DoMission", true,
         [](RichOXOperationsTest& t) { RichOXMgr::S().DoMission("sign", t.Caller<MissionResult>()); }, {"caller failed"}, {}},
        {"piggy bank draw", "PiggyBankWithdraw", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().PiggyBankWithdraw(3, t.Caller<bool>()); },
         {"caller ok", "OnPiggyBankDraw", "OnPiggyBankRefresh", "OnUserAssetInfoUpdate"}, {}},
        {"share before its start", "GenShareUrl", false,
         [](RichOXOperationsTest& t) { RichOXMgr::S().GenShareUrl("https://x", {}, t.Caller<std::string>()); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Events.clear();
        Halvern::Testing::AdapterJournal().clear();
        // A failing case is answered with code 3 and "refused"; a default ROXAnswer stands for the
        // ordinary successful one.
        RichOXStandin::S().Script(c.request, c.isFailing ? ROXAnswer{ROXAnswerTiming::kFail, 0, 3, "refused"} : ROXAnswer{});
        c.run(*this);
        Settle();
        EXPECT_EQ(m_Events, c.events);
        for (const std::string& part : c.analytics) EXPECT_FALSE(Analytics(part).empty()) << part;
        if (c.analytics.empty()) {
            EXPECT_TRUE(Analytics("Withdraw").empty());
        }
        // Scripts outlast a case and the next one may use another request name, so the failure is
        // taken back here under the name it was set for.
        RichOXStandin::S().Script(c.request, ROXAnswer{});
    }
    // This line comes from the last case, where the share module has not been started. The caller
    // is not called there, not even with a failure, so the log is the only sign of the refusal.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ROXShare has Not initialized before using Function GenShareUrl"));
}

TEST_F(RichOXOperationsTest, AWithdrawalBeforeTheAssetsSendsNothing) {
    // The derived SetUp() has already started the manager with its assets loaded. The fixture is
    // taken down and only the base part is set up again, which leaves the start to this test; the
    // framework's closing TearDown() then matches the second set-up.
    TearDown();
    RichOXFixture::SetUp();
    // This has to be scripted before Start(), since the start itself asks for the assets. With no
    // answer ever coming, the manager stays without them.
    RichOXStandin::S().Script("QueryAssetInfo", {ROXAnswerTiming::kNever, 0, 0, ""});
    Start();
    Settle();
    bool isCalled = false;
    RichOXMgr::S().GlobalWithdraw("wd_1", "A", "pix", "N", [&](const auto&) { isCalled = true; });
    Settle();
    // The refused call reports neither success nor failure, so code that waits for the callback
    // would wait forever in this state.
    EXPECT_FALSE(isCalled);
    EXPECT_TRUE(Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw").empty());
}

TEST_F(RichOXOperationsTest, TheH5ShareHookFillsThePageParametersAndReportsTheLink) {
    // The hook is put in place by the manager's start, so this is checked before the page side
    // makes its request.
    ASSERT_TRUE(RichOXMgr::S().roxH5Inited());
    RichOXStandin::S().RequestH5ShareUrl("https://page/a", {{"from", "h5"}});
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().WaitIdle();
    const std::string asked = LastArgs("GenShareUrl");
    // The page's own address and its "from" parameter have to survive, with the manager's defaults
    // added beside them. Each part is searched for on its own, so their order in the request is
    // left open.
    for (const char* part : {"https://page/a", "from=h5", "fission_activity_name=default", "fission_share_channel_id=default",
                             "firebase_domain_host=https://fenmark.page.link"}) {
        EXPECT_NE(asked.find(part), std::string::npos) << part;
    }
    // The scripted code 5 and its text do not reach the page: a failed link is reported as the
    // page address followed by -1 and "failed".
    RichOXStandin::S().Script("GenShareUrl", {ROXAnswerTiming::kFail, 0, 5, "no link"});
    RichOXStandin::S().RequestH5ShareUrl("https://page/b", {});
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().WaitIdle();
    ASSERT_EQ(RichOXStandin::S().h5Results().size(), 2u);
    EXPECT_EQ(RichOXStandin::S().h5Results()[0].substr(0, 19), "https://share.link/");
    EXPECT_EQ(RichOXStandin::S().h5Results()[1], "https://page/b|-1|failed");
    // The log line gives the size of the third argument, 2 bytes for {1, 2}, and not its contents.
    RichOXMgr::S().h5ShareCallback()->ShareContent("Title", "Body", {1, 2});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_h5_share:Title--Body--2 bytes"));
}

// Invite, account, chat and the eCPM-ruled mission: the manager's own handling of each answer,
// in its order with the caller's callback, and the held invite data it touches.
class RichOXOtherOperationsTest : public RichOXOperationsTest {
protected:
    // Adds two events that the base fixture does not listen to, feeding the same list through the
    // same handler, so they take their place in the order.
    void SetUp() override {
        RichOXOperationsTest::SetUp();
        for (const Halvern::OXEventID id : kExtraEvents) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &RichOXOtherOperationsTest::OnOXEvent));
        }
    }
    // The handlers are bound to this object, so they are removed while it still exists and before
    // the base tears down. Both loops walk kExtraEvents, which keeps registering and removing in
    // step.
    void TearDown() override {
        for (const Halvern::OXEventID id : kExtraEvents) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &RichOXOtherOperationsTest::OnOXEvent));
        }
        RichOXOperationsTest::TearDown();
    }
    static constexpr Halvern::OXEventID kExtraEvents[] = {Halvern::OXEventID::OnCustomRuleMissionComplete,
                                                          Halvern::OXEventID::OnROXSectInfoRefresh};
};

// Only the start of the event list is compared, since some operations set off further events whose
// order is not fixed here. The cases share one manager and build on each other: the registration
// changes the user, and the contribution relies on invite data fetched before the loop.
TEST_F(RichOXOtherOperationsTest, OwnHandlingRunsInItsOrderWithTheCaller) {
    struct Case {
        const char* name;
        std::function<void(RichOXOperationsTest&)> run;
        std::vector<std::string> eventsStart;  // the first events, in order
        // The trailing space in "DoCustomRulesMission " matters. The log is not cleared between
        // cases, so without it the earlier "DoCustomRulesMissionEcpm" line would satisfy the
        // second case too.
        const char* operationText;              // in the answer's log line
        const char* analytics;                  // part of an adapter line, or null
    };
    const Case cases[] = {
        {"eCPM-ruled mission: the caller, the assets, the prize, the completion",
         [](RichOXOperationsTest& t) { RichOXMgr::S().DoCustomRulesMission("ecpm", "imp-7", t.Caller<MissionResult>()); },
         {"caller ok", "OnUserAssetInfoUpdate", "OnCustomRuleMissionComplete", "OnMissionComplete"},
         "DoCustomRulesMissionEcpm", nullptr},
        {"custom-rule mission without an impression: assets only",
         [](RichOXOperationsTest& t) { RichOXMgr::S().DoCustomRulesMission("ecpm", t.Caller<MissionResult>()); },
         {"caller ok", "OnUserAssetInfoUpdate"}, "DoCustomRulesMission ", nullptr},
        {"account bind: the user record first",
         [](RichOXOperationsTest& t) {
             RichOXMgr::S().StartBindAccountWithoutFission("wechat", "wx-app", "tok-9", t.Caller<ROXUserBean>());
         },
         {"OnUserInfoRefresh", "OnCountryCodeGet(True)", "caller ok"}, "StartBindAccount", "wehcat"},
        {"wechat register: the user record, then the modules start",
         [](RichOXOperationsTest& t) {
             RichOXMgr::S().RegisterWithWechatWithoutFission("wx-app", "code-3", "menu", t.Caller<ROXUserBean>());
         },
         {"OnUserInfoRefresh", "OnCountryCodeGet(True)", "caller ok", "OnNormalStrategyFetched"}, "RegisterWithWechat",
         "wechat"},
        {"contribution of one apprentice refreshes the chief's reward",
         [](RichOXOperationsTest& t) { RichOXMgr::S().GetContribution("apprentice-1", t.Caller<SectContribution>()); },
         {"OnROXSectInfoRefresh", "caller ok"}, "GetContribution", nullptr},
    };
    // An empty callback is accepted here, as only the data kept by the manager is wanted. It has
    // to be settled before the first case clears the events.
    RichOXMgr::S().GetSectInfo({});  // the held invite data the contribution refreshes
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Events.clear();
        Halvern::Testing::AdapterJournal().clear();
        c.run(*this);
        Settle();
        // Fatal, because the next line builds a range of that many events; with fewer in the list
        // it would run past the end.
        ASSERT_GE(m_Events.size(), c.eventsStart.size());
        EXPECT_EQ(std::vector<std::string>(m_Events.begin(), m_Events.begin() + static_cast<std::ptrdiff_t>(c.eventsStart.size())),
                  c.eventsStart);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, std::string("ox success ") + c.operationText));
        if (c.analytics) {
            EXPECT_FALSE(Analytics(c.analytics).empty()) << c.analytics;
        }
    }
    // Read after the loop because it is the result of the last case, the refresh set off by the
    // contribution answer. The user id below comes from the registration case, which replaced the
    // visitor.
    EXPECT_EQ(RichOXMgr::S().chiefInfo().CurrentReward, 25);
    EXPECT_EQ(RichOXMgr::S().userBeanInfo().m_Id, "wechat-2");
    // Account secrets stay on our side of the wire's record and out of the log.
    EXPECT_EQ(LastArgs("StartBindAccount"), "wechat, wx-app, <token>");
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kInfo, "tok-9"));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kInfo, "code-3"));
}

TEST_F(RichOXOtherOperationsTest, TheApprenticeListReplacesOnlyAHeldLevel) {
    RichOXMgr::S().GetApprenticeList(1, {});  // no invite data held yet: nothing to replace
    Settle();
    EXPECT_TRUE(RichOXMgr::S().GetSectApprenticeList(1).empty());

    RichOXMgr::S().GetSectInfo({});
    Settle();
    // Level 2 is given one apprentice so that its empty list further down proves the manager did
    // not store the answer, rather than that the answer was empty.
    RichOXStandin::S().SetApprentices(2, {{"far-1"}});
    // Copies what the caller receives for level 1, to be compared with what the manager keeps for
    // the same level.
    std::vector<SectApprentice> answered;
    RichOXMgr::S().GetApprenticeList(1, [&](const auto& r) { answered = r.result; });
    RichOXMgr::S().GetApprenticeList(2, {});
    Settle();
    EXPECT_EQ(answered.size(), 2u);
    ASSERT_EQ(RichOXMgr::S().GetSectApprenticeList(1).size(), 2u);
    EXPECT_EQ(RichOXMgr::S().GetSectApprenticeList(1)[1].Uid, "apprentice-2");
    EXPECT_TRUE(RichOXMgr::S().GetSectApprenticeList(2).empty());  // level 2 was never held
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_sect_apprentice level out of range"));
}

// All requests are sent before a single Settle(), and the expected list is in the order of the
// calls, so the answers also have to come back in that order. The callbacks hold local variables
// by reference, which is sound because Settle() runs before they go out of scope.
TEST_F(RichOXOtherOperationsTest, CallerOnlyOperationsHandTheAnswerOver) {
    std::vector<std::string> got;
    auto note = [&](std::string what) { got.push_back(std::move(what)); };
    RichOXMgr& mgr = RichOXMgr::S();
    mgr.GetUserSectStatus([&](const auto& r) { note("status " + std::to_string(r.result)); });
    mgr.GetApprenticeList(1, 1, 1, [&](const auto& r) { note("page " + (r.result.empty() ? "-" : r.result[0].Uid)); });
    mgr.GetApprenticeInfo("apprentice-2", [&](const auto& r) { note("info " + r.result.Uid); });
    mgr.GenContribution(3, [&](const auto& r) { note("gen " + std::to_string(r.result.TotalContribution)); });
    mgr.GetInviteAwardList([&](const auto& r) { note("awards " + std::to_string(r.result.size())); });
    mgr.GetContributionRecordByDay(2026, 3, [&](const auto& r) { note("days " + r.result.at(0).Day); });
    mgr.GetSectRedPacketRecord([&](const auto& r) { note("packets " + std::to_string(r.result.size())); });
    mgr.GetSectRedPacketRecord(1, 0, [&](const auto& r) { note("packet page " + std::to_string(r.result.size())); });
    mgr.GetUserRanking(2, 1, "cash", [&](const auto& r) { note("ranks " + std::to_string(r.result.size())); });
    // Two ids are asked for and one user comes back: an unknown id is left out of the answer and
    // does not fail the request.
    mgr.GetSpecificUsersInfo({"visitor-1", "nobody"}, [&](const auto& r) { note("users " + std::to_string(r.result.size())); });
    mgr.GetMessageList("group-1", 20, [&](const auto& r) { note(r.success ? "messages" : "messages failed"); });
    mgr.PostChatMessage("group-1", "Ann", "a.png", "text", "hi", [&](const auto& r) { note(r.result ? "posted" : "-"); });
    Settle();
    EXPECT_EQ(got, (std::vector<std::string>{"status 1", "page apprentice-2", "info apprentice-2", "gen 41", "awards 1",
                                             "days 2026-03-01", "packets 2", "packet page 1", "ranks 2", "users 1",
                                             "messages", "posted"}));
    // The space after "GetRedPacketRecord" keeps the paged variant's line from passing for the
    // plain one.
    for (const char* text : {"GetApprenticeListPage", "GetRedPacketRecordPage", "GetRedPacketRecord ", "GetContributionRecordByDay"}) {
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, std::string("ox success ") + text)) << text;
    }
    EXPECT_TRUE(m_Events.empty());  // nothing of the manager's own
}

// The four reports need no answer, so the recorder is read straight after the calls. One
// ReportShowShare at the end, though it was called twice, shows that the refused first call was
// dropped and not kept for sending once the module started.
TEST_F(RichOXOtherOperationsTest, ShareReportsNeedTheShareModule) {
    RichOXMgr::S().ReportShowShare();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ROXShare has Not initialized before using Function ReportShowShare"));
    EXPECT_TRUE(Halvern::StandinRecorder::CallsOf("richox", "ReportShowShare").empty());
    RichOXMgr::S().InitROXShare();
    RichOXMgr::S().ReportShowShare();
    RichOXMgr::S().ReportOpenShare();
    RichOXMgr::S().ReportStartShare();
    RichOXMgr::S().ReportShareSuccess();
    for (const char* report : {"ReportShowShare", "ReportOpenShare", "ReportStartShare", "ReportShareSuccess"}) {
        EXPECT_EQ(Halvern::StandinRecorder::CallsOf("richox", report).size(), 1u) << report;
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
