/*
 * Drives an ExecuteNodeContainer by hand, with scripted steps, to check the order of its
 * callbacks, the overall progress it reports and that it survives being destroyed from its own end
 * event. Steps and container listeners write into one shared journal, so a single comparison fixes
 * their order relative to each other. A test appends its steps, attaches its listeners, calls
 * Start once and then calls Update once per simulated frame.
 */
#include "framework/core/ExecuteNodeContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Halvern::ExecuteNode;
using Halvern::ExecuteNodeContainer;

namespace {

using Journal = std::vector<std::string>;

// A step that reports a scripted progress per frame and finishes after a number of frames.
class ScriptedNode : public ExecuteNode {
public:
    ScriptedNode(std::string name, Journal& journal, std::vector<float> progressPerFrame)
        : m_Name(std::move(name)), m_Journal(journal), m_Progress(std::move(progressPerFrame)) {}

    void OnBegin() override { m_Journal.push_back(m_Name + ".Begin"); }
    void OnExecute() override {
        m_Journal.push_back(m_Name + ".Execute");
        // There is no bounds check, so the script needs at least one value and the container must
        // not execute a node again once it has finished. With {0.5, 1, 1} the third call reads
        // index 2, and the increment to 3 then marks the node finished.
        SetProgress(m_Progress[m_Frame]);
        if (++m_Frame == m_Progress.size()) SetIsFinish(true);
    }
    void OnEnd() override { m_Journal.push_back(m_Name + ".End"); }

private:
    std::string m_Name;
    Journal& m_Journal;
    std::vector<float> m_Progress;
    std::size_t m_Frame = 0;
};

class ExecuteNodeContainerTest : public ::testing::Test {
protected:
    void AddNode(const std::string& name, std::vector<float> progress, const char* tips = nullptr) {
        auto node = std::make_unique<ScriptedNode>(name, m_Journal, std::move(progress));
        if (tips) node->SetTips(tips);
        m_Container.Append(std::move(node));
    }
    void Listen() {
        m_Container.On_ExecuteScheduleEvent = [this](float p) { m_Schedule.push_back(p); };
        m_Container.On_ExecuteTipsEvent = [this](std::string tip) { m_Journal.push_back("tip " + tip); };
        m_Container.On_ExecuteContainerBeginEvent = [this] { m_Journal.push_back("begin"); };
        m_Container.On_ExecuteContainerEndEvent = [this] { m_Journal.push_back("end"); };
    }

    ExecuteNodeContainer m_Container;
    // Declared after the container, so it is destroyed before it. The nodes keep a reference to
    // this journal and must not write to it from a destructor.
    Journal m_Journal;
    std::vector<float> m_Schedule;
};

TEST_F(ExecuteNodeContainerTest, StepsRunOneAfterAnotherAndTheNextBeginsInTheFinishingFrame) {
    AddNode("Env", {1.f}, "Loading environment");
    AddNode("Table", {1.f});
    Listen();
    m_Container.Start();
    // Start begins the first step before it raises the container's begin event, and it executes
    // nothing yet.
    EXPECT_EQ(m_Journal, Journal({"Env.Begin", "begin", "tip Loading environment"}));
    m_Journal.clear();
    m_Container.Update();
    // Table begins in the frame that finishes Env but first executes in the next Update. It was
    // given no tips, so the listener receives "Default".
    EXPECT_EQ(m_Journal, Journal({"Env.Execute", "Env.End", "Table.Begin", "tip Default"}));
    m_Journal.clear();
    m_Container.Update();
    EXPECT_EQ(m_Journal, Journal({"Table.Execute", "Table.End", "end"}));
    EXPECT_EQ(m_Container.currentNode(), nullptr);
    EXPECT_EQ(m_Container.totalSchedule(), 1.f);
    EXPECT_TRUE(m_Container.On_ExecuteContainerEndEvent.IsEmpty());  // called once, then cleared
    m_Journal.clear();
    m_Container.Update();
    EXPECT_TRUE(m_Journal.empty());
}

TEST_F(ExecuteNodeContainerTest, OverallProgressFollowsTheStepShares) {
    // Four steps; the third reports 0.5 then 1 before finishing.
    AddNode("A", {1.f});
    AddNode("B", {0.25f, 1.f});
    AddNode("C", {0.5f, 1.f, 1.f});
    AddNode("D", {0.f});
    Listen();
    m_Container.Start();
    for (int frame = 0; frame < 7; ++frame) m_Container.Update();
    // Each of the four steps owns a quarter, and a reported value is (finished steps + progress of
    // the current one) / 4. B at 0.25 gives (1 + 0.25) / 4 = 0.3125, and C at 0.5 gives (2 + 0.5)
    // / 4 = 0.625. The seven values match the 1 + 2 + 3 + 1 scripted frames.
    const std::vector<float> expected{0.25f, 0.3125f, 0.5f, 0.625f, 0.75f, 0.75f, 0.75f};
    EXPECT_EQ(m_Schedule, expected);
    for (std::size_t i = 1; i < m_Schedule.size(); ++i) EXPECT_GE(m_Schedule[i], m_Schedule[i - 1]);
    // D finished while reporting 0, so the last value sent to the listener was 0.75. The total
    // still reads 1 once the container has ended.
    EXPECT_EQ(m_Container.totalSchedule(), 1.f);
}

TEST_F(ExecuteNodeContainerTest, TheEndListenerMayDropTheContainer) {
    auto container = std::make_unique<ExecuteNodeContainer>();
    container->Append(std::make_unique<ScriptedNode>("Only", m_Journal, std::vector<float>{1.f}));
    container->On_ExecuteContainerEndEvent = [&container] { container.reset(); };
    container->Start();
    // The listener resets the unique_ptr while Update is still running, so the call goes through a
    // plain pointer. Update must not use its members after that event returns, because the
    // container is already destroyed.
    ExecuteNodeContainer* raw = container.get();
    raw->Update();
    EXPECT_EQ(container, nullptr);
}

}  // namespace
