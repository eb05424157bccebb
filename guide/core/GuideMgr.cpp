/*
 * Decides which guides run and records their progress. Unfinished guides are either tracked, when
 * their required guide is done, or wait as table rows until it is. Finishing a guide stores that
 * fact and starts the rows that waited for it; a guide whose StartTrack returns false is stored as
 * finished too, so its dependents are released as well. Starting a guide can re-enter these
 * methods and change both lists, hence the index loops. Removed guides are parked until Update,
 * since their own code may still be on the call stack.
 */
#include "guide/core/GuideMgr.h"

#include "engine/base/Format.h"
#include "framework/core/Log.h"
#include "framework/data/DataRecord.h"
#include "guide/core/Guide.h"
#include "guide/core/ButtonCommand.h"
#include "guide/core/ButtonHackCommand.h"
#include "guide/core/ComponentFuncCall.h"
#include "guide/core/DelayCommand.h"
#include "guide/core/EmptyTrigger.h"
#include "guide/core/EventPauseCommand.h"
#include "guide/core/EventTrigger.h"
#include "guide/core/GuideHandCommand.h"
#include "guide/core/GuideStep.h"
#include "guide/core/HighlightUICommand.h"
#include "guide/core/OpenPanelCommand.h"
#include "guide/core/PlayAudioCommand.h"
#include "guide/core/TopPanelTrigger.h"
#include "guide/core/UINodeFinder.h"
#include "guide/core/UINodeVisibleTrigger.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"

#include <algorithm>

namespace Halvern {

GuideMgr::GuideMgr() = default;

GuideMgr::~GuideMgr() = default;

void GuideMgr::RegisterFrameworkClasses() {
    // The registries are process-wide: the framework's classes join them once.
    static const bool s_IsRegistered = [] {
        // Runs inside a static's initializer, so further managers skip it and the creator maps do
        // not warn about duplicate names.
        InitGuideCommandFactory();
        InitGuideTriggerFactory();
        InitRuntimeParamFactory();
        return true;
    }();
    (void)s_IsRegistered;
}

void GuideMgr::OnSingletonInit() { RegisterFrameworkClasses(); }

void GuideMgr::InitGuideCommandFactory() {
    RegisterGuideCommand<ButtonHackCommand>();
    RegisterGuideCommand<DelayCommand>();
    RegisterGuideCommand<HighlightUICommand>();
    RegisterGuideCommand<GuideHandCommand>();
    RegisterGuideCommand<PlayAudioCommand>();
    RegisterGuideCommand<EventPauseCommand>();
    RegisterGuideCommand<ComponentFuncCall>();
    RegisterGuideCommand<OpenPanelCommand>();
    RegisterGuideCommand<ButtonCommand>();
}

void GuideMgr::InitGuideTriggerFactory() {
    RegisterGuideTrigger<TopPanelTrigger>();
    RegisterGuideTrigger<UINodeVisibleTrigger>();
    RegisterGuideTrigger<EventTrigger>();
    RegisterGuideTrigger<EmptyTrigger>();
}

// ComponentFuncCall is registered here and as a command, so a table can use it in a list cell or
// as a common parameter.
void GuideMgr::InitRuntimeParamFactory() {
    RegisterRuntimeParam<UINodeFinder>();
    RegisterRuntimeParam<ComponentFuncCall>();
}

// --- tracking

void GuideMgr::StartGuideTrack() {
    // Expects both lists to be empty: a second call would append the unfinished rows again.
    for (const TDGuide& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row.Id())) continue;
        if (row.RequireGuideId() <= 0 || IsGuideFinish(row.RequireGuideId())) {
            AddTrackingGuide(std::make_unique<Guide>(row.Id()));
        } else {
            // Keeps the row's address, so the table's rows must stay in place while guides wait.
            m_UnTrackingGuide.push_back(&row);
        }
    }
    // From the last to the first, so that of two guides ready at once the later row starts
    // first. A guide may start, finish and release others inside its StartTrack: the index
    // is brought back within the list before every entry.
    bool isDropped = false;
    for (int i = static_cast<int>(m_TrackingGuideList.size()) - 1; i >= 0; --i) {
        i = std::min(i, static_cast<int>(m_TrackingGuideList.size()) - 1);
        if (i < 0) break;
        Guide* guide = m_TrackingGuideList[static_cast<std::size_t>(i)].get();
        if (guide->StartTrack()) continue;
        // The guide counts as finished from now on and is skipped at the next start. Retiring it
        // does not destroy it, but the id is read first all the same.
        SaveFinishGuideID(guide->guideID());
        RemoveTracking(guide);
        isDropped = true;
    }
    // Dropped guides did not pass through FinishGuide, so nobody has looked for the rows waiting
    // on them yet.
    if (isDropped) ReCheckUnTrackGuide();
}

