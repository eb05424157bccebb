/*
 * Lists the other apps by giving the list view a cell renderer once and a fresh copy of the
 * table's entries at each open. The list view asks back by index, and each cell's
 * CrossExtensionView shows the entry.
 */
#include "services/app/CrossExtensionPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/IUListView.h"
#include "services/app/CrossExtensionView.h"

namespace Halvern {

void CrossExtensionPanel::OnUIInit() {
    if (IUListView* list = m_ListView.Get()) {
        list->SetCellRenderer(IUListView::CellRenderer(this, &CrossExtensionPanel::OnRenderCell));
    }
}

void CrossExtensionPanel::OnPanelOpen(const EventParam& /*args*/) {
    // The entries must be in place before the count is set, since rendering reads them by index.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    if (IUListView* list = m_ListView.Get()) list->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnRenderCell(Engine::Transform* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(m_HandlerList.size())) return;
    auto* view = cell->GetGameObject()->GetComponent<CrossExtensionView>();
    if (!view) return;
    // The pointer need only last for this call: the view copies the entry, so the next open may
    // replace the vector.
    view->SetIdentifyer(&m_HandlerList[static_cast<std::size_t>(index)]);
}

void CrossExtensionPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CrossExtensionPanel>().Base<AbstractPanel>().Field("m_ListView", &CrossExtensionPanel::m_ListView);
}

}  // namespace Halvern
