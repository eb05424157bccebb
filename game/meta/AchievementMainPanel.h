#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
}  // namespace Engine

namespace Fenmark::Game {

class ViewAchieveStageItem_NoRewards;

// The stage view: one entry per open main achievement type with its current rank; an entry
// opens that type's page. Without stage records in the save it logs and closes. Main thread.
class AchievementMainPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    void OnClickTask();
    [[nodiscard]] const std::vector<Engine::Ref<ViewAchieveStageItem_NoRewards>>& items() const { return m_ListItems; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnTestClose;
    Engine::Ref<Engine::Button> m_BtnTask;
    std::vector<Engine::Ref<ViewAchieveStageItem_NoRewards>> m_ListItems;  // placed in the template, kind Main
};

}  // namespace Fenmark::Game
