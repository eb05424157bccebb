#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/CashSetup.h"
#include "cash/standins/BRWalletStandin.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/ui/CashoutPanelPaypal.h"
#include "cash/ui/PayoutRequests.h"
#include "cash/ui/SmallPaymentItem.h"
#include "cash/ui/SmallPaymentPanel.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/EngineUI.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/ui/RatePanel.h"
#include "guide/setup/GuideSetup.h"
#include "services/analytics/RangersClientMgr.h"
#include "services/config/SDKConfig.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/setup/ServicesSetup.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/GameAnalytics.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/Tenjin.h"
#include "tests/game/boot/BootFixture.h"

#include <filesystem>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The small cash-out panel in the booted game with every layer installed: a campaign install
// (stored attribution) of the country the service's visitor gets, its first sign day counted,
// driven by taps on the shipped templates; the service answers on its own thread.
class SmallPaymentPanelTest : public BootFixture {
protected:
    // Order matters: the resets come before the three layers, because clearing the table registry
    // after an install would drop whatever a layer had put there. The attribution is stored here,
    // ahead of BootIn, so the boot already finds it.
    void SetUp() override {
        BootFixture::SetUp();
        // The ladders of this test come first, then the game's fixture tables.
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(
            (std::filesystem::path(__FILE__).parent_path() / "fixtures").lexically_normal().string());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
        ResetOutsideServices();
        PayoutRequests::ResetForTest();
        PreloadTableRegistry::Clear();
        InstallGuideLayer();
        InstallServicesLayer();
        InstallCashLayer();
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "non-organic");
        Engine::SceneManager::SetAsyncLoadFrames(1);
    }
    void TearDown() override {
        RichOXStandin::ResetForTest();
        m_Input.reset();
        BootFixture::TearDown();
        ResetOutsideServices();
        PayoutRequests::ResetForTest();
        PreloadTableRegistry::Clear();
    }
    static void ResetOutsideServices() {
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        CountryMgr::S().ResetForTest();
        SmallPaymentCtl::S().ResetForTest();
        Halvern::InstallReferrerMgr::S().ResetForTest();
        Halvern::StandinRecorder::Reset();
        Halvern::FacebookAppEvents::ResetForTest();
        Halvern::GameAnalytics::ResetForTest();
        Halvern::Tenjin::ResetForTest();
        (void)Halvern::RangersClientMgr::ResetInstance();
        Halvern::AndroidPermissionsManager::ResetForTest();
        Halvern::SDKConfig::ResetForTest();
    }

    // Boots a visitor of `country` to the home screen with the service ready and the ladder on.
    bool BootIn(const std::string& country, const std::vector<std::string>& withdrawIds) {
        // Country and strategy are set before the boot, so the first answers the game gets already
        // carry them.
        RichOXStandin::S().SetVisitorCountry(country);
        NormalStrategyConfig strategy;
        for (const std::string& id : withdrawIds) strategy.NormalWithdrawTaskList.push_back({id, 1});
        RichOXStandin::S().SetStrategyConfig(strategy);
        if (!BootToHome()) return false;
        // Reaching home is not enough: the service and the country may still be on their way, so
        // both are waited for, up to RunUntil's limit of 600. Running into that limit counts as a
        // failed boot.
        if (!RunUntil([] { return RichOXMgr::S().ready() && CountryMgr::S().countryCodeISO() != CountryCodeISO::UNKNOWN; },
                      600)) {
            return false;
        }
        Settle();
        // A true result means that home is reached, the country is known and the ladder is active,
        // so callers can open the panel at once.
        return SmallPaymentCtl::S().isActive();
    }
    void Settle() {
        // One round may not be enough, because an answer handled in a frame can send the next
        // request. Ten rounds of three 0.05 s frames make 30 frames, or 1.5 s of game time; a
        // longer chain would need more.
        for (int i = 0; i < 10; ++i) {
            RichOXStandin::S().WaitIdle();
            StepFrames(3, 0.05f);
        }
    }
    SmallPaymentPanel* OpenLadder() {
        Halvern::UIMgr::Find()->OpenTopPanel(UIID::SmallPaymentPanel);
        Settle();
        // Null when the panel is not there or is of another class, so the result is asserted
        // before it is used.
        return dynamic_cast<SmallPaymentPanel*>(FindPanel(UIID::SmallPaymentPanel));
    }
    static Engine::Transform* Node(UIID panel, const std::string& path) {
        // The path starts below the panel's root, as in "Box/Claim". Null stands for a panel that
        // is not found as well as for a path without a node.
        Halvern::AbstractPanel* p = FindPanel(panel);
        return p ? p->GetTransform()->Find(path) : nullptr;
    }
    static std::string TextAt(UIID panel, const std::string& path) {
        Engine::Transform* node = Node(panel, path);
        const Engine::Text* text = node ? node->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        // The marker keeps a missing node or text component apart from a text that is really
        // empty.
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(UIID panel, const std::string& path) {
        Engine::Transform* node = Node(panel, path);
        // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden. A
        // missing node gives the same result.
        return node && node->GetGameObject()->IsActiveInHierarchy();
    }
    bool Tap(UIID panel, const std::string& path) {
        Halvern::AbstractPanel* p = FindPanel(panel);
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        // The input takes a path that begins with the name of the panel's object, so that name
        // goes in front. Without the panel nothing is tapped and the result is false.
        const bool isTapped = p && m_Input->Tap(p->GetGameObject()->GetName() + "/" + path);
        Settle();
        return isTapped;
    }
    // A tap and one frame, answers left on their way.
    bool TapNow(UIID panel, const std::string& path) {
        Halvern::AbstractPanel* p = FindPanel(panel);
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        const bool isTapped = p && m_Input->Tap(p->GetGameObject()->GetName() + "/" + path);
        // One frame in place of Settle, which would wait for the service and so close the gap in
        // which the answer is still outstanding.
        Step();
        return isTapped;
    }
    static std::vector<int> ItemIds(const SmallPaymentPanel* panel) {
        std::vector<int> ids;
        for (const auto& ref : panel->itemList()) {
            // References that no longer resolve are skipped, so an item that is gone is missing
            // from the ids while the order of the rest is kept.
            if (const SmallPaymentItem* item = ref.Get()) ids.push_back(item->id());
        }
        return ids;
    }
    static int Calls(const std::string& method) {
        return static_cast<int>(Halvern::StandinRecorder::CallsOf("richox", method).size());
    }
    static bool FloatMessageShows(const std::string& message) {
        Halvern::AbstractPanel* panel = Halvern::UIMgr::Find()->FindPanel(Halvern::EngineUI::FloatMessagePanel);
        if (!panel) return false;
        for (const Engine::Text* text : panel->GetGameObject()->GetComponentsInChildren<Engine::Text>(true)) {
            // The whole text has to match; a message that merely contains the wanted words does
            // not count.
            if (text->GetText() == message) return true;
        }
        return false;
    }

    // Empty until the first tap, which builds it on the driver of the game then running.
    std::unique_ptr<Engine::HeadlessInput> m_Input;
};

