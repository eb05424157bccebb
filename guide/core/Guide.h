#pragma once

#include "guide/core/GuideTriggerHandler.h"

#include <memory>
#include <optional>
#include <vector>

namespace Halvern {

class GuideStep;
class TDGuide;

// One tutorial guide: tracked until all its triggers are ready, then active with a step for
// every row after its resume point, all tracked at once; cleared and finished when its last
// step finishes. Owned by the guide manager. Main thread only.
class Guide : public GuideTriggerHandler {
public:
    explicit Guide(int guideID);
    ~Guide() override;

    [[nodiscard]] int guideID() const { return m_GuideId; }
    [[nodiscard]] bool isActive() const { return m_IsActive; }
    [[nodiscard]] int lastFinishStepID() const { return m_LastFinishStepID; }
    [[nodiscard]] bool hasSteps() const { return m_HasStepList; }
    // The live steps (empty before activation and after the guide was cleared).
    [[nodiscard]] const std::vector<std::unique_ptr<GuideStep>>& steps() const { return m_GuideSteps; }
    [[nodiscard]] GuideStep* FindStep(int stepID) const;
    [[nodiscard]] const TDGuide* row() const;

    bool ActiveSelf();
    void AddStep(std::unique_ptr<GuideStep> step);
    void TrackNextStep();
    void OnStepFinish(GuideStep* step);
    void ClearSelf();
    [[nodiscard]] bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }
    // Stops every trigger and command without reporting anything (the manager is going away).
    void Dispose();

protected:
    [[nodiscard]] bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    [[nodiscard]] std::optional<TriggerList> GetTriggerArray() override;

private:
    // Finishes the guide: cleared, recorded and the guides waiting for it released.
    void Complete();

    int m_GuideId = 0;
    std::vector<std::unique_ptr<GuideStep>> m_GuideSteps;
    bool m_HasStepList = false;      // the step list exists (from activation until cleared)
    // Steps of a cleared list, kept with the guide: a step's command may still be on the call
    // stack when its step ends the guide.
    std::vector<std::unique_ptr<GuideStep>> m_ClearedSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;      // highest finished step id; only grows
};

}  // namespace Halvern
