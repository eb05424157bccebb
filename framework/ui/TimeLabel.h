#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/Run.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

// A seconds label that ticks once a second of game time, up or down. Main thread only.
class TimeLabel : public Engine::Behaviour {
public:
    enum class TimeMode { Normal = 0, CoundDown = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(TimeMode, Normal, CoundDown)
    using TimeFormater = std::function<std::string(std::int64_t)>;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // A new value arms the reach again; shows the next tick at once.
    void SetTime(int time);
    [[nodiscard]] int time() const { return m_Time; }
    [[nodiscard]] TimeMode timeMode() const { return m_TimeMode; }
    void SetTimeMode(TimeMode mode) { m_TimeMode = mode; }
    [[nodiscard]] bool zeroPretect() const { return m_ZeroPretect; }
    void SetZeroPretect(bool isProtected) { m_ZeroPretect = isProtected; }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool isRunning) { m_IsRunning = isRunning; }
    [[nodiscard]] Engine::Text* textLabel() const { return m_TimeLabel.Get(); }
    void SetTextLabel(Engine::Text* label) { m_TimeLabel = label; }

    Run<> OnTimeReach;            // once when a countdown passes zero
    TimeFormater CustomFormater;  // null: the default minutes-and-seconds format

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
    void OnTimerTick(int tick);

    Engine::Ref<Engine::Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;  // false while the reach is armed
    bool m_IsRunning = true;
    int m_TimerId = 0;           // the repeated tick, 0 when none
};

}  // namespace Halvern
