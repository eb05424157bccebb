#include "framework/ui/KeyCodeTracker.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "framework/core/ERunner.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/KeyCodeEventInfo.h"

namespace Halvern {

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
    // Elapsed real time, so a turn of the minute or a press a minute later is told apart.
    const float elapsed = Engine::Time::GetRealtimeSinceStartup() - m_PressTime;
    return elapsed >= 0.f && elapsed <= kDoublePressSeconds;
}

KeyCodeTracker::KeyCodeTracker() : m_BackKeyDownInfo(std::make_shared<KeyCodeEventInfo>()) {}

KeyCodeTracker::~KeyCodeTracker() = default;

void KeyCodeTracker::AfterFrameUpdate() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::kEscape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    m_BackKeyDownInfo->Reset();
    EventSystem::S().Send(EngineEventID::BackKeyDown, EventParam{Engine::Value(m_BackKeyDownInfo)});
    // A panel took the press: a waiting first press keeps waiting.
    if (m_BackKeyDownInfo->IsProcess()) return;
    if (m_CurPressKeyRecord) {
        const bool isInTime = m_CurPressKeyRecord->canActionTime();
        m_CurPressKeyRecord.reset();
        if (isInTime) {
            Engine::Application::Quit();
            return;
        }
        // The first press is stale: this one starts a new double press.
    }
    m_CurPressKeyRecord = std::make_unique<PressKeyRecord>(Engine::Time::GetRealtimeSinceStartup());
    if (!m_DefaultProcessListener.IsEmpty()) ERunner::Run(m_DefaultProcessListener);
}

}  // namespace Halvern
