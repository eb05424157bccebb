/*
 * Posts a timer on game or real time when the step starts, and its callback ends the step.
 */
#include "guide/core/DelayCommand.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"

namespace Halvern {

void DelayCommand::SetParam(const GuideArgs& args) {
    if (GuideArg::Count(args) == 0) return;
    const std::string_view text = GuideArg::TextOr(args, 0);
    float seconds = 0.f;
    // "1.5" waits 1.5 seconds, while "abc" is logged and waits 0.
    if (!Engine::TryParseFloat(text, seconds)) {
        Log::w("{0}: '{1}' is no number of seconds; the step waits one tick", ToString(), text);
        seconds = 0.f;
    }
    m_Delay = seconds;
}

void DelayCommand::OnStart() {
    if (m_IsRealTime) {
        m_Timer.PostReally(m_Delay, [this] { FinishStep(); });
    } else {
        m_Timer.Post(m_Delay, [this] { FinishStep(); });
    }
}

void DelayCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    // Keeps a pending callback from ending the step after this command was finished early.
    m_Timer.Cancel();
}

}  // namespace Halvern
