/*
 * Fills the building popup from the save record and table row of m_Type. Opening with arguments
 * triggers one fill, and nothing here listens for later changes, so the figures are those of that
 * moment.
 */
#include "game/meta/BuildingInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandData.h"
#include "game/tables/TDHomelandConfigTable.h"

namespace Fenmark::Game {

void BuildingInfoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BuildingInfoPanel>()
        .Base<HomelandPopupBase>()
        .Field("m_ObjStorage", &BuildingInfoPanel::m_ObjStorage)
        .Field("m_ObjHavest", &BuildingInfoPanel::m_ObjHavest)
        .Field("m_ImgStorageIcon", &BuildingInfoPanel::m_ImgStorageIcon)
        .Field("m_ImgHavestIcon", &BuildingInfoPanel::m_ImgHavestIcon)
        .Field("m_TxtName", &BuildingInfoPanel::m_TxtName)
        .Field("m_TxtStorage", &BuildingInfoPanel::m_TxtStorage)
        .Field("m_TxtHavest", &BuildingInfoPanel::m_TxtHavest)
        .Field("m_TxtDesc", &BuildingInfoPanel::m_TxtDesc);
}

void BuildingInfoPanel::OnPopupOpen(const Halvern::EventParam& args) {
    // The arguments are only tested for being there; the building itself is taken from m_Type.
    if (!args.empty()) ShowBuildingInfo();
}

void BuildingInfoPanel::ShowBuildingInfo() {
    HomelandData* record = HomelandUiTools::Building(m_Type);
    const TDHomelandConfig* row = record ? record->GetConf() : nullptr;
    // Without a record or a table row the method leaves before touching a widget, so the previous
    // contents stay.
    if (row == nullptr) return;
    // A building that stores nothing hides its storage row, and one that makes nothing hides its
    // production row. The texts below are set even for a hidden row.
    if (Engine::GameObject* go = m_ObjStorage.Get()) go->SetActive(record->GetStorage(0) != 0);
    if (Engine::GameObject* go = m_ObjHavest.Get()) go->SetActive(record->GetProduceSpeed(0) != 0);
    // One product icon serves both rows.
    const std::string_view icon = HomelandUiTools::ProduceIconName(*row);
    HomelandUiTools::SetSprite(this, m_ImgStorageIcon.Get(), icon, false);
    HomelandUiTools::SetSprite(this, m_ImgHavestIcon.Get(), icon, false);
    // Only the level part is coloured. Level 3 of a building named Mine reads "Lv.3  Mine".
    if (Engine::Text* t = m_TxtName.Get()) t->SetText(Engine::Format("<color=#ffd051>Lv.{0}</color>  {1}", record->level, row->name()));
    if (Engine::Text* t = m_TxtDesc.Get()) t->SetText(std::string(row->desc()));
    if (Engine::Text* t = m_TxtStorage.Get()) t->SetText(std::to_string(record->GetStorage(0)));
    if (Engine::Text* t = m_TxtHavest.Get()) t->SetText(std::to_string(record->GetProduceSpeed(0)));
}

}  // namespace Fenmark::Game
