/*
 * Turns a menu row and the current level into a display state, and holds the replaceable
 * organic-install query.
 */
#include "game/ui/MenuRowGate.h"

#include "engine/base/Format.h"
#include "game/tables/TDMenuConfigTable.h"

namespace Fenmark::Game {

namespace {

std::function<bool()>& IsOrganicQuery() {
    // Built on the first call, so a query can be installed however early the setter runs.
    static std::function<bool()> s_Query;
    return s_Query;
}

}  // namespace

MenuRowGate::State MenuRowGate::StateOf(const TDMenuConfig& row, int currentLevel) {
    // Strictly below: a row with GameLv 5 is locked at level 5 and unlocked from 6.
    if (row.open() == 1) return row.gameLv() < currentLevel ? State::kUnlocked : State::kLocked;
    if (row.open() == 2) return State::kSoon;
    return State::kHidden;
}

std::string MenuRowGate::LockedMessage(const TDMenuConfig& row) {
    return Engine::Format("Beat Stage{0} to unlock {1}!", row.gameLv(), std::string(row.name()));
}

void MenuRowGate::SetIsOrganicQuery(std::function<bool()> query) { IsOrganicQuery() = std::move(query); }

bool MenuRowGate::IsOrganic() {
    const auto& query = IsOrganicQuery();
    return query ? query() : true;
}

}  // namespace Fenmark::Game
