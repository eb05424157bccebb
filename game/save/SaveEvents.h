#pragma once

#include "framework/core/OnEvent.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

// The events the save records send on the global bus: progress reports for tasks and
// achievements, and the refreshes the top bar and panels listen to. Main thread.
class SaveEvents {
public:
    SaveEvents() = delete;

    static void Send(EventID id);
    static void Send(EventID id, const Halvern::EventParam& args);
    // EventID::OnTaskTrigger with (type, count).
    static void SendTaskTrigger(Enum_TaskType type, int count);
    // EventID::OnRefreshTopPanel.
    static void RefreshTopPanel();
};

}  // namespace Fenmark::Game
