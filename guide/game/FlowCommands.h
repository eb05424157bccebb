#pragma once

#include "engine/scene/Ref.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/DelayCommand.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Halvern {
class IUINodeFinder;
}

namespace Fenmark::Game {

// Ends its step after item 0 seconds of real time, so it runs on while the game is paused;
// a step ended earlier cancels it. No number waits 0 seconds (logged).
class WaitCommand : public Halvern::DelayCommand {
public:
    WaitCommand() : DelayCommand(true) {}
    void SetParam(const Halvern::GuideArgs& args) override;
};

// Shows (item 0 true, or no item) or hides the battle's pause button. The button stays so
// after the step; the command never ends its step itself.
class RefreshPauseCommand : public Halvern::AbstractGuideCommand {
public:
    void SetParam(const Halvern::GuideArgs& args) override;
    [[nodiscard]] bool status() const { return m_Status; }

protected:
    void OnStart() override;

private:
    bool m_Status = true;
};

// Records the first level as passed with three stars: the current level goes from 1 to 2
// and level 1 gets its missing stars. Run again, or past level 1, it grants nothing more.
// It never ends its step itself.
class FinishGuideStageCommand : public Halvern::AbstractGuideCommand {
protected:
    void OnStart() override;
};

// Ends its step on the first frame the node of item 0 (a finder) is active itself; a node
// not found at the start leaves the step to its other commands.
class FinishStepCommand : public Halvern::AbstractGuideCommand {
public:
    ~FinishStepCommand() override;
    void SetParam(const Halvern::GuideArgs& args) override;
    void Update();

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void RemoveHook();

    std::shared_ptr<Halvern::IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Transform> m_TargetNode;
    bool m_Finish = false;
    bool m_IsHooked = false;
};

}  // namespace Fenmark::Game
