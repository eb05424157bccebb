/*
 * Keeps the player-versus-player record: a hero id for each element slot, a score with a floor,
 * and a daily reward flag. Writes to the team pass through PrepareSlot, which checks the index and
 * fills out a short list before an element is stored. Changes end in SetDataDirty, while refused
 * calls return before it.
 */
#include "game/save/PvpSaveData.h"

#include "framework/core/Log.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/SaveCounter.h"

#include <algorithm>
#include <cstddef>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<PvpSaveData>& PvpSaveData::JsonFields() {
    static const Halvern::JsonFieldTable<PvpSaveData> table{
        HALVERN_JSON_FIELD(PvpSaveData, fightList),
        HALVERN_JSON_FIELD(PvpSaveData, rank),
        HALVERN_JSON_FIELD(PvpSaveData, season),
        HALVERN_JSON_FIELD(PvpSaveData, isDaliyReward),
    };
    return table;
}

void PvpSaveData::InitWithEmptyData() {
    m_PvpScore = kBaseScore;
    fightList.assign(kSlotCount, -1);
    m_lstRankReward.clear();
    SetDataDirty();
}

bool PvpSaveData::PrepareSlot(int slot) {
    CHECK_OR_RETURN(slot >= 0 && slot < kSlotCount, false, "PvpSaveData: fight slot {0} is outside 0 to 4; refused",
                    slot);
    if (fightList.size() < static_cast<std::size_t>(kSlotCount)) fightList.resize(kSlotCount, -1);
    return true;
}

// A hero in slot 0 counts as a team already chosen, so nothing is copied over it. When two heroes
// share an element the later one takes the slot, and a hero without a row is skipped while the
// rest still go in.
bool PvpSaveData::SetOriginFightList(const FriendsSaveDatas& friends) {
    if (!fightList.empty() && fightList[0] > 0) return true;
    if (friends.fightList.size() != static_cast<std::size_t>(kSlotCount)) return false;
    for (const FriendSaveData& member : friends.fightList) {
        int element = -1;
        if (!FriendsSaveDatas::TryGetElement(member, element)) {
            Halvern::Log::e("PvpSaveData: hero {0} has no row, so no element slot", member.id);
            continue;
        }
        if (PrepareSlot(element)) fightList[static_cast<std::size_t>(element)] = member.id;
    }
    SetDataDirty();
    return true;
}

void PvpSaveData::SetFightFriend(int _id, int _type) {
    if (!PrepareSlot(_type)) return;
    fightList[static_cast<std::size_t>(_type)] = _id;
    SetDataDirty();
}

void PvpSaveData::ResetDailyNum() {
    isDaliyReward = false;
    SetDataDirty();
}

// The floor applies after the sum: 1200 with -500 gives 700, which is raised to 1000.
void PvpSaveData::SetScore(int _Add) {
    m_PvpScore = std::max(SaveCounter::Add(m_PvpScore, _Add), kBaseScore);
    SetDataDirty();
}

// A stored 1250 shows as 250.
int PvpSaveData::GetShowScore() const { return m_PvpScore < kBaseScore ? 0 : m_PvpScore - kBaseScore; }

void PvpSaveData::GetRankReward() {
    isDaliyReward = true;
    SetDataDirty();
}

}  // namespace Fenmark::Game
