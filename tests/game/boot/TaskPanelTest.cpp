// The daily task panel in the booted game: the list, its order, claiming, the description tip
// and the go shortcuts, driven by injected taps, holds and task reports on the headless clock.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/meta/TaskPanel.h"
#include "game/meta/ViewTaskItem.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"

#include <algorithm>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// Five tasks open at level 1 whose order keys do not follow their ids; task 2 has a
// description longer than its row; the go parameters name a panel, a menu screen, a panel
// that does not exist and a layer that does not exist.
const char* const kTaskTable =
    "Tasks\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "int\tstring\tstring\tstring\tstring\tint\tint\tstring\tint\tint\tint\tint\tint\tstring\tstring\tstring\n"
    "Id\tTitle\tDes\tHandler\tSubType\tParam\tQuestGoal\tReward\tLvMin\tLvMax\tOpen\tOrder1\tOrder2\tServerId\tGoHandler\tGoParams\n"
    "1\tt1\tdes_win\tCheckPassLvNum\tNone\t0\t3\t104=3\t1\t999\t1\t2\t0\td1\tTaskGoHandler_SwitchMenu\tFriends\n"
    "2\tt2\tdes_long\tCheckClearBlock\tNone\t0\t40\t104=4\t1\t999\t1\t1\t5\td2\tTaskGoHandler_OpenChapterSubUI\tChooseDungeonPanel\n"
    "3\tt3\tdes_skill\tCheckUseSkill\tNone\t0\t2\t104=5\t1\t999\t1\t1\t2\td3\tTaskGoHandler_OpenChapterSubUI\tNoSuchPanel|top|x\n"
    "4\tt4\tdes_hit\tCheckHitMonster\tNone\t0\t1\t104=7|106=2\t1\t999\t1\t9\t0\td4\tTaskGoHandler_OpenChapterSubUI\tStarRewardsPanel|sideways|x\n"
    "5\tt5\tdes_sign\tCheckSign\tNone\t0\t1\t104=1\t1\t999\t1\t5\t0\td5\tTaskGoHandler_SwitchMenu\tChapter\n";

class TaskPanelTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        ParseTable<TDPropConfigTable>(ReadText(SaveTableFolder() + "/PropConfig.txt"));
        ParseTable<TDTaskConfigTable>(kTaskTable);
        ParseTable<Halvern::TDLanguageTable>(
            "Texts\t\nstring\tstring\nId\tValue\ndes_win\tWin {1} levels.\n"
            "des_long\tClear {1} blocks of any colour on any board of any chapter today.\n"
            "des_skill\tUse skills {1} times.\ndes_hit\tHit {1} monster.\ndes_sign\tSign in.\n");
        Data().taskDatas.ResetTask(1);
        Data().currencyData.diamond = 0;
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
        Engine::AudioSystem::Get().GetRecorder()->ClearCalls();
    }
    void TearDown() override {
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    TaskPanel* OpenTasks() {
        Halvern::UIMgr::S()->OpenPanel(UIID::TaskPanel);
        RunUntil([] { return IsPanelOpen(UIID::TaskPanel); }, 60);
        Settle();
        return dynamic_cast<TaskPanel*>(FindPanel(UIID::TaskPanel));
    }
    static std::vector<int> Order(const TaskPanel& panel) {
        std::vector<int> ids;
        for (const auto& item : panel.items()) ids.push_back(item.Get() ? item.Get()->taskId() : -1);
        return ids;
    }
    // The rows as the player sees them, top to bottom (sibling order of the active rows).
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> names;
        Engine::GameObject* content = Engine::GameObject::Find("TaskPanel/List/Viewport/Content");
        if (content == nullptr) return names;
        Engine::Transform* t = content->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) {
            Engine::GameObject* row = t->GetChild(i)->GetGameObject();
            if (row->IsActiveSelf()) names.push_back(row->GetName());
        }
        return names;
    }
    static std::string Row(int id) { return "TaskPanel/List/Viewport/Content/taskItem_" + std::to_string(id); }
    static std::string RowSprite(int id) {
        Engine::GameObject* go = Engine::GameObject::Find(Row(id));
        return SpriteOf(go ? go->GetComponent<Engine::Image>() : nullptr);
    }
    static void Report(Enum_TaskType kind, int count) {
        Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, Halvern::EventParam{kind, count});
    }
    static bool WasPlayed(const std::string& name) {
        const auto& calls = Engine::AudioSystem::Get().GetRecorder()->GetCalls();
        return std::any_of(calls.begin(), calls.end(), [&](const Engine::HeadlessAudioBackend::Call& call) {
            return call.kind == Engine::HeadlessAudioBackend::CallKind::kPlay && call.clip.find(name) != std::string::npos;
        });
    }

    std::vector<std::string> m_Messages;
};

