// The withdrawal forms' entry checks, refusal messages and payout requests over the cash
// service's stand-in: one request per tier until its answer or the time-out.
#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/CashUiPanels.h"
#include "cash/ui/CashoutPanelDanaOvo.h"
#include "cash/ui/CashoutPanelPaypal.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "cash/ui/PayoutRequests.h"
#include "cash/ui/WithdrawalForm.h"
#include "tests/cash/ui/PayoutFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// The order of the checks decides which message an entry with several errors gets: the name, for
// OVO only, then the empty account, the empty repetition, the pattern and last the equality. The
// accounts 1234 and 5678 break both of the last two rules and get the pattern's message.
TEST(WithdrawalFormChecks, EntriesAreCheckedInOrderAndMapToTheirMessage) {
    struct Case {
        const char* name;
        bool isPaypal;
        const char* channel;
        const char* payee;
        const char* account;
        const char* again;
        const char* message;  // empty: every check passes
    };
    // Accounts pass with 9 to 14 characters, dashes included: 0812-3456-78 has ten digits and two
    // dashes, so 12. The rows in other scripts hold nine digits, a count that ASCII digits pass
    // with, yet they are refused. A row meant to reach the equality check needs two entries that
    // each pass the pattern.
    const Case cases[] = {
        {"dana without a name", false, "DANA", "", "0812-3456-78", "0812-3456-78", ""},
        {"ovo without a name", false, "OVO", "", "0812-3456-78", "0812-3456-78", "Enter_account_error4"},
        {"ovo name checked before the account", false, "OVO", "", "", "", "Enter_account_error4"},
        {"empty account", false, "DANA", "", "", "081234567", "Enter_account_error5"},
        {"empty repetition", false, "OVO", "Sari", "081234567", "", "Enter_account_error6"},
        {"dashes pass", false, "DANA", "", "1234-5678-90", "1234-5678-90", ""},
        {"8 characters", false, "DANA", "", "12345678", "12345678", "Enter_account_error78"},
        {"14 characters", false, "DANA", "", "12345678901234", "12345678901234", ""},
        {"15 characters", false, "DANA", "", "123456789012345", "123456789012345", "Enter_account_error78"},
        {"a space", false, "DANA", "", "0812 345678", "0812 345678", "Enter_account_error78"},
        {"digits of another script", false, "DANA", "", "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668",
         "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668", "Enter_account_error78"},
        {"full-width digits", false, "DANA", "", "\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18",
         "\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18", "Enter_account_error78"},
        {"pattern before equality", false, "DANA", "", "1234", "5678", "Enter_account_error78"},
        {"accounts differ", false, "DANA", "", "081234567", "081234568", "Enter_account_error7"},
        {"no channel", false, "", "", "081234567", "081234567", ""},
        {"paypal ok", true, "", "", "ana.lee-x@mail.example.com", "ana.lee-x@mail.example.com", ""},
        {"paypal underscore", true, "", "", "ana_lee@mail.com", "ana_lee@mail.com", ""},
        {"paypal empty", true, "", "", "", "ana@mail.com", "Enter_account_error5"},
        {"paypal empty repetition", true, "", "", "ana@mail.com", "", "Enter_account_error6"},
        {"paypal no dot after @", true, "", "", "ana@mailcom", "ana@mailcom", "Enter_account_error78"},
        {"paypal accented name", true, "", "", "jos\u00e9@mail.com", "jos\u00e9@mail.com", "Enter_account_error78"},
        {"paypal two @", true, "", "", "a@b@mail.com", "a@b@mail.com", "Enter_account_error78"},
        {"paypal differs", true, "", "", "ana@mail.com", "ana@mail.co", "Enter_account_error7"},
    };
    for (const Case& c : cases) {
        // The row's name goes into the text of a failure, since the failing line is the same for
        // every row.
        SCOPED_TRACE(c.name);
        // PayPal rows leave channel and payee empty, as that check takes only the two addresses.
        const std::string_view message = c.isPaypal ? WithdrawalForm::CheckPaypalEntries(c.account, c.again)
                                                    : WithdrawalForm::CheckDanaOvoEntries(c.channel, c.payee, c.account, c.again);
        EXPECT_EQ(message, c.message);
    }
    // 250 letters and the nine characters of @mail.com make 259. The address is otherwise well
    // formed, so its length alone has to refuse it.
    const std::string longAddress = std::string(250, 'a') + "@mail.com";
    EXPECT_FALSE(WithdrawalForm::IsPaypalAddress(longAddress));
    EXPECT_EQ(WithdrawalForm::CheckPaypalEntries(longAddress, longAddress), "Enter_account_error78");
}

