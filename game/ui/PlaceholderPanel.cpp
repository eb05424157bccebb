#include "game/ui/PlaceholderPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void PlaceholderPanel::OnUIInit() {
    if (Engine::Button* close = m_CloseButton.Get()) close->onClick.AddListener(this, &PlaceholderPanel::OnCloseClick);
}

void PlaceholderPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    // One template serves names that differ only in case, so the title comes from the record.
    const std::string name = uiName();
    if (m_Title && !name.empty()) m_Title->SetText(name);
}

void PlaceholderPanel::OnCloseClick() { CloseSelfPanel(); }

void PlaceholderPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PlaceholderPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_Title", &PlaceholderPanel::m_Title)
        .Field("m_CloseButton", &PlaceholderPanel::m_CloseButton);
}

}  // namespace Fenmark::Game
