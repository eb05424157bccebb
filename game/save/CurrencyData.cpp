/*
 * Keeps the player's currency amounts and the coin capacity. Add and Use reach coins and diamonds
 * through Holding, then mark the save dirty, report to the tasks and refresh the top panel on
 * request. Money has its own two methods and sends no reports.
 */
#include "game/save/CurrencyData.h"

#include "framework/core/Log.h"
#include "game/core/Define.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDDataDefineConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<CurrencyData>& CurrencyData::JsonFields() {
    static const Halvern::JsonFieldTable<CurrencyData> table{
        HALVERN_JSON_FIELD(CurrencyData, coin),
        HALVERN_JSON_FIELD(CurrencyData, maxCoin),
        HALVERN_JSON_FIELD(CurrencyData, diamond),
        HALVERN_JSON_FIELD(CurrencyData, money),
    };
    return table;
}

// Replaces a loaded capacity with the table's base, so the homeland's extra has to be applied
// again through SetMaxCoin.
void CurrencyData::Init() { maxCoin = TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_ORIGIN_MAX_COIN); }

void CurrencyData::SetMaxCoin(int _max) {
    // Starts from the base each time, so extras don't pile up: with base 1000, an extra of 200 and
    // later 300 gives 1200, then 1300.
    maxCoin = SaveCounter::Add(TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_ORIGIN_MAX_COIN), _max);
    SetDataDirty();
}

const int* CurrencyData::Holding(Enum_CurrencyType type) const {
    switch (type) {
        case Enum_CurrencyType::Coin: return &coin;
        case Enum_CurrencyType::Diamond: return &diamond;
    }
    return nullptr;
}

int* CurrencyData::Holding(Enum_CurrencyType type) {
    // Casting const away is valid here because this overload is called on a non-const object.
    return const_cast<int*>(static_cast<const CurrencyData*>(this)->Holding(type));
}

bool CurrencyData::Add(Enum_CurrencyType _CurrencyType, int _AddNum, bool _NeedRefresh) {
    if (_AddNum <= 0) return false;
    int* holding = Holding(_CurrencyType);
    CHECK_OR_RETURN(holding != nullptr, false, "CurrencyData: no currency of type {0}", static_cast<int>(_CurrencyType));
    // Coins are not held to maxCoin here: the homeland's production applies the capacity.
    *holding = SaveCounter::Add(*holding, _AddNum);
    // Reports the amount asked for, even if the sum was cut at the upper limit. Holding has
    // already refused other types, so whatever is not diamonds is coins.
    SaveEvents::SendTaskTrigger(
        _CurrencyType == Enum_CurrencyType::Diamond ? Enum_TaskType::CheckGetDiamond : Enum_TaskType::CheckGetCoin,
        _AddNum);
    if (_NeedRefresh) SaveEvents::RefreshTopPanel();
    SetDataDirty();
    return true;
}

bool CurrencyData::Use(Enum_CurrencyType _CurrencyType, int _UseNum, bool _NeedRefresh) {
    if (_UseNum <= 0) return false;
    int* holding = Holding(_CurrencyType);
    // Checked before subtracting, so using 80 of 50 fails and leaves the 50 untouched.
    if (holding == nullptr || *holding < _UseNum) return false;
    *holding -= _UseNum;
    SetDataDirty();
    if (_NeedRefresh) SaveEvents::RefreshTopPanel();
    if (_CurrencyType == Enum_CurrencyType::Diamond) SaveEvents::SendTaskTrigger(Enum_TaskType::CheckUseDiamond, _UseNum);
    return true;
}

bool CurrencyData::Check(Enum_CurrencyType _CurrencyType, int _UseNum) const {
    // A price of 0 counts as affordable, although Use returns false for it; callers should not
    // read that false as a lack of funds.
    if (_UseNum <= 0) return true;
    const int* holding = Holding(_CurrencyType);
    return holding != nullptr && *holding >= _UseNum;
}

int CurrencyData::GetLimit(Enum_CurrencyType _CurrencyType) const {
    // 0 here means that no limit is stored for the type.
    return _CurrencyType == Enum_CurrencyType::Coin ? maxCoin : 0;
}

int CurrencyData::GetNum(Enum_CurrencyType _CurrencyType) const {
    const int* holding = Holding(_CurrencyType);
    return holding ? *holding : 0;
}

void CurrencyData::SetMoney(int _money) {
    money = _money;
    SetDataDirty();
}

void CurrencyData::AddMoney(int _add) {
    money = SaveCounter::Add(money, _add);
    SetDataDirty();
}

}  // namespace Fenmark::Game
