/*
 * Looks up the item's row and keeps it once found; a miss is looked up again on the next call.
 */
#include "game/tables/PropItemBase.h"

#include "game/tables/TDPropConfigTable.h"

namespace Fenmark::Game {

const TDPropConfig* PropItemBase::Conf() const {
    if (!m_Conf) m_Conf = TDPropConfigTable::GetData(m_Id);
    return m_Conf;
}

}  // namespace Fenmark::Game