TEST(WithdrawalFormChecks, RefusalCodesAndCashLabels) {
    // The codes 5500 and 5411 share a message of their own; the other codes tried here, 0 among
    // them, get the general one.
    EXPECT_EQ(WithdrawalForm::RefusalMessageKey(5500), "Enter_account_error2");
    EXPECT_EQ(WithdrawalForm::RefusalMessageKey(5411), "Enter_account_error2");
    EXPECT_EQ(WithdrawalForm::RefusalMessageKey(1), "Enter_account_error1");
    EXPECT_EQ(WithdrawalForm::RefusalMessageKey(0), "Enter_account_error1");
    // Whole thousands are shortened, so 5000 reads Rp5k, while 1500 and 2500.5 are written out,
    // the latter with its fraction.
    const std::pair<float, const char*> labels[] = {{500.f, "Rp500"}, {1500.f, "Rp1500"}, {5000.f, "Rp5k"},
                                                    {20000.f, "Rp20k"}, {2500.5f, "Rp2500.5"}};
    for (const auto& [cash, label] : labels) EXPECT_EQ(CashoutPanelDanaOvo::CashLabel(cash), label) << cash;
}

// Payout requests of a two-tier ladder over the service's stand-in, its answers scripted late.
class WithdrawalFormTest : public PayoutFixture {
protected:
    // Tab-separated rows: a title padded to five cells, the column types, the column names, then
    // the tiers. Id is what a form is opened with and WithDrawId is what the service is sent, so
    // tier 2 goes out as wd_2.
    static constexpr std::string_view kTiers =
        "Small cash-outs\t\t\t\t\n"
        "int\tfloat\tstring\tstring\tstring\n"
        "Id\tCash\tCondition\tValueNum\tWithDrawId\n"
        "1\t1500\tsign\t1\twd_1\n"
        "2\t5000\tsign\t2\twd_2\n";