void GuideMgr::AddTrackingGuide(std::unique_ptr<Guide> guide) {
    if (guide) m_TrackingGuideList.push_back(std::move(guide));
}

bool GuideMgr::TrackNewGuide(std::unique_ptr<Guide> guide) {
    // Taken before the move empties the pointer. The guide must not be null, as it is used right
    // below.
    Guide* added = guide.get();
    AddTrackingGuide(std::move(guide));
    if (added->StartTrack()) return true;
    SaveFinishGuideID(added->guideID());
    RemoveTracking(added);
    return false;
}

void GuideMgr::FinishGuide(Guide& guide) {
    // The id is copied up front because everything after the removal works with the id alone.
    const int guideID = guide.guideID();
    // Comes before any dependent starts, so the finished guide is no longer found among the
    // tracked ones.
    RemoveTracking(&guide);
    SaveFinishGuideID(guideID);
    bool isDropped = false;
    for (int i = static_cast<int>(m_UnTrackingGuide.size()) - 1; i >= 0; --i) {
        // Starting a guide may shrink this list from within. With four rows and i at 3, if three
        // rows go, the next i of 2 is pulled back to 0; with none left it becomes -1 and the loop
        // ends.
        i = std::min(i, static_cast<int>(m_UnTrackingGuide.size()) - 1);
        if (i < 0) break;
        const TDGuide* row = m_UnTrackingGuide[static_cast<std::size_t>(i)];
        if (row->RequireGuideId() != guideID) continue;
        // Taken off the waiting list before it starts, so a nested call cannot start the same row
        // twice.
        RemoveUnTracking(row);
        if (!TrackNewGuide(std::make_unique<Guide>(row->Id()))) isDropped = true;
    }
    if (isDropped) ReCheckUnTrackGuide();
}

// Repeats whole passes until one drops nothing, because a drop can release a row already passed.
// Say guide 2 needs 1, guide 3 needs 2, and 1 is finished: the backward pass finds 3 not ready,
// then drops 2; the second pass starts 3.
void GuideMgr::ReCheckUnTrackGuide() {
    bool isDropped = true;
    while (isDropped && !m_UnTrackingGuide.empty()) {
        isDropped = false;
        for (int i = static_cast<int>(m_UnTrackingGuide.size()) - 1; i >= 0; --i) {
            i = std::min(i, static_cast<int>(m_UnTrackingGuide.size()) - 1);
            if (i < 0) break;
            const TDGuide* row = m_UnTrackingGuide[static_cast<std::size_t>(i)];
            if (row->RequireGuideId() <= 0 || !IsGuideFinish(row->RequireGuideId())) continue;
            RemoveUnTracking(row);
            if (!TrackNewGuide(std::make_unique<Guide>(row->Id()))) isDropped = true;
        }
    }
}

