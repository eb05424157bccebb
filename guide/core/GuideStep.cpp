#include "guide/core/GuideStep.h"

#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/Guide.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/tables/TDGuideStepTable.h"

#include <string>

namespace Halvern {

namespace {

// A step's start and finish reach the analytics under "Guide"; without a hook (tests, tools)
// they reach nobody.
void SendGuideEvent(const std::string& label) {
    if (IAnalyticsHook* analytics = ServiceHooks::GetAnalytics()) analytics->CustomEvent("Guide", label);
}

}  // namespace

GuideStep::GuideStep(int stepID) : m_GuideStepID(stepID) {}

GuideStep::~GuideStep() = default;

const TDGuideStep* GuideStep::row() const { return TDGuideStepTable::GetData(m_GuideStepID); }

const GuideStep::CommandList& GuideStep::commands() const {
    static const CommandList s_None;
    return m_Commands ? *m_Commands : s_None;
}

std::optional<GuideStep::CommandList> GuideStep::LoadCommands() const {
    const TDGuideStep* data = row();
    if (!data) return std::nullopt;
    return GuideConfigParamProcess::LoadCommands(data->Command(), data->CommonParam());
}

std::optional<GuideTriggerHandler::TriggerList> GuideStep::GetTriggerArray() {
    const TDGuideStep* data = row();
    if (!data) return std::nullopt;
    return GuideConfigParamProcess::LoadTriggers(data->Trigger(), data->CommonParam());
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) {
        const TDGuideStep* data = row();
        if (data && data->RequireStepId() > 0 && m_Guide && m_Guide->lastFinishStepID() < data->RequireStepId()) return;
        ActiveSelf();
    } else if (!ready && m_IsActive) {
        // Lost a trigger: a clean-up finish; the step stays tracked and may start again.
        m_IsActive = false;
        FinishCommands(true);
    }
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    if (!m_Commands) {
        m_Commands = LoadCommands();
        if (!m_Commands) return false;
    }
    Log::i("#GuideStep Start:{0}", m_GuideStepID);
    SendGuideEvent("Start_" + std::to_string(m_GuideStepID));
    m_IsActive = true;
    // A command may end the step (and its guide) inside its Start: stop once the step is no
    // longer active, so the rest do not start on a finished step.
    for (std::size_t i = 0; m_IsActive && i < m_Commands->size(); ++i) {
        AbstractGuideCommand* command = (*m_Commands)[i].get();
        command->SetGuideStep(this);
        command->Start();
    }
    return true;
}

void GuideStep::Finish() {
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    FinishCommands(false);
    SendGuideEvent("Finish_" + std::to_string(m_GuideStepID));
    Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

void GuideStep::FinishCommands(bool forceClean) {
    if (!m_Commands) return;
    for (std::size_t i = 0; i < m_Commands->size(); ++i) (*m_Commands)[i]->Finish(forceClean);
}

void GuideStep::OnCommandFinish() {
    if (m_Guide) m_Guide->OnStepFinish(this);
}

}  // namespace Halvern