TEST(SmallPaymentTexts, GoalsAndMeasuresReadAsThePanelPrintsThem) {
    struct Case {
        SmallCashoutTaskKind kind;
        float goal;
        float current;
        const char* goalText;
        const char* currentText;
    };
    // Cash goals are divided by 1000 and rounded to two decimals at most: 1234 gives 1.234 and
    // reads 1.23k. The measure changes over at 1000, so 250 stays plain beside a goal of 0.3k,
    // while 1999.5 gives 1.9995, rounds to 2 and reads 2k.
    const Case cases[] = {
        {SmallCashoutTaskKind::cash, 300.f, 250.f, "0.3k", "250"},   // a goal above 0 is in thousands
        {SmallCashoutTaskKind::cash, 0.f, 999.f, "0", "999"},        // below 1000 the measure is plain
        {SmallCashoutTaskKind::cash, 1234.f, 1000.f, "1.23k", "1k"},
        {SmallCashoutTaskKind::cash, 5000.f, 1999.5f, "5k", "2k"},
        {SmallCashoutTaskKind::sign, 3.f, 2.5f, "3", "2.5"},
        {SmallCashoutTaskKind::star, 1500.f, 1500.f, "1500", "1500"},  // only cash reads in thousands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goal) + " " + std::to_string(c.current));
        EXPECT_EQ(SmallPaymentPanel::GoalText(c.kind, c.goal), c.goalText);
        EXPECT_EQ(SmallPaymentPanel::CurrentText(c.kind, c.current), c.currentText);
    }
}

