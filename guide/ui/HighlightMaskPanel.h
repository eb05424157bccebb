#pragma once

#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"

namespace Halvern {

// The dark screen behind a highlighted node, as a top panel. Opened with a sorting-order
// listener (the highlight command's), it reports its sorting order at the opening and at
// every change, so the command keeps its node just above it. A singleton: a second opening
// replaces the listener. Owned by its scene object; main thread only.
class HighlightMaskPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const EventParam& args) override;
    void OnSortingLayerUpdate() override;

private:
    void Report();

    Run<int> m_OnSortingLayerUpdateListener;
};

}  // namespace Halvern