    void SetUp() override {
        PayoutFixture::SetUp();
        // The service's task list names the same ids and amounts as kTiers and is set before the
        // ladder starts on them, so a change to one belongs in the other too.
        NormalStrategyConfig strategy;
        strategy.NormalWithdrawTaskList = {{"wd_1", 1500}, {"wd_2", 5000}};
        RichOXStandin::S().SetStrategyConfig(strategy);
        StartWithTiers(kTiers);
    }
    // Sends tier `tier`'s PayPal payout; answers and time-outs are noted in m_Answers.
    bool Send(int tier) {
        // True means that a request went out; false means that nothing was sent, and no answer is
        // noted for that call. The address serves as both account and payee, and the empty last
        // value shows as the blank end of the recorded arguments. The callbacks hold `this`, so
        // they must not run once the fixture is gone.
        return WithdrawalForm::SendPayout(
            tier, WithdrawalForm::kPaypalChannel, "ana@mail.com", "ana@mail.com", {},
            [this](std::string_view refusalKey) {
                // An empty key is the sign of success; a refusal brings the key of its message
                // instead.
                m_Answers.push_back(refusalKey.empty() ? std::string("paid") : std::string(refusalKey));
            },
            [this] { m_Answers.emplace_back("timeout"); });
    }
    // Runs `seconds` of real time in 0.5 s frames, letting answers arrive.
    void Run(float seconds) {
        // Waiting for the service before each step lets an answer that is ready be handled in that
        // frame. Run(3) takes six steps, and the frames of the closing Settle come on top, so a
        // test near the time-out has to leave some room.
        for (float t = 0; t < seconds; t += 0.5f) {
            RichOXStandin::S().WaitIdle();
            Step(0.5f, 0.5f);
        }
        Settle();
    }
    static int Withdrawals() { return static_cast<int>(Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw").size()); }

    // Holds one entry per finished request, in the order the answers came in.
    std::vector<std::string> m_Answers;
};

TEST_F(WithdrawalFormTest, ASecondSubmitWhileTheAnswerIsLateSendsNothing) {
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kServiceThread, 300, 0, ""});
    EXPECT_TRUE(Send(1));
    // Requests wait under the withdraw id and not the tier number, so wd_2 is still free while
    // wd_1 is waiting.
    EXPECT_TRUE(PayoutRequests::IsWaiting("wd_1"));
    EXPECT_FALSE(Send(1)) << "a double tap";
    Step();
    // A frame has passed since the first submit, so the block must last until the answer and not
    // just for the frame of the tap.
    EXPECT_FALSE(Send(1)) << "a submit on the next frame";
    EXPECT_TRUE(Send(2)) << "another tier is its own request";
    Settle();
    // Send was called four times and two calls went out, one for each tier.
    EXPECT_EQ(Withdrawals(), 2);
    EXPECT_EQ(LastArgs("GlobalWithdraw"), "wd_2, ana@mail.com, PAYPAL, ana@mail.com, ");
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"paid", "paid"}));
    EXPECT_EQ(PaidTiers(), (std::vector<std::string>{"OnWithDrawTaskSuccess(wd_1)", "OnWithDrawTaskSuccess(wd_2)"}));
    // The click event goes with a request that is sent, so the two submits that were turned away
    // add nothing here.
    EXPECT_EQ(Analytics("c_withdrawbutton_clickagain").size(), 2u);
    EXPECT_EQ(Analytics("c_withdraw_sucess").size(), 2u);
    EXPECT_FALSE(PayoutRequests::IsWaiting("wd_1"));
}

TEST_F(WithdrawalFormTest, ARefusalLetsThePlayerTryAgainWithItsMessage) {
    // The code 5411 picks the player's message, while the service's own text, "limit", goes to
    // analytics.
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kFail, 100, 5411, "limit"});
    EXPECT_TRUE(Send(1));
    EXPECT_FALSE(Send(1));
    Settle();
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"Enter_account_error2"}));
    const auto fails = Analytics("c_withdraw_fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_NE(fails[0].find("limit"), std::string::npos) << fails[0];
    // The second refusal carries another code, so its message has to come from this answer and not
    // from the one before.
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kFail, 0, 1, "down"});
    EXPECT_TRUE(Send(1)) << "the refusal ended the request";
    Settle();
    EXPECT_EQ(m_Answers.back(), "Enter_account_error1");
    EXPECT_EQ(Withdrawals(), 2);
}

TEST_F(WithdrawalFormTest, ALostRequestIsLetGoAfterTheTimeOut) {
    // With no answer coming, the time-out is the only thing left to end this request.
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kNever, 0, 0, ""});
    EXPECT_TRUE(Send(2));
    // Stops 2 s short of the limit, where the tier is still blocked; the 3 s that follow go past
    // it by about a second. Both runs hang on the constant, so the test follows when the limit
    // changes.
    Run(PayoutRequests::kAnswerTimeoutSeconds - 2.f);
    EXPECT_FALSE(Send(2)) << "still waiting";
    EXPECT_TRUE(m_Answers.empty());
    Run(3.f);
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"timeout"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no answer to the payout of wd_2"));
    EXPECT_TRUE(Send(2));
    EXPECT_EQ(Withdrawals(), 2);
}

