// The small cash-out claim: where a claim leads by (open condition, review, country, wallet),
// and the Brazilian payout, one request per tier until its answer.
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/ui/SmallPaymentClaim.h"
#include "engine/platform/Preferences.h"
#include "tests/cash/ui/PayoutFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Kind = SmallCashoutTaskKind;

// The step is decided in a fixed order: an open condition wins over everything, then the missing
// review, and then the country. The wallet matters for Brazil alone among the countries tried
// here.
TEST(SmallPaymentClaimSteps, AClaimLeadsByConditionReviewCountryAndWallet) {
    struct Case {
        // Kind::none means that no condition is left open.
        Kind firstOpen;
        bool hasRate;
        CountryCodeISO country;
        bool isWalletBound;
        ClaimStep step;
    };
    // The second row has a review, Brazil and a bound wallet, yet the open star task still leads
    // to the warning. Indonesia gives the same form with and without a wallet, and an unknown
    // country is treated like the US.
    const Case cases[] = {
        {Kind::sign, true, CountryCodeISO::US, false, ClaimStep::kWarn},
        {Kind::star, true, CountryCodeISO::BR, true, ClaimStep::kWarn},
        {Kind::cash, false, CountryCodeISO::ID, false, ClaimStep::kWarn},
        {Kind::none, false, CountryCodeISO::US, false, ClaimStep::kReview},
        {Kind::none, false, CountryCodeISO::BR, true, ClaimStep::kReview},
        {Kind::none, false, CountryCodeISO::ID, false, ClaimStep::kReview},
        {Kind::none, true, CountryCodeISO::BR, false, ClaimStep::kBindWallet},
        {Kind::none, true, CountryCodeISO::BR, true, ClaimStep::kBrazilWithdraw},
        {Kind::none, true, CountryCodeISO::ID, false, ClaimStep::kDanaOvoForm},
        {Kind::none, true, CountryCodeISO::ID, true, ClaimStep::kDanaOvoForm},
        {Kind::none, true, CountryCodeISO::US, true, ClaimStep::kPaypalForm},
        {Kind::none, true, CountryCodeISO::UNKNOWN, false, ClaimStep::kPaypalForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.firstOpen)) + " rate " + std::to_string(c.hasRate) + " country " +
                     std::to_string(static_cast<int>(c.country)) + " wallet " + std::to_string(c.isWalletBound));
        EXPECT_EQ(SmallPaymentClaim::StepOf(c.firstOpen, c.hasRate, c.country, c.isWalletBound), c.step);
    }
}

// A Brazilian player's claims over the service's stand-in.
class SmallPaymentClaimTest : public PayoutFixture {
protected:
    static constexpr std::string_view kTiers =
        "Small cash-outs\t\t\t\t\n"
        "int\tfloat\tstring\tstring\tstring\n"
        "Id\tCash\tCondition\tValueNum\tWithDrawId\n"
        "1\t0.3\tsign\t1\twd_1\n";

    // The preferences and the controller's wallet flag outlast a test, so both are cleared here
    // and again in TearDown.
    void SetUp() override {
        PayoutFixture::SetUp();
        Engine::Preferences::DeleteAll();
        SmallPaymentCtl::S().ResetForTest();
        NormalStrategyConfig strategy;
        // The task id must equal the ladder's WithDrawId, wd_1, for the payout to refer to the
        // same tier.
        strategy.NormalWithdrawTaskList = {{"wd_1", 0.3}};
        RichOXStandin::S().SetStrategyConfig(strategy);
    }
    void TearDown() override {
        SmallPaymentCtl::S().ResetForTest();
        Engine::Preferences::DeleteAll();
        PayoutFixture::TearDown();
    }
};

TEST_F(SmallPaymentClaimTest, HasRateIsReadFromThePreferences) {
    EXPECT_FALSE(SmallPaymentClaim::HasRate());
    Engine::Preferences::SetInt("HasRate", 1);
    EXPECT_TRUE(SmallPaymentClaim::HasRate());
}

