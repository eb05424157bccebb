#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class SceneLevelMapCtrller;

// One level on a chapter's map: its number, open up to the current level (the current one
// and the passed ones drawn apart), the stars earned; a tap opens the level entry panel.
// The guide can pick it (the others stop reacting) or switch map buttons off. Main thread.
class LevelButtonCtrller : public Engine::Behaviour {
public:
    static constexpr const char* kStarsName = "Stars";

    void LoadObjects();
    void Init(SceneLevelMapCtrller* ctrller, int levelId, int index);
    void DeInit();
    void OnClickLevelBtn();
    void OnPickGuideLevel(int key, const Halvern::EventParam& args);
    void OnRefreshBtnClickStatus(int key, const Halvern::EventParam& args);

    [[nodiscard]] int levelId() const { return m_LvlId; }
    [[nodiscard]] bool canClick() const { return m_CanClick; }
    [[nodiscard]] Engine::Button* button() const { return m_BtnClick.Get(); }
    [[nodiscard]] Engine::Transform* starRoot() const { return m_TrsStarRoot.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Image>>& stars() const { return m_ImgStars; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDisable() override;

private:
    int m_LvlId = -1;
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Button> m_BtnClick;
    Engine::Ref<Engine::Transform> m_TrsStarRoot;
    std::vector<Engine::Ref<Engine::Image>> m_ImgStars;
    bool m_CanClick = true;
    bool m_IsLoaded = false;
    bool m_IsListening = false;
    Halvern::OnEvent m_OnPick{this, &LevelButtonCtrller::OnPickGuideLevel};
    Halvern::OnEvent m_OnClickStatus{this, &LevelButtonCtrller::OnRefreshBtnClickStatus};
};

}  // namespace Fenmark::Game
