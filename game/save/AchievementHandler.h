#pragma once

#include "framework/core/OnEvent.h"

namespace Fenmark::Game {

class AchievementData;

// The progress listener of one achievement line: counts the EventID::OnTaskTrigger reports
// of the line's kind (the rules of the daily tasks) and sends EventID::OnAchievementChecked
// after each report it matched. Owned by its record; main thread.
class AchievementHandler {
public:
    AchievementHandler() = default;
    AchievementHandler(const AchievementHandler&) = delete;
    AchievementHandler& operator=(const AchievementHandler&) = delete;
    // A handler never outlives its listener registration.
    virtual ~AchievementHandler() { UnRegisterEvent(); }

    // Listens to EventID::OnTaskTrigger on the global bus (once) / stops listening.
    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void OnEventTrigger(int key, const Halvern::EventParam& args);

    // Counts for that record from now on.
    void RegisterHandler(AchievementData* recorder);
    void UnRegisterHandler() { UnRegisterEvent(); }
    [[nodiscard]] bool IsListening() const { return m_Registered; }

private:
    friend class AchievementData;  // follows its record when a list moves it
    AchievementData* m_Recorder = nullptr;
    bool m_Registered = false;
};

}  // namespace Fenmark::Game
