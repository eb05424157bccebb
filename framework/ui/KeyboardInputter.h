#pragma once

#include <memory>
#include <vector>

#include "framework/ui/IInputter.h"

namespace Halvern {

// Keyboard monitors for developer keys: each frame every monitor (the last registered
// first) runs its begin callback when its key goes down, its press callback while it stays
// down and its end callback when it comes up. Owned by whoever polls it; main thread only.
class KeyboardInputter : public IInputter {
public:
    class KeyCodeMonitor {
    public:
        KeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press);
        void Poll();

    private:
        Run<> m_BeginDelegate;
        Run<> m_EndDelegate;
        Run<> m_PrecessingDelegate;
        bool m_IsPrecessing = false;  // the key was held at the last poll
        Engine::KeyCode m_KeyCode;
    };

    [[nodiscard]] bool isEnabled() const override { return m_IsEnable; }
    // Off stops polling and keeps the monitors.
    void SetEnabled(bool enabled) override { m_IsEnable = enabled; }
    // A key may have several monitors.
    void RegisterKeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press) override;
    void AddKeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press);
    // Drops every monitor.
    void Release() override { m_MonitorList.clear(); }
    void AfterFrameUpdate() override;
    [[nodiscard]] int monitorCount() const { return static_cast<int>(m_MonitorList.size()); }

private:
    std::vector<std::unique_ptr<KeyCodeMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Halvern
