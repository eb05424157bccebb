#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class TDDungeonConfig;
class ViewChooseDungeonItem;

// The dungeon panel's list: one item per dungeon of the table (its easy row), in table
// order, the first item the pattern of the others. Main thread.
class ChooseDungeonCtrller : public UIBaseCtrller {
public:
    static constexpr int kBottomPadding = 111;

    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void RefreshItems();
    void OnClickDungeonItem(int key, const Halvern::EventParam& args);

    [[nodiscard]] const std::vector<Engine::Ref<ViewChooseDungeonItem>>& items() const { return m_LstItems; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<ViewChooseDungeonItem> m_ItemBase;    // from the template: the first item
    Engine::Ref<Engine::Transform> m_TransChildRoot;  // parent of the items (a vertical layout)
    Engine::Ref<Engine::Transform> m_TransScrollView;  // not read
    Engine::Ref<Engine::Image> m_ImgBottomArrow;       // not read
    std::vector<Engine::Ref<ViewChooseDungeonItem>> m_LstItems;
    std::vector<const TDDungeonConfig*> m_LstConf;  // the easy rows
};

}  // namespace Fenmark::Game