TEST_F(TaskPanelTest, TheListSortsClaimableThenOpenByOrderKeysThenClaimed) {
    TaskPanel* panel = OpenTasks();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Order(*panel), (std::vector<int>{3, 2, 1, 5, 4})) << "open tasks by Order1, then Order2";
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"taskItem_3", "taskItem_2", "taskItem_1", "taskItem_5", "taskItem_4"}));
    EXPECT_EQ(TextAt("TaskPanel/Header/TaskDot/Count"), "0");
    EXPECT_FALSE(Shown("TaskPanel/Header/TaskDot"));
    EXPECT_EQ(TextAt(Row(1) + "/Get/Label"), "Go");
    EXPECT_EQ(RowSprite(1), "ui/Task_bg_1");
    EXPECT_EQ(TextAt(Row(1) + "/Bar/Count"), "0/3");
    EXPECT_TRUE(Shown(Row(4) + "/Rewards/Reward1")) << "two rewards";
    EXPECT_FALSE(Shown(Row(4) + "/Rewards/Reward2"));
    EXPECT_EQ(TextAt(Row(4) + "/Rewards/Reward0/Num"), "x7");

    // A report reaches the open panel: the row's bar moves, the finished task rises to the top.
    Report(Enum_TaskType::CheckPassLvNum, 1);
    EXPECT_EQ(TextAt(Row(1) + "/Bar/Count"), "1/3");
    Report(Enum_TaskType::CheckHitMonster, 1);
    EXPECT_EQ(Order(*panel), (std::vector<int>{4, 3, 2, 1, 5})) << "a claimable task sorts above every open one";
    EXPECT_EQ(ShownRows().front(), "taskItem_4");
    EXPECT_EQ(TextAt(Row(4) + "/Get/Label"), "Get");
    EXPECT_TRUE(Shown(Row(4) + "/Get/RedDot"));
    EXPECT_EQ(RowSprite(4), "ui/Task_bg_2");
    EXPECT_TRUE(Shown("TaskPanel/Header/TaskDot"));
    EXPECT_EQ(TextAt("TaskPanel/Header/TaskDot/Count"), "1");

    // "Get" pays each reward once, sounds, and moves the row below the open tasks.
    ASSERT_TRUE(Input().Tap(Row(4) + "/Get"));
    StepFrames(3);
    EXPECT_EQ(Data().currencyData.diamond, 7);
    EXPECT_EQ(m_Messages.size(), 2u) << "a float message per reward";
    EXPECT_TRUE(WasPlayed("bonusget"));
    EXPECT_TRUE(Data().taskDatas.GetTask(4)->rewarded);
    EXPECT_EQ(Order(*panel), (std::vector<int>{3, 2, 1, 5, 4}));
    EXPECT_EQ(ShownRows().back(), "taskItem_4");
    EXPECT_FALSE(Shown(Row(4) + "/Get"));
    EXPECT_TRUE(Shown(Row(4) + "/Claimed"));
    EXPECT_EQ(RowSprite(4), "ui/Task_bg_0");
    EXPECT_FALSE(Shown("TaskPanel/Header/TaskDot"));
    EXPECT_EQ(TextAt("TaskPanel/Header/TaskDot/Count"), "0");

    // A claimed row's button is gone; calling it anyway pays nothing more.
    auto* claimed = Engine::GameObject::Find(Row(4))->GetComponent<ViewTaskItem>();
    claimed->OnClickGet();
    EXPECT_EQ(Data().currencyData.diamond, 7);
}

