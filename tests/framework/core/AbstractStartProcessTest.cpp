/*
 * Runs start processes through a module manager frame by frame and checks the exact order of what
 * happens. The step nodes, the finish listener and the process's destroy hook write into one
 * shared journal, so a single list shows how their calls interleave. A test adds a process to the
 * manager made in SetUp, advances frames with Step, and empties the journal with Take after each
 * stretch. One process has four one-frame steps and removes itself at the end; the other has none
 * and stays.
 */
#include "framework/core/AbstractStartProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/AbstractModuleMgr.h"
#include "tests/support/EngineTest.h"

using Halvern::AbstractStartProcess;
using Halvern::ExecuteNode;

namespace {

using Journal = std::vector<std::string>;

// The journal is a function-local static, so it outlives a single test; SetUp has to clear it or
// entries would leak into the next test.
Journal& TheJournal() {
    static Journal s_Journal;
    return s_Journal;
}

// A step that is done in its first frame.
class OnceNode : public ExecuteNode {
public:
    explicit OnceNode(std::string name) : m_Name(std::move(name)) {}
    void OnBegin() override { TheJournal().push_back(m_Name + ".Begin"); }
    void OnExecute() override {
        TheJournal().push_back(m_Name + ".Execute");
        SetProgress(1.f);
        // Finishing on the first execute is what makes one step equal one frame in the
        // expectations below.
        SetIsFinish(true);
    }
    void OnEnd() override { TheJournal().push_back(m_Name + ".End"); }

private:
    std::string m_Name;
};

class GameStartProcess : public AbstractStartProcess {
protected:
    void InitExechuteContainer() override {
        // The order of names here is the order the journal expects; the count of four is what
        // makes each finished step worth 0.25 of the total schedule.
        for (const char* name : {"Env", "Table", "Module", "Login"}) Append(std::make_unique<OnceNode>(name));
    }
    void OnComDestroy() override { TheJournal().push_back("process removed"); }
};

class EmptyStartProcess : public AbstractStartProcess {};

class GameMgr : public Halvern::AbstractModuleMgr {};

class AbstractStartProcessTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TheJournal().clear();
        m_Mgr = Engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        Step();
    }
    // Hands over the entries and leaves an empty journal, so each expectation covers only what
    // happened since the previous Take.
    Journal Take() { return std::exchange(TheJournal(), {}); }

    GameMgr* m_Mgr = nullptr;
};

TEST_F(AbstractStartProcessTest, FourStepsTakeFourFramesThenTheProcessReportsAndLeaves) {
    auto* process = m_Mgr->AddSceneCom<GameStartProcess>();
    // The listener is attached after Env has already begun, which is early enough because the
    // process cannot finish before the fourth frame.
    process->SetFinishListener([] { TheJournal().push_back("finished"); });
    Engine::Ref<GameStartProcess> handle(process);
    EXPECT_EQ(Take(), Journal({"Env.Begin"}));  // the first step begins inside the start call

    Step();
    EXPECT_EQ(Take(), Journal({"Env.Execute", "Env.End", "Table.Begin"}));
    // One of four steps is complete and Table has begun but not executed, so the total is 1/4.
    EXPECT_FLOAT_EQ(process->totalSchedule(), 0.25f);
    Step();
    Step();
    // Two frames passed since the last Take, so two execute, end, begin groups appear; each step
    // begins in the frame in which its predecessor ends.
    EXPECT_EQ(Take(), Journal({"Table.Execute", "Table.End", "Module.Begin", "Module.Execute", "Module.End",
                               "Login.Begin"}));
    EXPECT_FLOAT_EQ(process->totalSchedule(), 0.75f);
    Step();
    // No step follows Login, so the listener runs in the same frame, and before the component is
    // destroyed.
    EXPECT_EQ(Take(), Journal({"Login.Execute", "Login.End", "finished", "process removed"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "#BaseStartProcess: OnAllExecuteNodeEnd"));
    EXPECT_EQ(m_Mgr->GetModule("GameStartProcess"), nullptr);
    EXPECT_EQ(handle, nullptr);  // destroyed at the end of that frame
    StepFrames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AbstractStartProcessTest, AProcessWithoutStepsStaysIdleOnItsActor) {
    auto* process = m_Mgr->AddSceneCom<EmptyStartProcess>();
    EXPECT_EQ(process->executeContainer(), nullptr);
    EXPECT_EQ(process->totalSchedule(), 0.f);
    // Appending null is ignored: it does not even create the container.
    process->Append(nullptr);
    EXPECT_EQ(process->executeContainer(), nullptr);
    StepFrames(3);
    // With nothing to execute the process never reaches its end, so it stays registered and logs
    // no completion.
    EXPECT_EQ(m_Mgr->GetModule<EmptyStartProcess>(), process);
    EXPECT_FALSE(Log().Contains("#BaseStartProcess"));
}

}  // namespace
