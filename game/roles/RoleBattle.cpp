#include "game/roles/IRoleBattle.h"

namespace Fenmark::Game {
namespace {
IRoleBattle* s_Battle = nullptr;  // the running battle; it takes itself off when it ends
}  // namespace

void RoleBattle::Install(IRoleBattle* battle) { s_Battle = battle; }

IRoleBattle* RoleBattle::Get() { return s_Battle; }

void RoleBattle::Uninstall(const IRoleBattle* battle) {
    if (s_Battle == battle) s_Battle = nullptr;
}

}  // namespace Fenmark::Game