TEST_F(SmallPaymentClaimTest, APsWalletOfTheUserRecordBindsTheLadder) {
    // The user record and the saved user id are in place before the manager starts, so the start
    // picks up user-7 with its wallet.
    RichOXStandin::S().AddUser({"user-7", "br", 1, {"bank", "Ps"}});
    Halvern::DataClassHandler<RichOXSaveData>::Load();
    Halvern::DataClassHandler<RichOXSaveData>::data()->SetUserId("user-7");
    StartWithTiers(kTiers);
    ASSERT_EQ(RichOXMgr::S().userBeanInfo().m_Id, "user-7");
    // The flag is still false after the start; it is the IsBindWallet call below that finds the
    // wallet in the record and sets it.
    EXPECT_FALSE(SmallPaymentCtl::S().IsBrazilianWalletBound());
    EXPECT_TRUE(SmallPaymentClaim::IsBindWallet());
    EXPECT_TRUE(SmallPaymentCtl::S().IsBrazilianWalletBound());
    // The remembered flag is cleared so that the next answer has to come from the new record.
    SmallPaymentCtl::S().SetIsBrazilianWalletBound(false);
    // "Ps" was accepted above whatever its letter case, while "psx" merely begins with the same
    // letters and must not match.
    RichOXStandin::S().AddUser({"user-7", "br", 1, {"pix", "psx"}});
    // The manager keeps the record it fetched, so the changed user has to be fetched again and
    // handed to it before the check.
    RichOXMgr::S().GetUserInfoWithoutFission([](const RichOXCallback<ROXUserBean>::Respond& r) {
        RichOXMgr::S().OnUserInfoFetchedWithoutFission(r);
    });
    Settle();
    EXPECT_FALSE(SmallPaymentClaim::IsBindWallet()) << "only a wallet named ps binds";
}

TEST_F(SmallPaymentClaimTest, ADoubleClaimWithALateAnswerPaysTheWalletOnce) {
    StartWithTiers(kTiers);
    // The late answer leaves the first request open while the next two claims are made.
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kServiceThread, 300, 0, ""});
    std::vector<bool> answers;
    const auto onAnswer = [&answers](bool isPaid) { answers.push_back(isPaid); };
    const int tier = 1;
    EXPECT_TRUE(SmallPaymentClaim::DoBrazilCashOut(tier, onAnswer, {}));
    EXPECT_FALSE(SmallPaymentClaim::DoBrazilCashOut(tier, onAnswer, {}));
    Step();
    // A step has passed but the answer is still outstanding, so the tier stays blocked beyond the
    // frame of the first claim.
    EXPECT_FALSE(SmallPaymentClaim::DoBrazilCashOut(tier, onAnswer, {}));
    Settle();
    const auto calls = Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, "wd_1, " + RichOXMgr::S().userBeanInfo().m_Id + ", PS_W, 0, ");
    // The two refused claims return false and do not call their callback, so a single answer is
    // recorded.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(Analytics("c_withdrawbutton_click, ").size(), 1u);
    EXPECT_EQ(Analytics("c_withdraw_sucess").size(), 1u);
    EXPECT_EQ(PaidTiers(), (std::vector<std::string>{"OnWithDrawTaskSuccess(wd_1)"}));

    // A refusal: analytics only, and the tier can be claimed again.
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kFail, 0, 7, "busy"});
    // The tier was paid a moment ago and is accepted again: what blocks a claim here is an open
    // request, not an earlier payout.
    EXPECT_TRUE(SmallPaymentClaim::DoBrazilCashOut(tier, onAnswer, {}));
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Analytics("c_withdraw_fail").size(), 1u);
    // The failed answer closed the request as well, so the tier is free for another try.
    EXPECT_TRUE(SmallPaymentClaim::DoBrazilCashOut(tier, onAnswer, {}));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
