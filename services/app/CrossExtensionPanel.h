#pragma once

#include "engine/scene/Ref.h"
#include "framework/data/TDAppConfigTable.h"
#include "framework/ui/AbstractPanel.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

class IUListView;

// The maker's other apps in a list, one CrossExtensionView per cell. No panel id opens it
// (it is not registered with the UI manager). Owned by its scene object.
class CrossExtensionPanel : public AbstractPanel {
public:
    [[nodiscard]] int entryCount() const { return static_cast<int>(m_HandlerList.size()); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;

private:
    void OnRenderCell(Engine::Transform* cell, int index);

    Engine::Ref<IUListView> m_ListView;
    std::vector<TDAppConfigTable::ConfigHandler> m_HandlerList;  // the apps listed, a copy taken at each open
};

}  // namespace Halvern