TEST_F(WithdrawalFormTest, AnUnknownTierSendsNothing) {
    // The table has tiers 1 and 2, so 9 has no row and with it no withdraw id to send. The lookup
    // fails before the service is called.
    EXPECT_FALSE(Send(9));
    EXPECT_EQ(Withdrawals(), 0);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "the cash-out table has no tier 9"));
}

// The withdrawal forms from their shipped templates, driven by taps; the service answers late.
class CashoutFormTest : public WithdrawalFormTest {
protected:
    void SetUp() override {
        WithdrawalFormTest::SetUp();
        InstallCashPanels();
        const std::string folder =
            (std::filesystem::path(__FILE__).parent_path() / "../../../data/bundles/ui/cashout").lexically_normal().string();
        // Resources keeps its provider in static state, so the old one is saved here and put back
        // in TearDown; otherwise later tests would load from this folder.
        m_SavedProvider = Engine::Resources::GetProvider();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(folder));
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();
        m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
    }
    void TearDown() override {
        // The input is built on the fixture's driver and the provider was swapped on top of the
        // base's setup, so both are undone before the base is torn down.
        m_Input.reset();
        Engine::Resources::SetProvider(m_SavedProvider);
        WithdrawalFormTest::TearDown();
    }
    // Builds the form from its template and opens it with the tier id.
    template <class Panel>
    Panel* Open(const char* name, int tier) {
        // Each step passes null on, so a missing template and one without the panel class both end
        // in a null result, with m_Root left as it was.
        const auto tmpl = Engine::Resources::Load<Engine::Template>(name);
        Engine::GameObject* go = tmpl ? Engine::Instantiator::Instantiate(*tmpl) : nullptr;
        Panel* panel = go ? go->GetComponent<Panel>() : nullptr;
        if (!panel) return nullptr;
        m_Root = go;
        // The new object gets a frame before it is opened. OnPanelOpen is then called by hand,
        // with the tier id as its only argument.
        Step();
        static_cast<Halvern::AbstractPanel*>(panel)->OnPanelOpen(true, {Engine::Value(tier)});
        return panel;
    }
    template <class C>
    C* Part(const char* path) const {
        // Searches below m_Root, so Open must have succeeded first. Null covers both a wrong path
        // and a node without this component.
        Engine::Transform* found = m_Root->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<C>() : nullptr;
    }
    Engine::InputField* Field(const char* path) const { return Part<Engine::InputField>(path); }
    Engine::Button* Button(const char* path) const { return Part<Engine::Button>(path); }
    bool Shown(const char* path) const {
        Engine::Transform* found = m_Root->GetTransform()->Find(path);
        return found && found->GetGameObject()->IsActiveInHierarchy();
    }
    bool Tap(const char* path) {
        const bool isTapped = m_Input->Tap(m_Root->GetName() + "/" + path);
        // Two frames and no Settle: the tap is handled, but a late answer is still on its way when
        // this returns, which lets a test look at the locked form.
        Step();
        Step();
        return isTapped;
    }

    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
    // Set by Open alone and used unchecked by the helpers above.
    Engine::GameObject* m_Root = nullptr;
    std::unique_ptr<Engine::HeadlessInput> m_Input;
};

class CashoutPanelPaypalTest : public CashoutFormTest {
protected:
    void SetUp() override {
        CashoutFormTest::SetUp();
        m_Panel = Open<CashoutPanelPaypal>("CashoutPanelPaypal", 2);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_Panel
        // without a check of their own.
        ASSERT_TRUE(m_Panel);
    }
    bool TapConfirm() { return Tap("Box/Confirm"); }

    CashoutPanelPaypal* m_Panel = nullptr;
};

