/*
 * Runs a guide from its triggers to its record as finished. Ready triggers lead to ActiveSelf,
 * which builds the steps after the resume point and tracks them; each finished step comes back
 * through OnStepFinish, which either tracks again or completes the guide. m_LastFinishStepID is
 * the shared mark: steps at or below it count as finished. Starting or finishing a step can call
 * back into the guide, so the flags are set before such calls.
 */
#include "guide/core/Guide.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/GuideStep.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"

namespace Halvern {

Guide::Guide(int guideID) : m_GuideId(guideID) {}

Guide::~Guide() = default;

const TDGuide* Guide::row() const { return TDGuideTable::GetData(m_GuideId); }

GuideStep* Guide::FindStep(int stepID) const {
    for (const std::unique_ptr<GuideStep>& step : m_GuideSteps) {
        if (step->stepID() == stepID) return step.get();
    }
    return nullptr;
}

// A guide without a table row is jumped. One without jump triggers is not, and otherwise every
// trigger must be ready at the moment of the call.
bool Guide::CheckNeedJump() {
    const TDGuide* data = row();
    if (!data) return true;
    std::optional<TriggerList> jump = GuideConfigParamProcess::LoadTriggers(data->JumpTrigger(), data->CommonParam());
    if (!jump || jump->empty()) return false;
    for (const std::unique_ptr<ITrigger>& trigger : *jump) {
        if (!trigger->isReady()) return false;
    }
    return true;
}

std::optional<GuideTriggerHandler::TriggerList> Guide::GetTriggerArray() {
    const TDGuide* data = row();
    if (!data) return std::nullopt;
    return GuideConfigParamProcess::LoadTriggers(data->Trigger(), data->CommonParam());
}

void Guide::OnAllTriggerEvent(bool ready) {
    // A running guide keeps running when a trigger of its own is lost.
    if (ready && !m_IsActive) ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (m_IsActive) return true;
    // Set before the steps are built, so a nested activation returns at once, and Complete below
    // finds an active guide to clear.
    m_IsActive = true;
    if (!m_HasStepList) {
        m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
        for (const TDGuideStep* data : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
            // With a resume point of 3 and rows 1 to 5, only steps 4 and 5 are made.
            if (data->Id() > m_LastFinishStepID) AddStep(std::make_unique<GuideStep>(data->Id()));
        }
        if (!m_HasStepList) {
            // Nothing left to run (every step at or below the resume point, or none at all):
            // the guide is done, and the guides that wait for it may go on.
            Log::i("Guide {0} has no step left to run; it is recorded as finished", m_GuideId);
            Complete();
            return false;
        }
    }
    Log::i("#Guide Start:{0}", m_GuideId);
    EventSystem::S().Send(EngineEventID::OnGuideIdChange, EventParam{m_GuideId});
    TrackNextStep();
    return true;
}

void Guide::AddStep(std::unique_ptr<GuideStep> step) {
    step->SetGuide(this);
    m_HasStepList = true;
    m_GuideSteps.push_back(std::move(step));
}

void Guide::TrackNextStep() {
    // Nested calls may finish the guide (the list is cleared) while the walk runs: the count
    // is read before every entry.
    for (std::size_t i = 0; m_HasStepList && i < m_GuideSteps.size(); ++i) {
        GuideStep* step = m_GuideSteps[i].get();
        if (step->stepID() > m_LastFinishStepID) {
            step->StartTrack();
        } else {
            // Reached when a later step finished first: if step 5 ends before step 4, the mark is
            // 5 and step 4 is finished here.
            step->Finish();
        }
    }
}

void Guide::OnStepFinish(GuideStep* step) {
    // The mark only rises, so a step at or below it is not reported to the manager again.
    if (step->stepID() > m_LastFinishStepID) {
        m_LastFinishStepID = step->stepID();
        GuideMgr::FinishStep(*step);
    }
    const TDGuideStep* last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    // The guide is done when the mark equals the table's last step, even if earlier steps were
    // still open, or when the table has no steps for it.
    const bool isDone = last == nullptr || last->Id() == m_LastFinishStepID;
    if (!isDone) {
        TrackNextStep();
        return;
    }
    if (!m_IsActive && !m_HasStepList) return;  // already finished by a nested call
    Complete();
}

void Guide::Complete() {
    // Cleared first, so the manager receives a guide that is already inactive and without live
    // steps.
    ClearSelf();
    if (GuideMgr* mgr = GuideMgr::S()) mgr->FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
}

void Guide::ClearSelf() {
    StopTrack();
    if (!m_IsActive) return;
    // Lowered before the steps are finished, so a nested ClearSelf returns at the check above.
    m_IsActive = false;
    for (std::size_t i = 0; i < m_GuideSteps.size(); ++i) m_GuideSteps[i]->Finish();
    // Moved rather than destroyed, which keeps a step alive while its own call is still returning.
    for (std::unique_ptr<GuideStep>& step : m_GuideSteps) m_ClearedSteps.push_back(std::move(step));
    m_GuideSteps.clear();
    m_HasStepList = false;
}

void Guide::Dispose() {
    StopTrack();
    for (const std::unique_ptr<GuideStep>& step : m_GuideSteps) {
        step->StopTrack();
        // Commands are finished directly with the forced flag, so the steps are not marked
        // finished and the guide's progress stays as it was.
        for (const std::unique_ptr<AbstractGuideCommand>& command : step->commands()) command->Finish(true);
    }
}

}  // namespace Halvern