void GuideMgr::RemoveTracking(const Guide* guide) {
    const auto it = std::find_if(m_TrackingGuideList.begin(), m_TrackingGuideList.end(),
                                 [guide](const std::unique_ptr<Guide>& g) { return g.get() == guide; });
    if (it == m_TrackingGuideList.end()) return;
    // Ownership moves to the retired list instead of ending here, so raw pointers held by callers
    // stay usable until the next Update.
    m_RetiredGuides.push_back(std::move(*it));
    m_TrackingGuideList.erase(it);
}

void GuideMgr::RemoveUnTracking(const TDGuide* row) { std::erase(m_UnTrackingGuide, row); }

Guide* GuideMgr::FindTrackingGuide(int guideID) const {
    for (const std::unique_ptr<Guide>& guide : m_TrackingGuideList) {
        if (guide->guideID() == guideID) return guide.get();
    }
    return nullptr;
}

std::vector<int> GuideMgr::unTrackingGuideIDs() const {
    std::vector<int> ids;
    for (const TDGuide* row : m_UnTrackingGuide) ids.push_back(row->Id());
    return ids;
}

// Destroys the retired guides, so it must not be called from inside a guide's own method.
void GuideMgr::Update() { m_RetiredGuides.clear(); }

void GuideMgr::OnDestroy() {
    // Guides still being tracked are disposed before they are destroyed; their progress is not
    // marked as finished.
    for (const std::unique_ptr<Guide>& guide : m_TrackingGuideList) guide->Dispose();
    m_TrackingGuideList.clear();
    m_RetiredGuides.clear();
    m_UnTrackingGuide.clear();
}

// --- progress

std::string GuideMgr::GetGuideKey(int guideID) { return Engine::Format("guide_{0}", guideID); }

std::string GuideMgr::GetLastKeyStepKey(int guideID) { return Engine::Format("guidekey_{0}", guideID); }

bool GuideMgr::IsGuideFinish(int guideID) { return DataRecord::S().GetBool(GetGuideKey(guideID), false); }

int GuideMgr::GetGuideLastStep(int guideID) {
    const int stored = DataRecord::S().GetInt(GetLastKeyStepKey(guideID), 0);
    if (stored > 0) return stored;
    const TDGuideStep* first = TDGuideStepTable::GetGuideFirstStep(guideID);
    // With nothing stored, gives the id just before the first step: a guide starting at step 101
    // yields 100. A guide without steps yields -1.
    return first ? first->Id() - 1 : -1;
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S().SetBool(GetGuideKey(guideID), true);
    // Saved at once, so the finished mark does not depend on a later save.
    DataRecord::S().Save();
}

// Stores the last key frame reached, not the last step. With steps 101, 102 (key), 103 and 104
// (key), finishing 101 stores nothing, 102 stores 102, 103 leaves it at 102, and 104 stores 104.
void GuideMgr::FinishStep(const GuideStep& step) {
    const TDGuideStep* row = TDGuideStepTable::GetData(step.stepID());
    if (!row) return;
    const int guideID = row->GuideID();
    const std::string key = GetLastKeyStepKey(guideID);
    const int stored = DataRecord::S().GetInt(key, 0);
    // Progress never moves backwards: a step at or below the stored one changes nothing.
    if (stored >= step.stepID()) return;
    int keep = 0;
    if (row->KeyFrame()) {
        keep = row->Id();
    } else {
        const std::vector<const TDGuideStep*> rows = TDGuideStepTable::GetDataAsGuideID(guideID);
        // Walks from the end to find the nearest key frame at or before this step, which relies on
        // the rows being in ascending id order.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (!(*it)->KeyFrame()) continue;
            // That key frame is already covered by the stored value, so there is nothing new to
            // write.
            if (stored >= (*it)->Id()) return;
            if (step.stepID() >= (*it)->Id()) {
                keep = (*it)->Id();
                break;
            }
        }
    }
    // No key frame has been reached yet; the stored progress stays untouched.
    if (keep <= 0) return;
    DataRecord::S().SetInt(key, keep);
    DataRecord::S().Save();
}

}  // namespace Halvern
