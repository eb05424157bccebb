#pragma once

#include <memory>

#include "framework/core/AbstractSceneModule.h"
#include "framework/core/ExecuteNodeContainer.h"
#include "framework/core/Run.h"

namespace Halvern {

// The start-up module: fills its steps when it is woken (InitExechuteContainer), begins
// them when it is started, runs one frame of the current step each frame, and when the
// last step has ended calls its finish listener and takes itself off its actor.
class AbstractStartProcess : public AbstractSceneModule {
public:
    void SetFinishListener(Run<> listener) { m_OnProcessFinish = std::move(listener); }
    // Appends a step (the container is made by the first one); a missing node is ignored.
    void Append(std::unique_ptr<ExecuteNode> node);
    // 0 while there is no container.
    [[nodiscard]] float totalSchedule() const;
    [[nodiscard]] ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }

protected:
    // Subclasses append their steps here.
    virtual void InitExechuteContainer() {}
    // Called by the container after its last step.
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() final;
    void OnComStart() final;
    void Update() final;

private:
    std::unique_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    // The finished container, kept until the module's memory goes: it is still on the stack
    // when it reports its end.
    std::unique_ptr<ExecuteNodeContainer> m_FinishedContainer;
    Run<> m_OnProcessFinish;
};

}  // namespace Halvern
