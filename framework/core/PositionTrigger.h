#pragma once

#include <functional>

#include "engine/base/Math.h"

namespace Halvern {

// Fires as a tracked position passes successive trigger points along one axis: each pass
// calls back, and the callback's answer moves the trigger point on.
class PositionTrigger {
public:
    enum class DirMode { X = 0, Y = 1, Z = 2 };
    using PositionGetter = std::function<Engine::Vector3()>;
    using PassCallback = std::function<float()>;  // the distance to the next trigger point

    // A pass loop ends after this many passes in one update, whatever the callback answers.
    static constexpr int kMaxPassesPerUpdate = 10000;

    void Init(Engine::Vector3 initTriggerPos, PositionGetter positionGetter, PassCallback callBack, DirMode dirMode);
    // Called by the owner each frame.
    void Update();
    void AddTriggerOffset(float value);
    [[nodiscard]] bool IsPassTrigger(Engine::Vector3 position) const;
    [[nodiscard]] Engine::Vector3 GetTriggerPosition() const { return m_TriggerPosition; }

private:
    [[nodiscard]] static float& Axis(Engine::Vector3& v, int index);

    Engine::Vector3 m_TriggerPosition;
    DirMode m_DirMode = DirMode::X;
    int INDEX = 0;
    PositionGetter m_PositionGetter;
    PassCallback m_CallBack;
};

}  // namespace Halvern
