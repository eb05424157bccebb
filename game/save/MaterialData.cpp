/*
 * Holds the six material amounts and changes them through one lookup, Holding, which maps a type
 * to its field. Add and Use change an amount first, then refresh the top panel if asked, then mark
 * the save dirty; a refused call does neither. The two capacities come from the configuration
 * table, and only the ore capacity limits what Add stores.
 */
#include "game/save/MaterialData.h"

#include "framework/core/Log.h"
#include "game/core/Define.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDDataDefineConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<MaterialData>& MaterialData::JsonFields() {
    static const Halvern::JsonFieldTable<MaterialData> table{
        HALVERN_JSON_FIELD(MaterialData, normalMatNum), HALVERN_JSON_FIELD(MaterialData, specialMatNum),
        HALVERN_JSON_FIELD(MaterialData, keyNum),       HALVERN_JSON_FIELD(MaterialData, keySeniorNum),
        HALVERN_JSON_FIELD(MaterialData, oreNum),       HALVERN_JSON_FIELD(MaterialData, maxOreNum),
        HALVERN_JSON_FIELD(MaterialData, ticketNum),    HALVERN_JSON_FIELD(MaterialData, maxTicketNum),
    };
    return table;
}

// Both capacities are also saved fields, but the table's values replace them here. This drops the
// homeland's extra ore capacity, so SetMaxOre has to come after Init.
void MaterialData::Init() {
    maxOreNum = TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_ORIGIN_MAX_ORE);
    maxTicketNum = TDDataDefineConfigTable::GetCount(Define::DataDefineName::MAX_TICKET_COUNT);
}

void MaterialData::SetMaxOre(int _max) {
    // Starts from the table's base and not from the present capacity, so repeated calls do not
    // pile up: with a base of 100, an extra of 50 and later 80 gives 180.
    maxOreNum = SaveCounter::Add(TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_ORIGIN_MAX_ORE), _max);
    SetDataDirty();
}

void MaterialData::ResetDailyNum() {
    // Add puts no cap on tickets, so a player may hold more than the capacity; the reset leaves
    // such a surplus alone.
    if (ticketNum >= maxTicketNum) return;
    ticketNum = maxTicketNum;
    SetDataDirty();
}

const int* MaterialData::Holding(Enum_MaterialType type) const {
    switch (type) {
        case Enum_MaterialType::Key: return &keyNum;
        case Enum_MaterialType::Normal: return &normalMatNum;
        case Enum_MaterialType::Special: return &specialMatNum;
        case Enum_MaterialType::Ore: return &oreNum;
        case Enum_MaterialType::KeySenior: return &keySeniorNum;
        case Enum_MaterialType::Ticket: return &ticketNum;
    }
    return nullptr;
}

int* MaterialData::Holding(Enum_MaterialType type) {
    return const_cast<int*>(static_cast<const MaterialData*>(this)->Holding(type));
}

bool MaterialData::Add(Enum_MaterialType _MaterialType, int _AddNum, bool _NeedRefresh) {
    if (_AddNum <= 0) return false;
    int* holding = Holding(_MaterialType);
    CHECK_OR_RETURN(holding != nullptr, false, "MaterialData: no material of type {0}", static_cast<int>(_MaterialType));
    const int sum = SaveCounter::Add(*holding, _AddNum);
    // With a capacity of 100, 90 ore plus 30 ends at 100, and 120 ore plus 30 stays at 120. The
    // call still returns true when nothing fitted.
    if (_MaterialType == Enum_MaterialType::Ore) {
        // Ore a lowered capacity left above it stays the player's.
        *holding = std::max(*holding, std::min(sum, maxOreNum));
    } else {
        *holding = sum;
    }
    if (_NeedRefresh) SaveEvents::RefreshTopPanel();
    SetDataDirty();
    return true;
}

bool MaterialData::Use(Enum_MaterialType _MaterialType, int _UseNum, bool _NeedRefresh) {
    if (_UseNum <= 0) return false;
    int* holding = Holding(_MaterialType);
    // Tested before subtracting, so a spend is made whole or not at all.
    if (holding == nullptr || *holding < _UseNum) return false;
    *holding -= _UseNum;
    if (_NeedRefresh) SaveEvents::RefreshTopPanel();
    SetDataDirty();
    return true;
}

bool MaterialData::Check(Enum_MaterialType _MaterialType, int _UseNum) const {
    // Differs from Use on purpose of the count: 0 or less passes here, for any type, while Use
    // refuses it.
    if (_UseNum <= 0) return true;
    const int* holding = Holding(_MaterialType);
    return holding != nullptr && *holding >= _UseNum;
}

int MaterialData::GetLimit(Enum_MaterialType _MaterialType) const {
    if (_MaterialType == Enum_MaterialType::Ticket) return maxTicketNum;
    if (_MaterialType == Enum_MaterialType::Ore) return maxOreNum;
    // The other types have no capacity field; this 1 is not a limit that Add applies.
    return 1;
}

int MaterialData::GetNum(Enum_MaterialType _MaterialType) const {
    const int* holding = Holding(_MaterialType);
    return holding ? *holding : 0;
}

}  // namespace Fenmark::Game
