#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class TDAchievementMainConfig;

// Every rank of one main type (past its starting rank) with its rewards. Opened with
// [main type id]; a type without a row logs and closes. Main thread.
class AchievementAllStageRewardPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void BuildList();

    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::GameObject> m_GoItemPrefab;
    Engine::Ref<Engine::Transform> m_TransItemsRoot;

    int m_MainId = 0;
    const TDAchievementMainConfig* m_MainConf = nullptr;
};

}  // namespace Fenmark::Game
