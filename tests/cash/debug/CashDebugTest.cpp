/*
 * The tests click the debug screen's buttons through their onClick events and judge the result by
 * the requests recorded for the service and by the lines logged. The fixture first brings the
 * manager to ready, then builds the screen and empties both records, so what a test finds comes
 * from its own clicks. A click also settles the service, so the answers have been handled when it
 * returns. The last test builds two cash panels by hand and calls their methods directly.
 */
#include "cash/debug/RichOXDemo.h"
#include "cash/panels/CashPanels.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/core/DeveloperSwitch.h"
#include "game/core/EventID.h"
#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

// The debug screen built by hand over a started manager: its group, four fields and the
// seventeen request buttons, clicked as a player would.
class RichOXDemoTest : public RichOXFixture {
protected:
    // The manager must be ready before the screen exists, and every widget is assigned before
    // Step, so the screen's first frame finds its references set. The recorder and the log are
    // emptied last, or the start's own requests would count as the buttons'.
    void SetUp() override {
        RichOXFixture::SetUp();
        Start();
        Settle();
        ASSERT_TRUE(RichOXMgr::S().ready());
        Engine::GameObject* root = Engine::GameObject::Create("RichOXDemo");
        m_Group = Engine::GameObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
        m_Group->GetTransform()->SetParent(root->GetTransform());
        m_Demo = root->AddComponent<RichOXDemo>();
        m_Demo->demoGroup = m_Group;
        m_Demo->demoBtn = Engine::GameObject::Create("Toggle")->AddComponent<Engine::Button>();
        for (auto field : {&RichOXDemo::taskIDInputField, &RichOXDemo::realNameInputField, &RichOXDemo::cardInputField,
                           &RichOXDemo::phoneInputField}) {
            m_Demo->*field = Engine::GameObject::Create("Field")->AddComponent<Engine::InputField>();
        }
        for (auto button : RichOXDemo::ButtonFields()) {
            m_Demo->*button = Engine::GameObject::Create("Button")->AddComponent<Engine::Button>();
        }
        Step();
        Halvern::StandinRecorder::Reset();
        Log().Clear();
    }
    // Drops a test's override of the developer switch, which would otherwise stay in force for the
    // tests that follow.
    void TearDown() override {
        DeveloperSwitch::SetForTest(std::nullopt);
        RichOXFixture::TearDown();
    }
    // The index is the button's place in ButtonFields() and must lie within it. Settling here lets
    // a test check the answer's log line right after the click.
    void Click(int index) {
        (m_Demo->*RichOXDemo::ButtonFields()[static_cast<std::size_t>(index)])->onClick.Invoke();
        Settle();
    }

    RichOXDemo* m_Demo = nullptr;
    Engine::CanvasGroup* m_Group = nullptr;
};

// Raycasts are checked along with the alpha because a group that is invisible but still blocks
// them would swallow taps meant for whatever lies beneath it.
TEST_F(RichOXDemoTest, TheToggleShowsAndHidesTheScreen) {
    EXPECT_FALSE(m_Demo->isOpen());
    EXPECT_EQ(m_Group->GetAlpha(), 0.f);
    EXPECT_FALSE(m_Group->GetBlocksRaycasts());
    m_Demo->demoBtn->onClick.Invoke();
    EXPECT_TRUE(m_Demo->isOpen());
    EXPECT_EQ(m_Group->GetAlpha(), 1.f);
    EXPECT_TRUE(m_Group->IsInteractable());
    EXPECT_TRUE(m_Group->GetBlocksRaycasts());
    m_Demo->demoBtn->onClick.Invoke();
    EXPECT_FALSE(m_Group->IsInteractable());
}

