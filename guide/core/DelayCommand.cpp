#include "guide/core/DelayCommand.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"

namespace Halvern {

DelayCommand::~DelayCommand() { CancelTimer(); }

void DelayCommand::SetParam(const GuideArgs& args) {
    if (GuideArg::Count(args) == 0) return;
    const std::string_view text = GuideArg::TextOr(args, 0);
    float seconds = 0.f;
    if (!Engine::TryParseFloat(text, seconds)) {
        Log::w("DelayCommand: '{0}' is no number of seconds; the step waits one tick", text);
        seconds = 0.f;
    }
    m_Delay = seconds;
}

void DelayCommand::OnStart() {
    CancelTimer();
    Timer* timer = Timer::S();
    if (!timer) return;
    const LifeWatch watch = m_Life.Watch();
    m_Timer = timer->Post2Scale(Run<int>([this, watch](int) {
                                    if (!watch) return;
                                    m_Timer = -1;
                                    FinishStep();
                                }),
                                m_Delay);
}

void DelayCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    CancelTimer();
}

void DelayCommand::CancelTimer() {
    if (m_Timer > 0) {
        if (Timer* timer = Timer::Live()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

}  // namespace Halvern
