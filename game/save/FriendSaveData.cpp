/*
 * Raises a hero's level and star level within the limits of its table row and keeps its team flag.
 * The star level sets the level cap, so a hero at its cap needs a star before AddLv works again.
 */
#include "game/save/FriendSaveData.h"

#include "game/save/SaveEvents.h"
#include "game/tables/TDFriendConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<FriendSaveData>& FriendSaveData::JsonFields() {
    static const Halvern::JsonFieldTable<FriendSaveData> table{
        HALVERN_JSON_FIELD(FriendSaveData, id),
        HALVERN_JSON_FIELD(FriendSaveData, lv),
        HALVERN_JSON_FIELD(FriendSaveData, isFight),
        HALVERN_JSON_FIELD(FriendSaveData, starLv),
    };
    return table;
}

const TDFriendConfig* FriendSaveData::GetConfig() const { return TDFriendConfigTable::GetData(id); }

void FriendSaveData::AddLv() {
    // Without a row the cap is 0, so the level stays as it is and no event is sent.
    if (lv >= GetMaxLvOfCurStarLv()) return;
    ++lv;
    SetDataDirty();
    SaveEvents::Send(EventID::OnFriendLvUp);
}

int FriendSaveData::GetMaxLvOfCurStarLv() const {
    const TDFriendConfig* conf = GetConfig();
    return conf ? conf->GetMaxLvByCurrentStarLv(starLv) : 0;
}

int FriendSaveData::GetStarLv() {
    if (starLv <= 0) {
        starLv = 1;
        SetDataDirty();
    }
    return starLv;
}

void FriendSaveData::AddStarLv() {
    if (IsStarMax()) return;
    ++starLv;
    SetDataDirty();
}

bool FriendSaveData::IsStarMax() {
    const TDFriendConfig* conf = GetConfig();
    // GetStarLv returns at least 1, so a hero without a row counts as being at its highest star
    // and AddStarLv leaves it alone. The call may also write a repaired star level.
    return GetStarLv() >= (conf ? conf->starMax() : 0);
}

void FriendSaveData::SetFight() {
    isFight = true;
    SetDataDirty();
}

void FriendSaveData::SetNotFight() {
    isFight = false;
    SetDataDirty();
}

}  // namespace Fenmark::Game
