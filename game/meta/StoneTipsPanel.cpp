/*
 * Shows a fixed help page of two titles and two descriptions. The texts are fetched from the
 * language table on each opening, so they follow the table's content at that moment. Opening also
 * brings up the mask panel, and OnClose takes it away again; the close button only asks the panel
 * to close.
 */
#include "game/meta/StoneTipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "game/core/Define.h"

namespace Fenmark::Game {

void StoneTipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoneTipsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StoneTipsPanel::m_BtnClose)
        .Field("m_TxtTitle1", &StoneTipsPanel::m_TxtTitle1)
        .Field("m_TxtDes1", &StoneTipsPanel::m_TxtDes1)
        .Field("m_TxtTitle2", &StoneTipsPanel::m_TxtTitle2)
        .Field("m_TxtDes2", &StoneTipsPanel::m_TxtDes2);
}

void StoneTipsPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StoneTipsPanel::OnClickClose);
}

void StoneTipsPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    using Keys = Define::StoneDefine;
    // Pairs each text widget with its language key, so one loop serves all four. A widget that is
    // not bound gives a null pointer here and is skipped below without stopping the others.
    const std::pair<Engine::Text*, std::string_view> texts[] = {
        {m_TxtTitle1.Get(), Keys::STR_TITEL_1}, {m_TxtDes1.Get(), Keys::STR_DES_1},
        {m_TxtTitle2.Get(), Keys::STR_TITEL_2}, {m_TxtDes2.Get(), Keys::STR_DES_2}};
    for (const auto& [text, key] : texts) {
        if (text != nullptr) text->SetText(Halvern::TDLanguageTable::Get(key));
    }
}

void StoneTipsPanel::OnClose() { CloseDependPanel(Halvern::EngineUI::MaskPanel); }

void StoneTipsPanel::OnClickClose() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
