/*
 * Shows what the next level of one building brings and costs, and lets the player start the
 * upgrade or pay diamonds to skip its time. Opening with arguments fills the texts once from the
 * building's record, its table row and the player's data. Each of the two buttons checks the
 * conditions again at the moment of the tap, then either shows a message or sends an event.
 * Nothing is charged or levelled up here; that is left to the listeners of those events.
 */
#include "game/meta/BuildingUpgradePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDHomelandConfigTable.h"

#include <string>

namespace Fenmark::Game {

void BuildingUpgradePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BuildingUpgradePanel>()
        .Base<HomelandPopupBase>()
        .Field("m_ObjStorage", &BuildingUpgradePanel::m_ObjStorage)
        .Field("m_ObjHavest", &BuildingUpgradePanel::m_ObjHavest)
        .Field("m_ImgStorageIcon", &BuildingUpgradePanel::m_ImgStorageIcon)
        .Field("m_ImgHavestIcon", &BuildingUpgradePanel::m_ImgHavestIcon)
        .Field("m_TxtLevel", &BuildingUpgradePanel::m_TxtLevel)
        .Field("m_TxtStorage", &BuildingUpgradePanel::m_TxtStorage)
        .Field("m_TxtHavest", &BuildingUpgradePanel::m_TxtHavest)
        .Field("m_TxtStorageAdd", &BuildingUpgradePanel::m_TxtStorageAdd)
        .Field("m_TxtHavestAdd", &BuildingUpgradePanel::m_TxtHavestAdd)
        .Field("m_TxtTime", &BuildingUpgradePanel::m_TxtTime)
        .Field("m_TxtMaxLv", &BuildingUpgradePanel::m_TxtMaxLv)
        .Field("m_BtnQuickBuild", &BuildingUpgradePanel::m_BtnQuickBuild)
        .Field("m_BtnBuild", &BuildingUpgradePanel::m_BtnBuild)
        .Field("m_TxtQucikPrice", &BuildingUpgradePanel::m_TxtQucikPrice)
        .Field("m_ImgMaterial", &BuildingUpgradePanel::m_ImgMaterial)
        .Field("m_TxtMeterial", &BuildingUpgradePanel::m_TxtMeterial);
}

void BuildingUpgradePanel::BindButtons() {
    if (Engine::Button* b = m_BtnQuickBuild.Get()) b->onClick.AddListener(this, &BuildingUpgradePanel::OnClickQuick);
    if (Engine::Button* b = m_BtnBuild.Get()) b->onClick.AddListener(this, &BuildingUpgradePanel::OnClickBuild);
}

// The fields are filled only here, so a change of stock or level while the panel is open does not
// alter the numbers or colours shown.
void BuildingUpgradePanel::OnPopupOpen(const Halvern::EventParam& args) {
    if (!args.empty()) ShowBuildingInfo();
}

