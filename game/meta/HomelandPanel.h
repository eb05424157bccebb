#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class BuildingItem;
class BuildingSetItem;
class HomelandBuildCtrller;
class HomelandProduceCtrller;

// The homeland screen: the village with one building item per building, the settings bar
// over the tapped building and the two controllers that run builds and production while the
// screen is open (catching up from the saved moments when it opens). A bottom-bar page opened
// without arguments; made anew at each opening. Main thread.
class HomelandPanel : public Halvern::AbstractAnimPanel {
public:
    HomelandPanel() = default;

    // The item of a building key, or null.
    [[nodiscard]] BuildingItem* GetBuildingByType(std::string_view key) const;
    [[nodiscard]] int BuildingCount() const { return static_cast<int>(m_DicBuilding.size()); }
    void OnClickCloseSetting();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void BuildItems();
    // Closes and removes the items of an earlier opening.
    void ClearItems();
    void LiftEffect(int count);
    void StopTimer();

    Engine::Ref<Engine::GameObject> m_ObjItem;                     // the building item template
    std::vector<Engine::Ref<Engine::Transform>> m_LstBuildingPos;  // a place per building, in record order
    Engine::Ref<HomelandBuildCtrller> m_BuildCtrller;
    Engine::Ref<HomelandProduceCtrller> m_ProduceCtrller;
    Engine::Ref<BuildingSetItem> m_SettingCtrller;
    Engine::Ref<Engine::Button> m_BtnCloseSetting;
    std::vector<Engine::Ref<Engine::Transform>> m_LstTrsTrees;    // set in the template, not used
    Engine::Ref<Engine::GameObject> m_ObjEffect;
    std::map<std::string, Engine::Ref<BuildingItem>, std::less<>> m_DicBuilding;  // building key -> item
    int m_Timer = -1;  // the effect's one-shot timer, -1 when none
};

}  // namespace Fenmark::Game
