#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
}  // namespace Engine

namespace Fenmark::Game {

class ViewAchieveStageItem_HvRewards;

// The rank just reached and the rewards its claim paid. Opened with [rank id]; a rank the
// stage table lacks logs and closes. Main thread.
class AchievementGetRewardPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    [[nodiscard]] ViewAchieveStageItem_HvRewards* item() const { return m_Item.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<ViewAchieveStageItem_HvRewards> m_Item;
};

}  // namespace Fenmark::Game
