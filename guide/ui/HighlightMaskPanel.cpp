/*
 * Passes the panel's sorting order to a listener given at opening, once right away and again
 * whenever the sorting layer is updated.
 */
#include "guide/ui/HighlightMaskPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/ERunner.h"

namespace Halvern {

void HighlightMaskPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<HighlightMaskPanel>().Base<AbstractPanel>();
}

void HighlightMaskPanel::OnPanelOpen(const EventParam& args) {
    if (!args.empty()) {
        // An entry of another kind clears the listener and so ends the reports, while an empty
        // list keeps the present one.
        const auto listener = args[0].GetShared<Run<int>>();
        m_OnSortingLayerUpdateListener = listener ? *listener : Run<int>();
    }
    Report();
}

void HighlightMaskPanel::OnSortingLayerUpdate() { Report(); }

void HighlightMaskPanel::Report() {
    if (m_OnSortingLayerUpdateListener) ERunner::Run(m_OnSortingLayerUpdateListener, sortingOrder());
}

}  // namespace Halvern