TEST_F(SmallPaymentPanelTest, ListsUnpaidTiersAndAnOpenConditionLeadsToTheWarning) {
    // Tier 3 counts as paid through this stored flag, which is the string "true" and is written
    // before the ladder starts.
    Engine::Preferences::SetString("star3", "true");
    ASSERT_TRUE(BootIn("US", {"wd_1", "wd_2"}));
    SmallPaymentPanel* panel = OpenLadder();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ItemIds(panel), (std::vector<int>{1, 2, 4})) << "tier 3 was paid";
    // With nothing tapped yet, the first tier of the list is the selected one.
    EXPECT_EQ(panel->curSelectItemId(), 1);
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/List/Grid/Item1/Num"), "$" + SmallPaymentPanel::LangFormat("CashOut_balance", "0.3"));
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/List/Grid/Item1/Tip/Text"), SmallPaymentPanel::LangFormat("cash_tips", "1"));
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/Info/Content"), SmallPaymentPanel::LangFormat("CashOut_button"));
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/Info/Bar/Num"), "1/1");

    // Tier 2 asks for three sign days and level 5: the first open one is shown.
    ASSERT_TRUE(Tap(UIID::SmallPaymentPanel, "Box/List/Grid/Item2"));
    EXPECT_EQ(panel->curSelectItemId(), 2);
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/Info/Content"), SmallPaymentPanel::LangFormat("CashOut_conditon1", "3"));
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/Info/Bar/Num"), "1/3");
    // The highlight moves with the selection: the old item loses it when the new one gains it.
    EXPECT_TRUE(Shown(UIID::SmallPaymentPanel, "Box/List/Grid/Item2/On"));
    EXPECT_FALSE(Shown(UIID::SmallPaymentPanel, "Box/List/Grid/Item1/On"));

    // The condition comes before the review: no rating has been given here either, yet only the
    // warning opens. It repeats the goal and the progress of the selected tier.
    ASSERT_TRUE(Tap(UIID::SmallPaymentPanel, "Box/Claim"));
    EXPECT_TRUE(IsPanelOpen(UIID::CashoutWarnPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::ReviewPanel));
    EXPECT_EQ(TextAt(UIID::CashoutWarnPanel, "Box/Info"), SmallPaymentPanel::LangFormat("CashOut_conditon1", "3"));
    EXPECT_EQ(TextAt(UIID::CashoutWarnPanel, "Box/Bar/Num"), "1/3");
    EXPECT_TRUE(FloatMessageShows(SmallPaymentPanel::LangFormat("Message_notreached")));
    ASSERT_TRUE(Tap(UIID::CashoutWarnPanel, "Box/Get"));
    EXPECT_FALSE(IsPanelOpen(UIID::CashoutWarnPanel));
    EXPECT_EQ(Calls("GlobalWithdraw"), 0);
}

