#include "game/roles/IRoleWorldUI.h"

namespace Fenmark::Game {
namespace {
IRoleWorldUI* s_WorldUI = nullptr;  // the world-space panel; it takes itself off when destroyed
}  // namespace

void RoleWorldUI::Install(IRoleWorldUI* ui) { s_WorldUI = ui; }

IRoleWorldUI* RoleWorldUI::Get() { return s_WorldUI; }

void RoleWorldUI::Uninstall(const IRoleWorldUI* ui) {
    if (s_WorldUI == ui) s_WorldUI = nullptr;
}

}  // namespace Fenmark::Game
