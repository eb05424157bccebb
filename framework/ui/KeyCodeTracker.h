#pragma once

#include <memory>

#include "framework/core/Run.h"

namespace Halvern {

class KeyCodeEventInfo;

// Routes the back key: each press goes to the panels first (EngineEventID::BackKeyDown on
// the global bus); a press no panel processed calls the default handler, and a second one
// within 2 seconds of real time quits the application. A first press older than that is
// dropped and the press starts a new double press. Owned by the application's input
// module, which calls AfterFrameUpdate each frame. Main thread only.
class KeyCodeTracker {
public:
    static constexpr float kDoublePressSeconds = 2.f;

    // The first unprocessed press of a double press.
    class PressKeyRecord {
    public:
        explicit PressKeyRecord(float pressTime) : m_PressTime(pressTime) {}
        // Real time since start-up when the press came.
        [[nodiscard]] float pressTime() const { return m_PressTime; }
        // At most 2 seconds of real time have passed since the press.
        [[nodiscard]] bool canActionTime() const;

    private:
        float m_PressTime;
    };

    KeyCodeTracker();
    ~KeyCodeTracker();
    KeyCodeTracker(const KeyCodeTracker&) = delete;
    KeyCodeTracker& operator=(const KeyCodeTracker&) = delete;

    // When the back key went down in this frame: ProcessKeyDown.
    void AfterFrameUpdate();
    void ProcessKeyDown();
    void SetDefaultProcessListener(Run<> listener) { m_DefaultProcessListener = std::move(listener); }
    [[nodiscard]] bool isWaitingSecondPress() const { return m_CurPressKeyRecord != nullptr; }

private:
    std::unique_ptr<PressKeyRecord> m_CurPressKeyRecord;  // the first press waiting for a second
    std::shared_ptr<KeyCodeEventInfo> m_BackKeyDownInfo;  // reused for every press
    Run<> m_DefaultProcessListener;
};

}  // namespace Halvern