TEST_F(RichOXDemoTest, EachButtonSendsItsRequestAndLogsTheAnswer) {
    // Row 7 expects these two texts back as "sign, 2.5"; row 8 sends the same id with 0 as the
    // amount.
    m_Demo->taskIDInputField->SetText("sign");
    m_Demo->realNameInputField->SetText("2.5");
    struct Case {
        int button;
        const char* request;  // recorded under "richox"
        const char* logged;   // part of an info line, or null
        const char* args = nullptr;  // the request's recorded arguments, when checked
    };
    const Case cases[] = {
        {0, "GetUserInfo", nullptr},
        {1, "GetStrategyConfig", "ox_fetch_normal_strategy:{strategy:"},
        {2, "DoMission", "ox_do_variable_mission:{assets:"},  // the empty phone field counts as 0
        {3, "DoMission", "ox_do_mission:"},
        {4, "QueryAssetInfo", "ox_query_asset:{uid:visitor-1"},
        {5, "ExtremeWithdraw", "ox_extremeWithdraw:True"},
        {6, "Withdraw", "ox_withdraw:True"},
        {7, "Transform", "ox_variable_transform:", "sign, 2.5"},
        {8, "Transform", "ox_transform:", "sign, 0"},
        {9, "QueryProgress", "ox_mission_record:1 items"},
        {10, "GetSectInfo", nullptr},
        {11, "GetSettings", nullptr},
        {12, "QueryAllProgress", "ox_all_mission_record:"},
        {15, "QueryPiggyBankList", "ox_piggy_query:True"},
        {16, "PiggyBankWithdraw", "ox_piggy_withdraw:True", "1030"},
    };
    // The recorder is emptied for each row but the log is not. A fragment must therefore not occur
    // in an earlier row's line, or the check would pass on that old line; "ox_withdraw:True" is
    // not part of "ox_extremeWithdraw:True", so those two rows stay apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Halvern::StandinRecorder::Reset();
        Click(c.button);
        EXPECT_EQ(Halvern::StandinRecorder::CallsOf("richox", c.request).size(), 1u);
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, c.logged));
        }
        if (c.args) {
            EXPECT_EQ(LastArgs(c.request), c.args);
        }
    }
    // The share module is not started in this run: the link request logs and answers nothing.
    Click(14);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ROXShare has Not initialized before using Function GenShareUrl"));
}

// The text begins with digits, so a parser that stops at the first letter would read 12 and send
// it. The whole field has to be a number, and the refusal comes before any request.
TEST_F(RichOXDemoTest, AnAmountThatIsNoNumberSendsNothing) {
    m_Demo->phoneInputField->SetText("12abc");
    Click(2);
    EXPECT_TRUE(Halvern::StandinRecorder::CallsOf("richox", "DoMission").empty());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "the amount is not a number; nothing is sent"));
}

// Clicks every index from 0 to kButtonCount - 1, and CallsOf without a method returns the
// service's requests of every kind, so a single one from any button fails the test.
TEST_F(RichOXDemoTest, InReleaseTheScreenSendsNothing) {
    DeveloperSwitch::SetForTest(false);
    for (int i = 0; i < RichOXDemo::kButtonCount; ++i) Click(i);
    EXPECT_TRUE(Halvern::StandinRecorder::CallsOf("richox").empty());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "the developer tools are off in this build"));
}

// The cash screens the game does not open, built by hand.
class CashPanelsTest : public RichOXFixture {};

TEST_F(CashPanelsTest, GradeStarsAndTheWithdrawalItemsCount) {
    Engine::GameObject* root = Engine::GameObject::Create("Grade");
    CashoutGradePanel* grade = root->AddComponent<CashoutGradePanel>();
    std::vector<Engine::GameObject*> offs;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* star = Engine::GameObject::Create("Star");
        Engine::GameObject* off = Engine::GameObject::Create("Off");
        off->GetTransform()->SetParent(star->GetTransform());
        offs.push_back(off);
        star->GetTransform()->SetParent(root->GetTransform());
        grade->AddStarForTest(star->AddComponent<Engine::Button>());
    }
    // Stars count from 1 here while the list counts from 0: choosing 3 leaves the child objects of
    // stars 0, 1 and 2 active and those of 3 and 4 inactive.
    grade->OnClickStar(3);
    EXPECT_EQ(grade->starCount(), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(offs[static_cast<std::size_t>(i)]->IsActiveSelf(), i < 3) << i;

    Engine::GameObject* itemObject = Engine::GameObject::Create("Item");
    WithdrawalItem* item = itemObject->AddComponent<WithdrawalItem>();
    Engine::Text* count = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    item->SetCountTextForTest(count);
    // Init accepts a pair, whose second number is shown as it stands (5 gives "x5"), or a single
    // number, which is shown a hundredfold (7 gives "x700"). The second call also shows that an
    // item can be initialised again.
    item->Init(std::pair{2001, 5}, nullptr);
    EXPECT_EQ(count->GetText(), "x5");
    item->Init(7, nullptr);
    EXPECT_EQ(count->GetText(), "x700");
    // Both Init calls passed null as their second argument, so this also checks that choosing an
    // item without one still gets as far as its log line.
    item->OnClickChoose();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "选择提现Item"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