TEST_F(SmallPaymentPanelTest, AMetTierIsReviewedFirstThenPaidThroughThePaypalFormAndLeavesTheList) {
    ASSERT_TRUE(BootIn("US", {"wd_1", "wd_2"}));
    SmallPaymentPanel* panel = OpenLadder();
    ASSERT_NE(panel, nullptr);
    // Tier 1 is met and selected on opening, so the claim passes the condition and stops at the
    // next gate, the review.
    ASSERT_TRUE(Tap(UIID::SmallPaymentPanel, "Box/Claim"));
    ASSERT_TRUE(IsPanelOpen(UIID::ReviewPanel)) << "no review given yet";
    EXPECT_FALSE(IsPanelOpen(UIID::CashoutPanelPaypal));

    // Star 4 lights stars 1 to 4; confirming rates, opens the store page and passes the gate.
    ASSERT_TRUE(Tap(UIID::ReviewPanel, "Box/Stars/Star4"));
    ASSERT_TRUE(Tap(UIID::ReviewPanel, "Box/Sure"));
    EXPECT_FALSE(IsPanelOpen(UIID::ReviewPanel));
    // This stored value is the gate's memory. The Brazilian test below sets it to 1 in advance to
    // claim without a review.
    EXPECT_EQ(Engine::Preferences::GetInt(RatePanel::kHasRateKey, 0), 1);
    const std::vector<std::string> urls = Engine::Application::GetOpenedUrls();
    ASSERT_FALSE(urls.empty()) << "four stars open the store's rating page";
    // The check stops before the package id, so it holds for whatever id the build carries.
    EXPECT_TRUE(urls.back().starts_with("market://details?id=")) << urls.back();
    ASSERT_TRUE(IsPanelOpen(UIID::CashoutPanelPaypal)) << "outside Indonesia and Brazil: the PayPal form";
    auto* form = dynamic_cast<CashoutPanelPaypal*>(FindPanel(UIID::CashoutPanelPaypal));
    ASSERT_NE(form, nullptr);
    // The form has to get the id of the claimed tier, as it is the form that sends the payout from
    // here on.
    EXPECT_EQ(form->cashOutLevel(), 1);

    // The form wants the address twice and compares the two, so both fields get the same one.
    for (const char* entry : {"Box/Id/Input", "Box/IdAgain/Input"}) {
        Node(UIID::CashoutPanelPaypal, entry)->GetGameObject()->GetComponent<Engine::InputField>()->SetText("ana@mail.com");
    }
    ASSERT_TRUE(Tap(UIID::CashoutPanelPaypal, "Box/Confirm"));
    EXPECT_EQ(Calls("GlobalWithdraw"), 1);
    EXPECT_TRUE(SmallPaymentCtl::IsTierPaid(1)) << "the ladder recorded the tier";
    // The ladder was not opened again, so the answer itself has to refresh its list. The selection
    // moves from the paid tier 1 to the first one left, tier 2.
    EXPECT_EQ(ItemIds(panel), (std::vector<int>{2, 3, 4})) << "the paid item left";
    EXPECT_EQ(panel->curSelectItemId(), 2);
    EXPECT_TRUE(Shown(UIID::CashoutPanelPaypal, "Success"));
}

TEST_F(SmallPaymentPanelTest, AReviewedBrazilianWithItsWalletIsPaidOnceAndSeesTheSuccessPanel) {
    // With the review given here and the wallet bound below, both gates are passed in advance and
    // the claim sends the payout straight from the ladder, without a form.
    Engine::Preferences::SetInt(RatePanel::kHasRateKey, 1);
    ASSERT_TRUE(BootIn("BR", {"wd_1", "wd_2"}));
    SmallPaymentCtl::S().SetIsBrazilianWalletBound(true);
    SmallPaymentPanel* panel = OpenLadder();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(UIID::SmallPaymentPanel, "Box/List/Grid/Item1/Num"), "R$" + SmallPaymentPanel::LangFormat("CashOut_balance", "0.3"));
    RichOXStandin::S().Script("GlobalWithdraw", {ROXAnswerTiming::kServiceThread, 300, 0, ""});
    // A double tap: the second comes while the answer is on its way.
    ASSERT_TRUE(TapNow(UIID::SmallPaymentPanel, "Box/Claim"));
    (void)TapNow(UIID::SmallPaymentPanel, "Box/Claim");
    // The lock is checked before settling, since it lasts only while the answer is outstanding.
    EXPECT_FALSE(Node(UIID::SmallPaymentPanel, "Box/Claim")->GetGameObject()->GetComponent<Engine::Button>()->IsInteractable());
    Settle();
    // The second tap's own result is dropped above, because whether the locked button takes it or
    // not, the count has to stay at 1.
    EXPECT_EQ(Calls("GlobalWithdraw"), 1) << "the second tap sent nothing";
    ASSERT_TRUE(IsPanelOpen(UIID::CashOutAccoutSuccessPanel));
    EXPECT_NE(Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw")[0].ToString().find("PS_W"), std::string::npos);
    EXPECT_EQ(ItemIds(panel), (std::vector<int>{2, 3, 4}));
    ASSERT_TRUE(Tap(UIID::CashOutAccoutSuccessPanel, "Box/Tommow"));
    EXPECT_FALSE(IsPanelOpen(UIID::CashOutAccoutSuccessPanel));
}

