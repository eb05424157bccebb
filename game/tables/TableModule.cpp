/*
 * Decides which tables are read at start-up and in what order, and reads the language table again
 * when the language changes. InitPreLoadTableMetaData hands the list from BuildPreloadList to the
 * framework's TableConfig, and OnTableLoadFinish does the work that needs the tables' contents. A
 * language switch takes a shorter path: it lowers the load-finished flag, reads one table, then
 * raises the flag and sends an event.
 */
#include "game/tables/TableModule.h"

#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/data/TDAppConfigTable.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/data/TableConfig.h"
#include "framework/data/TableMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDBuffIconTable.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDSignInTimesConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/tables/TDStarBoxConfigTable.h"
#include "game/tables/TDStoneFriendConfigTable.h"
#include "game/tables/TDStoneRewardConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"

namespace Fenmark::Game {
namespace {

using Slot = PreloadTableRegistry::Slot;

// Adds the table that another layer registered for the slot. An unfilled slot is logged and
// skipped, so the tables after it move up one place and start-up goes on without it.
void AddInstalled(std::vector<Halvern::TDTableMetaData>& list, Slot slot) {
    std::optional<Halvern::TDTableMetaData> table = PreloadTableRegistry::Take(slot);
    if (!table) {
        Halvern::Log::e("TableModule: no table is installed for {0}; the layer that owns it was not installed",
                        Engine::EnumName(slot));
        return;
    }
    list.push_back(std::move(*table));
}

}  // namespace

// The order of the calls below is the reading order, so moving a line changes when that table is
// read. A table added or removed here also needs kPreloadTableCount changed to match.
std::vector<Halvern::TDTableMetaData> TableModule::BuildPreloadList() {
    std::vector<Halvern::TDTableMetaData> list;
    // Room for the full list; the result is shorter when a slot is unfilled, so callers should go
    // by its size and not by the constant.
    list.reserve(kPreloadTableCount);
    list.push_back(Halvern::TDConstTable::metaData());
    list.push_back(Halvern::TDLanguageTable::GetLanguageMetaData());
    // These six come from the registry because their tables belong to other layers; this code
    // knows just their slots and needs no include of their table classes.
    AddInstalled(list, Slot::Guide);
    AddInstalled(list, Slot::GuideStep);
    AddInstalled(list, Slot::SocialAdapter);
    AddInstalled(list, Slot::AdConfig);
    AddInstalled(list, Slot::AdPlacement);
    AddInstalled(list, Slot::AdNativeView);
    list.push_back(Halvern::TDAppConfigTable::metaData());
    list.push_back(Halvern::TDRemoteConfigTable::metaData());
    list.push_back(Halvern::TDPurchaseTable::metaData());
    list.push_back(TDPurchaseRewardConfigTable::metaData());
    list.push_back(TDModelConfigTable::metaData());
    list.push_back(TDLevelConfigTable::metaData());
    list.push_back(TDBulletTable::metaData());
    list.push_back(TDMonsterConfigTable::metaData());
    list.push_back(TDFriendConfigTable::metaData());
    list.push_back(TDSkillConfigTable::metaData());
    list.push_back(TDAnimationTable::metaData());
    list.push_back(TDPlayerConfigTable::metaData());
    list.push_back(TDSceneBGConfigTable::metaData());
    list.push_back(TDEffectConfigTable::metaData());
    list.push_back(TDSignInConfigTable::metaData());
    list.push_back(TDSignInTimesConfigTable::metaData());
    list.push_back(TDTurntableConfigTable::metaData());
    list.push_back(TDTurntableTimesConfigTable::metaData());
    list.push_back(TDTaskConfigTable::metaData());
    list.push_back(TDPropConfigTable::metaData());
    list.push_back(TDMenuConfigTable::metaData());
    list.push_back(TDAchievementMainConfigTable::metaData());
    list.push_back(TDAchievementStageConfigTable::metaData());
    list.push_back(TDAchievementConfigTable::metaData());
    list.push_back(TDStoneFriendConfigTable::metaData());
    list.push_back(TDStoneRewardConfigTable::metaData());
    list.push_back(TDStoneShopConfigTable::metaData());
    list.push_back(TDDungeonConfigTable::metaData());
    list.push_back(TDStarBoxConfigTable::metaData());
    list.push_back(TDDataDefineConfigTable::metaData());
    list.push_back(TDHomelandConfigTable::metaData());
    list.push_back(TDBuffIconTable::metaData());
    // The last two slots are read after all the game's own tables.
    AddInstalled(list, Slot::Strategy);
    AddInstalled(list, Slot::Cashout);
    return list;
}

void TableModule::InitPreLoadTableMetaData() {
    // The slots are taken at this moment, so each layer must have installed its tables in
    // PreloadTableRegistry before this runs; one installed later is not in the list. The
    // assignment replaces whatever the framework's list held.
    Halvern::TableConfig::preLoadTableArray() = BuildPreloadList();
    // Empties the list of delayed tables, so that entries left there by other code do not stay
    // beside the new start-up list.
    Halvern::TableConfig::delayLoadTableArray().clear();
}

// The slots are built from the constant table's rows, so this has to wait until that table has
// been read. ConstType supplies the game's own set of constants.
void TableModule::OnTableLoadFinish() { Halvern::TDConstTable::InitArrays<ConstType>(); }

void TableModule::SwitchLanguage(std::string_view key) {
    // For the key "en" the name is "language_en".
    const std::string name = FormatTableName(Halvern::TDLanguageTable::kTableName, key);
    // Lowered before the read starts: done after StartTask, it could overwrite the true set by a
    // read that had already ended.
    SetTableLoadFinish(false);
    // The list holds the language table alone, so the other tables are not read again. The
    // callback runs on this module, which must therefore outlive the read.
    StartTask(Halvern::TableMgr::S().ReadAll({Halvern::TDLanguageTable::MetaDataFor(name)},
                                             Halvern::Run<>(this, &TableModule::OnGameLanguageSwitchLoadFinish)));
}

void TableModule::OnGameLanguageSwitchLoadFinish() {
    // Raised before the event goes out, so a listener that checks the flag already finds loading
    // finished.
    SetTableLoadFinish(true);
    Halvern::Log::i("OnLanguageSwitchLoadFinish.");
    Halvern::EventSystem::S().Send(static_cast<int>(EventID::OnLanguageTableSwitchFinish));
}

}  // namespace Fenmark::Game
