/*
 * Gives monsters the heroes' element background by passing m_Type to TDFriendConfig's shared
 * mapping.
 */
#include "game/tables/TDMonsterConfigTable.h"

#include "game/tables/TDFriendConfigTable.h"

namespace Fenmark::Game {

std::string_view TDMonsterConfig::GetSpriteNameOfBg() const { return TDFriendConfig::BgSpriteNameOf(m_Type); }

}  // namespace Fenmark::Game
