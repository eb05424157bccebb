#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// The pointing commands' hand. Opened with (isBoardPosition, position, localOffset
// [, follow node [, follow offset]]): the hand goes to a board position seen through the
// scene camera, or to a UI world position, then moves by the local offset. With a follow
// node it sits on that node plus the follow offset after every frame, so the local offset
// shows only until then. Closing forgets the node. Main thread only.
class SimpleGuideHandPanel : public Halvern::AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Transform* hand() const { return m_TrsGuide.Get(); }
    [[nodiscard]] Engine::Transform* follow() const { return m_TrsFollow.Get(); }
    [[nodiscard]] Engine::Vector3 worldOffset() const { return m_WorldOffset; }

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> m_TrsGuide;
    Engine::Ref<Engine::Transform> m_TrsFollow;
    Engine::Vector3 m_WorldOffset{};
};

}  // namespace Fenmark::Game
