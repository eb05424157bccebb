/*
 * Turns experience into levels: AddExp changes the record, and AddPlayerExp then sends the result,
 * so listeners find the record up to date.
 */
#include "game/save/PlayerLevelUpMgr.h"

#include "engine/base/Value.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDPlayerConfigTable.h"

#include <limits>

namespace Fenmark::Game {

void PlayerLevelUpMgr::AddPlayerExp(PlayerSaveData& record, int _Exp) {
    const ExpResult result = AddExp(record, _Exp);
    SaveEvents::Send(EventID::OnRefreshPlayerLv, {Engine::Value(result.levels), Engine::Value(result.exp)});
}

PlayerLevelUpMgr::ExpResult PlayerLevelUpMgr::AddExp(PlayerSaveData& record, int _Exp) {
    int total = SaveCounter::Add(record.exp, _Exp < 0 ? 0 : _Exp);
    int level = record.lv;
    const TDPlayerConfig* next = TDPlayerConfigTable::Find(SaveCounter::Increment(level));
    if (next == nullptr || total < next->exp()) {
        record.SetExp(total);
        return {0, total};
    }
    int gained = 0;
    // If rows 2 and 3 need 100 and 150 and there is no row 4, a level 1 player with a total of 300
    // pays 100, then 150, and ends at level 3 with 50 left.
    for (;;) {
        total -= next->exp();
        ++gained;
        level = SaveCounter::Increment(level);
        next = TDPlayerConfigTable::Find(SaveCounter::Increment(level));
        if (next == nullptr || total < next->exp() || level == std::numeric_limits<int>::max()) break;
    }
    record.AddLv(gained);
    record.SetExp(total);
    return {gained, total};
}

}  // namespace Fenmark::Game
