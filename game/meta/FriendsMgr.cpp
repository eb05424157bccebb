/*
 * Compares the save's lowest and highest hero level with the values held from the last check and
 * reports a difference as task progress. Init sets those starting values and registers the
 * handler, so it has to run once a save is present and before the first level rise that should
 * count. The sprite and sorting functions are static and touch none of this state.
 */
#include "game/meta/FriendsMgr.h"

#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "game/core/EventID.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDFriendConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

FriendsSaveDatas* FriendsMgr::Heroes() {
    GameData* data = PlayerInfoMgr::data();
    return data ? &data->friendsDatas : nullptr;
}

void FriendsMgr::Init() {
    FriendsSaveDatas* heroes = Heroes();
    CHECK_OR_RETURN_VOID(heroes != nullptr, "FriendsMgr: no save loaded; hero levels are not followed");
    m_AllMaxLv = heroes->GetAllMaxLv();
    m_MaxLv = heroes->GetMaxLv();
    // The flag keeps a second Init from registering the handler twice; such a call only refreshes
    // the two stored levels.
    if (!m_Listening) m_Listening = Halvern::EventSystem::S().Register(EventID::OnFriendLvUp, m_OnLvUp);
}

void FriendsMgr::OnFriendLvUp(int /*key*/, const Halvern::EventParam& /*args*/) {
    const FriendsSaveDatas* heroes = Heroes();
    if (heroes == nullptr) return;
    const int low = heroes->GetAllMaxLv();
    // The stored level moves only upwards, so a fall followed by a recovery is not reported again.
    // From 3 to 5 sends a rise of 2.
    if (low - m_AllMaxLv > 0) {
        const int rise = low - m_AllMaxLv;
        m_AllMaxLv = low;
        SaveEvents::SendTaskTrigger(Enum_TaskType::CheckAllFriendsMaxLv, rise);
    }
    const int high = heroes->GetMaxLv();
    if (high - m_MaxLv > 0) {
        // From 1 to 2 this gives 2 - 1 + 1 = 2; from 2 to 5 it gives plain 3.
        const int rise = high - m_MaxLv + (high == 2 ? 1 : 0);
        m_MaxLv = high;
        SaveEvents::SendTaskTrigger(Enum_TaskType::CheckFriendsMaxLv, rise);
    }
}

std::string_view FriendsMgr::GetSpriteNameOfBg(int type) { return TDFriendConfig::BgSpriteNameOf(type); }

std::string_view FriendsMgr::GetSpriteNameOfLvDefaultBg(int type) {
    return TDFriendConfig::LvDefaultBgSpriteNameOf(type);
}

std::string_view FriendsMgr::GetSpriteNameOfLvBg(int type) { return TDFriendConfig::LvBgSpriteNameOf(type); }

std::string_view FriendsMgr::GetSpriteNameOfLvGreyBg(int type) {
    switch (type) {
        case 0: return "chooseFriend_bgGrey_water";
        case 1: return "chooseFriend_bgGrey_wood";
        case 2: return "chooseFriend_bgGrey_light";
        case 3: return "chooseFriend_bgGrey_dark";
        case 4: return "chooseFriend_bgGrey_fire";
        default: return "chooseFriend_type_wood";
    }
}

bool FriendsMgr::ComesBefore(const FriendSaveData* x, const FriendSaveData* y) {
    // Two missing records compare as equal, which keeps this a strict ordering as std::stable_sort
    // requires.
    if (x == nullptr || y == nullptr) return x != nullptr && y == nullptr;
    if (x->isFight != y->isFight) return x->isFight;
    if (x->IsUnlock() != y->IsUnlock()) return x->IsUnlock();
    return x->id < y->id;
}

std::vector<int>* FriendsMgr::GetSortedChooseItemList(std::vector<int>* list) {
    CHECK_OR_RETURN(list != nullptr, nullptr, "_originalList = null");
    const FriendsSaveDatas* heroes = Heroes();
    const auto recordOf = [heroes](int id) { return heroes ? heroes->GetFriendSaveData(id) : nullptr; };
    // Ids without a record tie with each other and keep their given order; with no save loaded
    // that holds for the whole list.
    std::stable_sort(list->begin(), list->end(), [&](int x, int y) { return ComesBefore(recordOf(x), recordOf(y)); });
    return list;
}

void FriendsMgr::ResetForTest() {
    if (HasInstance() && S().m_Listening) {
        // m_OnLvUp is a member bound to this manager, so it has to leave the bus before the
        // instance is reset.
        Halvern::EventSystem::S().UnRegister(EventID::OnFriendLvUp, S().m_OnLvUp);
        S().m_Listening = false;
    }
    ResetInstance();
}

}  // namespace Fenmark::Game
