#pragma once

#include "guide/core/GuideTriggerHandler.h"

#include <memory>
#include <optional>
#include <vector>

namespace Halvern {

class AbstractGuideCommand;
class Guide;
class TDGuideStep;

// One step of a running guide: tracked while its guide runs, active while all its triggers
// are ready and its required step is done, when its commands run. Owned by its guide.
// Main thread only.
class GuideStep : public GuideTriggerHandler {
public:
    using CommandList = std::vector<std::unique_ptr<AbstractGuideCommand>>;

    explicit GuideStep(int stepID);
    ~GuideStep() override;

    [[nodiscard]] int stepID() const { return m_GuideStepID; }
    [[nodiscard]] Guide* guide() const { return m_Guide; }
    void SetGuide(Guide* guide) { m_Guide = guide; }
    [[nodiscard]] bool isActive() const { return m_IsActive; }
    // The step's row, or null (logged by the table).
    [[nodiscard]] const TDGuideStep* row() const;

    // Loads the commands once (false when none) and starts each.
    bool ActiveSelf();
    // Ends the step: triggers stopped; when active, its commands finished and the end reported.
    void Finish();
    // A command ended the step.
    void OnCommandFinish();
    // The commands of the step's row; nullopt when the row is missing or none could be made.
    [[nodiscard]] std::optional<CommandList> LoadCommands() const;
    // The loaded commands (empty before the first activation).
    [[nodiscard]] const CommandList& commands() const;

protected:
    void OnAllTriggerEvent(bool ready) override;
    [[nodiscard]] std::optional<TriggerList> GetTriggerArray() override;

private:
    // Finishes every command in order; the list is walked by index as a command may end the step.
    void FinishCommands(bool forceClean);

    int m_GuideStepID = 0;
    Guide* m_Guide = nullptr;                 // the owning guide
    std::optional<CommandList> m_Commands;    // loaded on the first activation and reused
    bool m_IsActive = false;
};

}  // namespace Halvern
