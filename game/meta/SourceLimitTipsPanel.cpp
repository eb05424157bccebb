/*
 * Words the notice from the open arguments and the building's table row, and harvests when the
 * player continues. m_Type picks the building for both steps, so the text and the later harvest
 * concern the same one.
 */
#include "game/meta/SourceLimitTipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "game/core/Define.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandData.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDPropConfigTable.h"

#include <string>

namespace Fenmark::Game {

void SourceLimitTipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SourceLimitTipsPanel>()
        .Base<HomelandPopupBase>()
        .Field("m_BtnContinue", &SourceLimitTipsPanel::m_BtnContinue)
        .Field("m_TxtTips", &SourceLimitTipsPanel::m_TxtTips);
}

void SourceLimitTipsPanel::BindButtons() {
    if (Engine::Button* b = m_BtnContinue.Get()) b->onClick.AddListener(this, &SourceLimitTipsPanel::OnClickContinue);
}

void SourceLimitTipsPanel::OnPopupOpen(const Halvern::EventParam& args) {
    // With fewer than two arguments the text and the button stay as they were.
    if (args.size() < 2) return;
    const bool hasRoom = HomelandUiTools::ReadBool(args[1]);
    // Without room the button is hidden, which leaves the player no way to continue from here.
    if (Engine::Button* b = m_BtnContinue.Get()) b->GetGameObject()->SetActive(hasRoom);
    const HomelandData* record = HomelandUiTools::Building(m_Type);
    const TDHomelandConfig* row = record ? record->GetConf() : nullptr;
    const TDPropConfig* item = row ? TDPropConfigTable::GetData(row->produce()) : nullptr;
    // A missing record, row or item gives an empty name, and the notice is still shown.
    const std::string name(item ? item->name() : std::string_view());
    if (Engine::Text* t = m_TxtTips.Get()) {
        t->SetText(Halvern::TDLanguageTable::GetFormat(
            hasRoom ? Define::HomelandDefine::PRODUCE_LIMIT_LIKE_TIPS : Define::HomelandDefine::PRODUCE_LIMIT_TIPS, name));
    }
}

void SourceLimitTipsPanel::OnClickContinue() {
    (void)HomelandUiTools::Harvest(m_Type);
    // The panel closes whatever the harvest returned.
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
