#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

// The manager after a first run's start, with a strategy of one withdraw task and one coin
// rate, and the caller's callbacks noted in the same list as the events.
class RichOXOperationsTest : public RichOXFixture {
public:
    template <class T>
    typename RichOXCallback<T>::Handler Caller() {
        return [this](const typename RichOXCallback<T>::Respond& r) {
            m_Events.push_back(std::string("caller ") + (r.success ? "ok" : "failed"));
        };
    }

protected:
    void SetUp() override {
        RichOXFixture::SetUp();
        NormalStrategyConfig strategy;
        strategy.MissionTaskInfo.StrategyAssetList = {{RichOXMgr::kCoinAsset, 100.0}};
        strategy.NormalWithdrawTaskList = {{"wd_1", 0.5}};
        RichOXStandin::S().SetStrategyConfig(strategy);
        RichOXStandin::S().SetAssets("visitor-1", {"", {}, {{"wd_1"}, {"wd_1"}, {"wd_2"}}});
        Start();
        Settle();
        ASSERT_TRUE(RichOXMgr::S().ready());
        m_Events.clear();
        Halvern::Testing::AdapterJournal().clear();
    }
};

TEST_F(RichOXOperationsTest, EachOperationRunsItsOwnHandlingAndTheCallerInItsOrder) {
    struct Case {
        const char* name;
        const char* request;  // the service operation scripted to fail, when failing
        bool isFailing;
        std::function<void(RichOXOperationsTest&)> run;
        std::vector<std::string> events;
        std::vector<std::string> analytics;  // parts of the adapter's lines
    };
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
        RichOXStandin::S().Script(c.request, c.isFailing ? ROXAnswer{ROXAnswerTiming::kFail, 0, 3, "refused"} : ROXAnswer{});
        c.run(*this);
        Settle();
        EXPECT_EQ(m_Events, c.events);
        for (const std::string& part : c.analytics) EXPECT_FALSE(Analytics(part).empty()) << part;
        if (c.analytics.empty()) {
            EXPECT_TRUE(Analytics("Withdraw").empty());
        }
        RichOXStandin::S().Script(c.request, ROXAnswer{});
    }
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ROXShare has Not initialized before using Function GenShareUrl"));
}

TEST_F(RichOXOperationsTest, AWithdrawalBeforeTheAssetsSendsNothing) {
    TearDown();
    RichOXFixture::SetUp();
    RichOXStandin::S().Script("QueryAssetInfo", {ROXAnswerTiming::kNever, 0, 0, ""});
    Start();
    Settle();
    bool isCalled = false;
    RichOXMgr::S().GlobalWithdraw("wd_1", "A", "pix", "N", [&](const auto&) { isCalled = true; });
    Settle();
    EXPECT_FALSE(isCalled);
    EXPECT_TRUE(Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw").empty());
}

TEST_F(RichOXOperationsTest, TheH5ShareHookFillsThePageParametersAndReportsTheLink) {
    ASSERT_TRUE(RichOXMgr::S().roxH5Inited());
    RichOXStandin::S().RequestH5ShareUrl("https://page/a", {{"from", "h5"}});
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().WaitIdle();
    const std::string asked = LastArgs("GenShareUrl");
    for (const char* part : {"https://page/a", "from=h5", "fission_activity_name=default", "fission_share_channel_id=default",
                             "firebase_domain_host=https://fenmark.page.link"}) {
        EXPECT_NE(asked.find(part), std::string::npos) << part;
    }
    RichOXStandin::S().Script("GenShareUrl", {ROXAnswerTiming::kFail, 0, 5, "no link"});
    RichOXStandin::S().RequestH5ShareUrl("https://page/b", {});
    RichOXStandin::S().WaitIdle();
    RichOXStandin::S().WaitIdle();
    ASSERT_EQ(RichOXStandin::S().h5Results().size(), 2u);
    EXPECT_EQ(RichOXStandin::S().h5Results()[0].substr(0, 19), "https://share.link/");
    EXPECT_EQ(RichOXStandin::S().h5Results()[1], "https://page/b|-1|failed");
    RichOXMgr::S().h5ShareCallback()->ShareContent("Title", "Body", {1, 2});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_h5_share:Title--Body--2 bytes"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