TEST_F(SmallPaymentPanelTest, InIndonesiaTheReviewLeadsThroughTheStoreLinksToTheDanaOvoForm) {
    ASSERT_TRUE(BootIn("ID", {"wd_1"}));
    ASSERT_NE(OpenLadder(), nullptr);
    ASSERT_TRUE(Tap(UIID::SmallPaymentPanel, "Box/Claim"));
    ASSERT_TRUE(Tap(UIID::ReviewPanel, "Box/Close"));
    EXPECT_EQ(Engine::Preferences::GetInt(RatePanel::kHasRateKey, 0), 1) << "closing without a star passes the gate";
    // In Indonesia the store links stand between the review and the form. Which links are shown
    // depends on the country: Dana here, the wallet in the Brazilian test.
    ASSERT_TRUE(IsPanelOpen(UIID::GuideStoreLinkPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::CashoutPanelDanaOvo));
    EXPECT_TRUE(Shown(UIID::GuideStoreLinkPanel, "Box/Dana"));
    EXPECT_FALSE(Shown(UIID::GuideStoreLinkPanel, "Box/Wallet"));
    ASSERT_TRUE(Tap(UIID::GuideStoreLinkPanel, "Box/Ovo"));
    // A link only opens the store, so the player can visit several; Sure is what leads on to the
    // form.
    EXPECT_TRUE(IsPanelOpen(UIID::GuideStoreLinkPanel)) << "a store link leaves the panel open";
    const std::vector<std::string> urls = Engine::Application::GetOpenedUrls();
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls.back(), "market://details?id=ovo.id");
    ASSERT_TRUE(Tap(UIID::GuideStoreLinkPanel, "Box/Sure"));
    EXPECT_FALSE(IsPanelOpen(UIID::GuideStoreLinkPanel));
    EXPECT_TRUE(IsPanelOpen(UIID::CashoutPanelDanaOvo));
}

TEST_F(SmallPaymentPanelTest, ABrazilianWithoutAWalletIsSentToTheBindingFromTheStoreLinksAndAgainAfterThem) {
    Engine::NativeBridge::Reset();
    Engine::NativeBridge::DefineCurrentActivity();
    BRWalletStandin::Install({false, 7, "no account"});
    ASSERT_TRUE(BootIn("BR", {"wd_1"}));
    // Compares just the end of the class name, so the package in front of it does not matter. It
    // counts the starts recorded so far, which is why the checks below read 1 and then 2.
    const auto bindings = [] {
        int count = 0;
        for (const auto& call : Engine::NativeBridge::CallsOf("start")) {
            if (call.className.ends_with(".BRWalletAuthActivity")) ++count;
        }
        return count;
    };
    ASSERT_NE(OpenLadder(), nullptr);
    ASSERT_TRUE(Tap(UIID::SmallPaymentPanel, "Box/Claim"));
    ASSERT_TRUE(Tap(UIID::ReviewPanel, "Box/Stars/Star2"));
    ASSERT_TRUE(Tap(UIID::ReviewPanel, "Box/Sure"));
    // Four stars opened the store page in the PayPal test; two stars pass the gate as well but
    // open nothing.
    EXPECT_TRUE(Engine::Application::GetOpenedUrls().empty()) << "two stars open no rating page";
    ASSERT_TRUE(IsPanelOpen(UIID::GuideStoreLinkPanel));
    EXPECT_TRUE(Shown(UIID::GuideStoreLinkPanel, "Box/Wallet"));
    EXPECT_FALSE(Shown(UIID::GuideStoreLinkPanel, "Box/Dana"));
    ASSERT_TRUE(Tap(UIID::GuideStoreLinkPanel, "Box/Sure"));
    EXPECT_TRUE(IsPanelOpen(UIID::GuideStoreLinkPanel)) << "the binding leaves the panel open";
    EXPECT_EQ(bindings(), 1);
    ASSERT_TRUE(Tap(UIID::GuideStoreLinkPanel, "Box/Close"));
    EXPECT_FALSE(IsPanelOpen(UIID::GuideStoreLinkPanel));
    // Closing the links does not give the claim up: it resumes, finds no wallet and starts the
    // binding a second time, still without a payout.
    EXPECT_EQ(bindings(), 2) << "the claim goes on: the wallet is still not bound";
    EXPECT_EQ(Calls("GlobalWithdraw"), 0);
    Engine::NativeBridge::Reset();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