TEST_F(CashoutPanelPaypalTest, TapsWhileThePayoutWaitsSendNothingAndTheAnswerShowsSuccess) {
    EXPECT_FALSE(Shown("Success"));
    Field("Box/Id/Input")->SetText("ana@mail.com");
    // Not empty, but it has no dot after the @ and differs from the first entry, so the form stops
    // before any request.
    Field("Box/IdAgain/Input")->SetText("ana@mail");
    ASSERT_TRUE(TapConfirm());
    EXPECT_EQ(Withdrawals(), 0) << "an entry error sends nothing";

    Field("Box/IdAgain/Input")->SetText("ana@mail.com");
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kServiceThread, 400, 0, ""});
    ASSERT_TRUE(TapConfirm());
    EXPECT_EQ(Withdrawals(), 1) << "the tap sent the payout";
    EXPECT_FALSE(Button("Box/Confirm")->IsInteractable()) << "locked while it waits";
    (void)TapConfirm();
    m_Panel->OnBtnCashOutClick();  // a submit that reaches the form past the locked button
    // The tap meets the locked button, while the direct call gets past it and has to be stopped by
    // the request that is still waiting. The count stays at 1 either way.
    EXPECT_EQ(Withdrawals(), 1);
    Settle();
    EXPECT_EQ(Withdrawals(), 1);
    EXPECT_EQ(LastArgs("GlobalWithdraw"), "wd_2, ana@mail.com, PAYPAL, ana@mail.com, ");
    EXPECT_TRUE(Shown("Success"));
    // The lock ends with the answer, even though the tier is paid and the success view is up.
    EXPECT_TRUE(Button("Box/Confirm")->IsInteractable());
    EXPECT_EQ(Analytics("c_withdraw_sucess").size(), 1u);
}

TEST_F(CashoutFormTest, TheDanaOvoFormAsksOvoForANameAndARefusalLeavesItOpen) {
    auto* form = Open<CashoutPanelDanaOvo>("CashoutPanelDanaOvo", 1);
    ASSERT_TRUE(form);
    // Tier 1 pays 1500, which is not a whole number of thousands and so is not shortened.
    EXPECT_EQ(Part<Engine::Text>("Box/CashOut/Label")->GetText(), "Rp1500");
    EXPECT_FALSE(Shown("Box/Name")) << "DANA needs no name";
    ASSERT_TRUE(Tap("Box/Channels/Ovo"));
    EXPECT_TRUE(Shown("Box/Name"));
    Field("Box/Id/Input")->SetText("0812-3456-78");
    Field("Box/IdAgain/Input")->SetText("0812-3456-78");
    ASSERT_TRUE(Tap("Box/CashOut"));
    // Both accounts are valid and equal, so the missing name is the only thing left to stop the
    // form.
    EXPECT_EQ(Withdrawals(), 0) << "OVO without a name";

    Field("Box/Name/Input")->SetText("Sari");
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kFail, 200, 5500, "limit"});
    ASSERT_TRUE(Tap("Box/CashOut"));
    (void)Tap("Box/CashOut");
    // The second tap met a form still waiting for its answer, so it added no call.
    EXPECT_EQ(Withdrawals(), 1);
    // The payee is the entered name here, where the PayPal form repeats the address, and the last
    // value is "withdraw" where PayPal leaves it empty.
    EXPECT_EQ(LastArgs("GlobalWithdraw"), "wd_1, 0812-3456-78, OVO, Sari, withdraw");
    Settle();
    EXPECT_FALSE(Shown("Success"));
    EXPECT_TRUE(Button("Box/CashOut")->IsInteractable()) << "a refusal leaves the form open for another try";
    EXPECT_EQ(Analytics("c_withdraw_fail").size(), 1u);
    // A refused payout must not record the tier as paid, since a paid tier leaves the ladder.
    EXPECT_TRUE(PaidTiers().empty());
}

}  // namespace
}  // namespace Fenmark::Game::Testing

