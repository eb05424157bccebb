#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

// The player's coins (with the coin capacity the homeland raises), diamonds and money.
// A sub-record of the save; every change marks the save dirty. Spends never go below zero;
// sums stop at the largest 32-bit value. Main thread.
class CurrencyData : public Halvern::DataDirtyHandler {
public:
    int coin = 0;
    int maxCoin = 0;  // the coin capacity
    int diamond = 0;
    int money = 0;

    // --- set-up (every load)
    // The base coin capacity from the data-define table ("Homeland_Origin_Max_Coin").
    void Init();
    // The base capacity plus the homeland's extra.
    void SetMaxCoin(int _max);

    // --- amounts
    // False for a count of 0 or less or a type that is neither coins nor diamonds.
    bool Add(Enum_CurrencyType _CurrencyType, int _AddNum, bool _NeedRefresh);
    // False for a count of 0 or less, an unknown type or a holding smaller than the count
    // (nothing is spent then).
    bool Use(Enum_CurrencyType _CurrencyType, int _UseNum, bool _NeedRefresh);
    [[nodiscard]] bool Check(Enum_CurrencyType _CurrencyType, int _UseNum) const;
    [[nodiscard]] int GetLimit(Enum_CurrencyType _CurrencyType) const;
    [[nodiscard]] int GetNum(Enum_CurrencyType _CurrencyType) const;
    void SetMoney(int _money);
    void AddMoney(int _add);

    static const Halvern::JsonFieldTable<CurrencyData>& JsonFields();

private:
    [[nodiscard]] const int* Holding(Enum_CurrencyType type) const;  // nullptr for an unknown type
    [[nodiscard]] int* Holding(Enum_CurrencyType type);
};

}  // namespace Fenmark::Game
