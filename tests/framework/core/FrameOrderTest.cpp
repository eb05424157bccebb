/*
 * Checks the order in which framework managers and game components run within a frame, by letting
 * each stage push its own word into one journal. The loop hook and the probe write every frame,
 * while the timer and main-thread actions are posted once.
 */
#include "framework/core/FrameOrder.h"

#include "framework/core/AppLoopMgr.h"
#include "framework/core/MainThreadHandler.h"
#include "framework/core/Run.h"
#include "framework/core/ThreadMgr.h"
#include "framework/core/Timer.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FrameOrderProbe : public Engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back("game"); }
};

class FrameOrderTest : public Engine::Testing::EngineTest {};

// Within one frame, due timers fire before main-thread work, which runs before the per-frame
// hooks; game components come after all of the framework's managers.
TEST_F(FrameOrderTest, ManagersRunInTheMainLoopOrderWhateverTheirCreationOrder) {
    std::vector<std::string> journal;
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<FrameOrderProbe>();
    // Must be set before the first Step, because the probe's Update dereferences it without a
    // check.
    probe->journal = &journal;
    Halvern::AppLoopMgr::S()->onUpdate += Halvern::Run<>([&] { journal.push_back("loop"); });
    Halvern::ThreadMgr::S().Init();
    Step();  // the managers start

    Halvern::Timer::S()->Post2Really(Halvern::Run<int>([&](int) { journal.push_back("timer"); }), 0.f);
    Halvern::ThreadMgr::S().mainThread()->PostAction(Halvern::Run<>([&] { journal.push_back("main"); }));
    // Drops what the warm-up frame wrote, so the journal starts with the first measured frame.
    journal.clear();
    Step();
    Step();

    // The range needs at least four entries. Two frames of "loop" and "game" supply them even if a
    // posted action never ran, so that failure shows up in the comparison below.
    std::vector<std::string> firstFrame(journal.begin(), journal.begin() + 4);
    EXPECT_EQ(firstFrame, (std::vector<std::string>{"timer", "main", "loop", "game"}));
}

}  // namespace
