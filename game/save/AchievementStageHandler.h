#pragma once

#include "framework/core/OnEvent.h"

namespace Fenmark::Game {

class AchievementStageData;

// The experience listener of one main achievement type: adds the experience of the
// EventID::OnAchievementStageTrigger reports of its type ([main type, amount]) and sends
// EventID::OnAchievementStageChecked after each. Owned by its stage record; main thread.
class AchievementStageHandler {
public:
    AchievementStageHandler() = default;
    AchievementStageHandler(const AchievementStageHandler&) = delete;
    AchievementStageHandler& operator=(const AchievementStageHandler&) = delete;
    virtual ~AchievementStageHandler() { UnRegisterEvent(); }

    // Listens to EventID::OnAchievementStageTrigger on the global bus (once) / stops.
    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void OnEventTrigger(int key, const Halvern::EventParam& args);

    void RegisterHandler(AchievementStageData* record);
    void UnRegisterHandler() { UnRegisterEvent(); }
    [[nodiscard]] bool IsListening() const { return m_Registered; }

private:
    friend class AchievementStageData;  // follows its record when the list moves it
    AchievementStageData* m_DataRecord = nullptr;
    bool m_Registered = false;
};

}  // namespace Fenmark::Game