void BuildingUpgradePanel::ShowBuildingInfo() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* record = homeland ? homeland->GetData(m_Type) : nullptr;
    const TDHomelandConfig* row = record ? record->GetConf() : nullptr;
    GameData* data = PlayerInfoMgr::data();
    // A row can only be there when the homeland and the record are, so this test also covers those
    // two pointers for the rest of the method.
    if (row == nullptr || data == nullptr) return;
    const int seconds = record->GetUpgradeTime();
    // A building that stores or produces nothing has no use for that group, so a zero value hides
    // it. The texts inside are still written.
    if (Engine::GameObject* go = m_ObjStorage.Get()) go->SetActive(record->GetStorage(0) != 0);
    if (Engine::GameObject* go = m_ObjHavest.Get()) go->SetActive(record->GetProduceSpeed(0) != 0);
    const std::string_view icon = HomelandUiTools::ProduceIconName(*row);
    HomelandUiTools::SetSprite(this, m_ImgStorageIcon.Get(), icon, false);
    HomelandUiTools::SetSprite(this, m_ImgHavestIcon.Get(), icon, false);
    if (Engine::Text* t = m_TxtLevel.Get()) t->SetText(Halvern::TDLanguageTable::GetFormat(Define::HomelandDefine::UPGRADE_TIPS, record->level + 1));
    if (Engine::Text* t = m_TxtStorage.Get()) t->SetText(std::to_string(record->GetStorage(0)));
    if (Engine::Text* t = m_TxtHavest.Get()) t->SetText(std::to_string(record->GetProduceSpeed(0)));
    // The gain is the difference between the two values, not the new total: 100 now and 120 next
    // shows +20.
    if (Engine::Text* t = m_TxtStorageAdd.Get()) t->SetText(Engine::Format("+{0}", record->GetStorage(1) - record->GetStorage(0)));
    if (Engine::Text* t = m_TxtHavestAdd.Get()) {
        t->SetText(Engine::Format("+{0}", record->GetProduceSpeed(1) - record->GetProduceSpeed(0)));
    }
    if (Engine::Text* t = m_TxtTime.Get()) {
        // Minutes are not split into hours: 125 seconds gives 2 and 5, while 3725 gives 62 and 5.
        t->SetText(Halvern::TDLanguageTable::GetFormat(Define::HomelandDefine::UPGRADE_TIME, seconds / 60, seconds % 60));
    }
    if (Engine::Text* t = m_TxtMaxLv.Get()) {
        const bool isMain = m_Type == Define::HomelandType::MAIN_BUILD;
        // The limit line names the main building as the condition, which would make no sense on
        // the main building's own panel, so it is hidden there.
        t->GetGameObject()->SetActive(!isMain);
        const HomelandData* main = homeland->GetData(Define::HomelandType::MAIN_BUILD);
        const TDHomelandConfig* mainRow = main ? main->GetConf() : nullptr;
        const std::string next = std::to_string(record->level + 1);
        // Green as long as the next level stays within maxBuildingLv. With a limit of 5, a
        // building at level 4 shows a green 5, and one at level 5 shows a red 6.
        const std::string level = record->level < homeland->maxBuildingLv ? HomelandUiTools::Green(next) : HomelandUiTools::RedUpper(next);
        // If the main building has no row, its name becomes an empty string and the line is still
        // written.
        t->SetText(Halvern::TDLanguageTable::GetFormat(Define::HomelandDefine::UPGRADE_MAX_LV,
                                                       std::string(mainRow ? mainRow->name() : std::string_view()), level));
    }
    // The price shown is the price charged: the quicken price of the whole upgrade time.
    const int price = homeland->GetQuickenPrice(seconds);
    if (Engine::Text* t = m_TxtQucikPrice.Get()) {
        const std::string text = std::to_string(price);
        // The colour only reports whether the player has enough diamonds; the button stays usable,
        // and OnClickQuick makes the check that counts.
        t->SetText(data->CheckProp(Define::PropDefine::ID_OF_DIAMOND, price) ? HomelandUiTools::Green(text) : HomelandUiTools::Red(text));
    }
    // The amount, its colour and the icon below must all refer to the same item, the row's
    // updateType.
    const int count = record->GetUpgradeCount();
    if (Engine::Text* t = m_TxtMeterial.Get()) {
        const std::string text = std::to_string(count);
        t->SetText(data->CheckProp(row->updateType(), count) ? HomelandUiTools::Green(text) : HomelandUiTools::RedUpper(text));
    }
    HomelandUiTools::SetSprite(this, m_ImgMaterial.Get(), HomelandUiTools::ItemIconName(row->updateType()), false);
}

// A missing homeland and a failed check give the same message. On success the event also hides the
// settings bar if it is open, since the bar listens for OnAddBuildList.
void BuildingUpgradePanel::OnClickBuild() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (homeland == nullptr || !homeland->CheckCanUpgrade(m_Type)) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kCannotUpgrade);
        return;
    }
    Halvern::EventSystem::S().Send(EventID::OnAddBuildList, {Engine::Value(m_Type), Engine::Value(false)});
}

// Skipping the time does not skip the conditions: CheckCanUpgrade must pass here just as for a
// normal build.
void BuildingUpgradePanel::OnClickQuick() {
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    HomelandData* record = homeland ? homeland->GetData(m_Type) : nullptr;
    GameData* data = PlayerInfoMgr::data();
    // The record test comes first because a null homeland also leaves the record null, which keeps
    // the call on homeland from being reached.
    if (record == nullptr || data == nullptr || !homeland->CheckCanUpgrade(m_Type)) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kCannotUpgrade);
        return;
    }
    // The price is worked out again from the same upgrade time as in ShowBuildingInfo, not read
    // back from the text. Diamonds are tested last, so a building that cannot be upgraded reports
    // that first.
    if (!data->CheckProp(Define::PropDefine::ID_OF_DIAMOND, homeland->GetQuickenPrice(record->GetUpgradeTime()))) {
        HomelandUiTools::ShowMessage(HomelandUiTools::kNoDiamond);
        return;
    }
    // True tells this request apart from the settings bar's quicken button, which sends false for
    // an upgrade in progress.
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(m_Type), Engine::Value(true)});
}

}  // namespace Fenmark::Game
