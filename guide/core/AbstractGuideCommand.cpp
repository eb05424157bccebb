/*
 * Pairs OnStart with OnFinish through one running flag, so repeated starts or finishes reach a
 * subclass once; FinishStep hands the end to the owning step.
 */
#include "guide/core/AbstractGuideCommand.h"

#include "engine/base/TypeName.h"
#include "guide/core/GuideStep.h"

namespace Halvern {

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    // Set before the hook, so an OnStart that ends its step at once can still be finished.
    m_IsRunning = true;
    OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (m_GuideStep) m_GuideStep->OnCommandFinish();
}

std::string AbstractGuideCommand::ToString() const { return Engine::TypeName(typeid(*this)); }

}  // namespace Halvern
