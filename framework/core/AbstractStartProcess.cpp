/*
 * Drives a step container that exists only once a step has been appended. Starting subscribes to
 * its end event, each frame updates it, and the end event takes the module down. With no steps
 * there is no container: start returns early, the finish listener is not called and the module
 * stays on its actor.
 */
#include "framework/core/AbstractStartProcess.h"

#include "framework/core/AbstractActor.h"
#include "framework/core/Log.h"

namespace Halvern {

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_unique<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

float AbstractStartProcess::totalSchedule() const {
    return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0.f;
}

void AbstractStartProcess::OnComAwake() { InitExechuteContainer(); }

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    // Subscribed before Start, so an end reported from within Start is not missed.
    m_ExecuteContainer->On_ExecuteContainerEndEvent += Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::Update() {
    if (m_ExecuteContainer) m_ExecuteContainer->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    if (m_ExecuteContainer) {
        m_ExecuteContainer->On_ExecuteContainerEndEvent -= Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    }
    if (m_OnProcessFinish) m_OnProcessFinish();
    // Moved after the listener, which can still read the container; from here Update does nothing.
    m_FinishedContainer = std::move(m_ExecuteContainer);
    if (AbstractActor* host = actor()) host->RemoveCom(this);
}

}  // namespace Halvern
