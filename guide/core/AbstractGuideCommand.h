#pragma once

#include "guide/core/GuideArgs.h"

#include <string>

namespace Halvern {

class GuideStep;

// What an active guide step does (wait for a click, force a press, open a panel...). Made by
// name from the step's Command cell, owned by the step; SetParam runs once at the load,
// Start on every activation of the step, Finish when the step ends (false) or loses its
// triggers (true). A command ends its step with FinishStep. Main thread only.
class AbstractGuideCommand {
public:
    virtual ~AbstractGuideCommand() = default;

    // --- what the table gives (nothing changes without an array)
    virtual void SetParam(const GuideArgs& args) { (void)args; }

    // --- calls of the engine
    // Nothing while running; otherwise marks running and runs OnStart.
    void Start();
    // Nothing while not running; otherwise marks not running and runs OnFinish.
    void Finish(bool forceClean);
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    [[nodiscard]] GuideStep* guideStep() const { return m_GuideStep; }
    void SetGuideStep(GuideStep* step) { m_GuideStep = step; }

    [[nodiscard]] virtual std::string ToString() const;

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool forceClean) { (void)forceClean; }
    // Ends the owning step (whether or not this command runs); the first command to ask wins.
    void FinishStep();

private:
    GuideStep* m_GuideStep = nullptr;  // the owning step, which outlives its commands
    bool m_IsRunning = false;
};

}  // namespace Halvern