TEST_F(TaskPanelTest, WithNoTasksTheListIsEmptyAndTheCounterReadsZero) {
    Data().taskDatas.ResetTask(5000);  // no row is open at that level
    TaskPanel* panel = OpenTasks();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(TextAt("TaskPanel/Header/TaskDot/Count"), "0");
    EXPECT_FALSE(Shown("TaskPanel/Header/TaskDot"));
}

TEST_F(TaskPanelTest, ALongDescriptionIsCutAndHoldingItsRowShowsItWhole) {
    ASSERT_NE(OpenTasks(), nullptr);
    auto* longRow = Engine::GameObject::Find(Row(2))->GetComponent<ViewTaskItem>();
    auto* shortRow = Engine::GameObject::Find(Row(1))->GetComponent<ViewTaskItem>();
    const std::string full = "Clear 40 blocks of any colour on any board of any chapter today.";
    EXPECT_EQ(longRow->fullDesc(), full);
    EXPECT_TRUE(longRow->canShowTip());
    EXPECT_EQ(TextAt(Row(2) + "/Desc"), "Clear 40 blocks of ...") << "22 characters of room, three for the mark";
    EXPECT_FALSE(shortRow->canShowTip());
    EXPECT_EQ(TextAt(Row(1) + "/Desc"), "Win 3 levels.");

    Engine::Vector2 at;
    ASSERT_TRUE(Engine::HeadlessInput::TryGetScreenCentre(Row(2) + "/Bar", at));
    Input().Press(at);
    StepFrames(30, 0.02f);
    EXPECT_TRUE(Shown("TaskPanel/Tip"));
    EXPECT_EQ(TextAt("TaskPanel/Tip/Text"), full);
    Input().Release(at);
    StepFrames(2);
    EXPECT_FALSE(Shown("TaskPanel/Tip"));

    // A description that fits keeps no tip: holding its row shows nothing.
    ASSERT_TRUE(Engine::HeadlessInput::TryGetScreenCentre(Row(1) + "/Bar", at));
    Input().Press(at);
    StepFrames(30, 0.02f);
    EXPECT_FALSE(Shown("TaskPanel/Tip"));
    Input().Release(at);
}

TEST_F(TaskPanelTest, GoRunsTheTasksShortcutAndABadPanelOrLayerOpensNothing) {
    ASSERT_NE(OpenTasks(), nullptr);
    // One part: back to the chapter screen, then the panel on the Auto layer.
    m_Events.clear();
    ASSERT_TRUE(Input().Tap(Row(2) + "/Get"));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::ChooseDungeonPanel); }, 60));
    EXPECT_EQ(CountOf("OnRefreshMenuButton Chapter"), 1);
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::ChooseDungeonPanel);
    Settle();

    // A menu screen.
    m_Events.clear();
    ASSERT_TRUE(Input().Tap(Row(1) + "/Get"));
    StepFrames(3);
    EXPECT_EQ(CountOf("OnRefreshMenuButton Friends"), 1);

    // A name that is no panel and a layer that does not exist: one log line, nothing opens,
    // the click ends normally and the task panel stays.
    struct Case {
        int task;
        LogKind kind;
        const char* line;
    };
    const Case cases[] = {
        {3, LogKind::kError, "TaskGoHandler_OpenChapterSubUI: \"NoSuchPanel\" names no panel"},
        {4, LogKind::kWarning, "TaskGoHandler_OpenChapterSubUI: no panel layer \"sideways\"; nothing is opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Log().Clear();
        m_Events.clear();
        ASSERT_TRUE(Input().Tap(Row(c.task) + "/Get"));
        StepFrames(5);
        EXPECT_TRUE(Log().Contains(c.kind, c.line));
        EXPECT_EQ(Log().Count(LogKind::kException), 0);
        EXPECT_EQ(CountOf("OnRefreshMenuButton Chapter"), 1);
        EXPECT_FALSE(IsPanelOpen(UIID::StarRewardsPanel));
        EXPECT_TRUE(IsPanelOpen(UIID::TaskPanel));
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
