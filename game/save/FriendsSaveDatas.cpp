/*
 * Manages the hero records and the fight team, whose entries are separate copies of those records.
 * A level change is made on the record first and then copied to the team by id. Lookups go through
 * an index of positions, which InitDatas builds after a load, so it must run before heroes are
 * granted, levelled or put into the team.
 */
#include "game/save/FriendsSaveDatas.h"

#include "engine/base/Value.h"
#include "framework/core/Log.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDFriendConfigTable.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<FriendsSaveDatas>& FriendsSaveDatas::JsonFields() {
    static const Halvern::JsonFieldTable<FriendsSaveDatas> table{
        HALVERN_JSON_FIELD(FriendsSaveDatas, saveDatas),
        HALVERN_JSON_FIELD(FriendsSaveDatas, fightList),
    };
    return table;
}

void FriendsSaveDatas::InitWithEmptyData() {
    saveDatas.clear();
    fightList.clear();
    m_DataMap.clear();
}

void FriendsSaveDatas::OnDataLoadFinish() { InitDatas(); }

void FriendsSaveDatas::InitDatas() {
    // A stored star level of 0 or less reads as 1 (and is written back so), also in the team
    // entries the battle reads directly.
    for (FriendSaveData& member : fightList) {
        // The member is bound first because GetStarLv may change it and mark it dirty.
        BindDirtyChild(member);
        member.GetStarLv();
    }
    if (saveDatas.empty()) {
        for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) AddRecord(row.iD());
    } else {
        // Ids are gathered in a local set because the index is not rebuilt until the end and may
        // still describe an earlier list.
        std::unordered_set<int> seen;
        for (FriendSaveData& record : saveDatas) {
            BindDirtyChild(record);
            record.GetStarLv();
            seen.insert(record.id);
        }
        for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) {
            if (!seen.contains(row.iD())) AddRecord(row.iD());
        }
    }
    // AddRecord indexes only the heroes it appends, so the full rebuild is needed to cover the
    // loaded records and drop stale positions.
    IndexRecords();
}

// The returned reference holds only until the next record is added, since the list may then move
// its elements. The new record starts unowned, at level 0 and star level 1.
FriendSaveData& FriendsSaveDatas::AddRecord(int friendId) {
    FriendSaveData& record = saveDatas.emplace_back();
    record.id = friendId;
    BindDirtyChild(record);
    m_DataMap.try_emplace(friendId, saveDatas.size() - 1);
    SetDataDirty();
    return record;
}

void FriendsSaveDatas::IndexRecords() {
    m_DataMap.clear();
    // The first of two equal ids wins: ids 5, 7, 5 give 5 at position 0 and 7 at position 1.
    for (std::size_t i = 0; i < saveDatas.size(); ++i) m_DataMap.try_emplace(saveDatas[i].id, i);
}

FriendSaveData* FriendsSaveDatas::GetFriendSaveData(int friendId) {
    const auto it = m_DataMap.find(friendId);
    return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
}

const FriendSaveData* FriendsSaveDatas::GetFriendSaveData(int friendId) const {
    const auto it = m_DataMap.find(friendId);
    return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
}

bool FriendsSaveDatas::TryGetElement(const FriendSaveData& data, int& element) {
    // On false the caller's element is left untouched, so the result must be checked before it is
    // used.
    const TDFriendConfig* row = TDFriendConfigTable::Find(data.id);
    if (row == nullptr) return false;
    element = row->friendType();
    return true;
}

void FriendsSaveDatas::AddNewFriend(int friendId) {
    const TDFriendConfig* row = TDFriendConfigTable::Find(friendId);
    CHECK_OR_RETURN_VOID(row != nullptr, "FriendsSaveDatas: hero {0} has no row in the hero table; not granted", friendId);
    if (FriendSaveData* record = GetFriendSaveData(friendId)) {
        // Only an unowned record is levelled, so granting an owned hero again costs nothing and
        // gains no level, but it still goes on to the team check below.
        if (record->lv == 0) {
            record->AddLv();
            record->GetStarLv();
            CopyToTeam(*record);
            SaveEvents::SendTaskTrigger(Enum_TaskType::CheckFriendsNum, 1);
        }
    } else {
        FriendSaveData& added = AddRecord(friendId);
        added.AddLv();
        added.GetStarLv();
    }
    const int element = row->friendType();
    for (const FriendSaveData& member : fightList) {
        int memberElement = 0;
        // A member of the same element ends the grant here, and so does the hero's own entry if it
        // is already in the team. Members without a row are passed over and block no element.
        if (TryGetElement(member, memberElement) && memberElement == element) return;
    }
    // The hero is placed before the two events go out, so their receivers already find it in the
    // team.
    SetFight(friendId);
    SaveEvents::Send(EventID::OnFriendJoinTeam, {Engine::Value(friendId)});
    SaveEvents::Send(EventID::OnRefreshFriends, {Engine::Value(static_cast<Enum_FriendType>(element))});
}

void FriendsSaveDatas::AddFriendLv(int friendId) {
    CHECK_OR_RETURN_VOID(TDFriendConfigTable::Find(friendId) != nullptr,
                         "FriendsSaveDatas: hero {0} has no row in the hero table; no level up", friendId);
    if (FriendSaveData* record = GetFriendSaveData(friendId)) {
        record->AddLv();
        record->GetStarLv();
        // Copying comes last so that the team entry receives both the new level and a repaired
        // star level. It also runs when the hero was at its cap, which brings an outdated entry
        // back in line.
        CopyToTeam(*record);
        return;
    }
    FriendSaveData& added = AddRecord(friendId);
    added.AddLv();
    added.GetStarLv();
}

FriendSaveData* FriendsSaveDatas::GetFightFriendSaveData(Enum_FriendType type) {
    for (FriendSaveData& member : fightList) {
        int element = 0;
        if (TryGetElement(member, element) && element == static_cast<int>(type)) return &member;
    }
    return nullptr;
}

int FriendsSaveDatas::GetFriendLv(int friendId) const {
    const FriendSaveData* record = GetFriendSaveData(friendId);
    return record ? record->lv : 0;
}

void FriendsSaveDatas::CheckStarLv(const FriendSaveData& data) {
    for (FriendSaveData& member : fightList) {
        // The loop does not stop at the first match, so several entries with one id would all be
        // updated. The level is left alone here; CopyToTeam carries both.
        if (member.id != data.id) continue;
        member.starLv = data.starLv;
        member.SetDataDirty();
    }
}

void FriendsSaveDatas::CopyToTeam(const FriendSaveData& data) {
    for (FriendSaveData& member : fightList) {
        if (member.id != data.id) continue;
        member.lv = data.lv;
        member.starLv = data.starLv;
        member.SetDataDirty();
    }
}

// Gives end() when the hero is not in the team. The iterator must be used before fightList
// changes.
std::vector<FriendSaveData>::iterator FriendsSaveDatas::FindTeamEntry(int friendId) {
    return std::find_if(fightList.begin(), fightList.end(),
                        [&](const FriendSaveData& member) { return member.id == friendId; });
}

void FriendsSaveDatas::SetFight(int friendId) {
    CHECK_OR_RETURN_VOID(TDFriendConfigTable::Find(friendId) != nullptr,
                         "FriendsSaveDatas: hero {0} has no row in the hero table; not put into the fight team",
                         friendId);
    FriendSaveData* record = GetFriendSaveData(friendId);
    CHECK_OR_WARN_RETURN_VOID(record != nullptr, "FriendsSaveDatas: no hero {0} to put into the fight team", friendId);
    // The flag is set before the record is copied, so the team entry carries it too.
    record->SetFight();
    // An existing entry is overwritten in place and keeps its position; a new one goes to the end.
    const auto entry = FindTeamEntry(friendId);
    if (entry != fightList.end()) {
        *entry = *record;
    } else {
        fightList.push_back(*record);
    }
    SetDataDirty();
}

void FriendsSaveDatas::SetNotFight(int friendId) {
    FriendSaveData* record = GetFriendSaveData(friendId);
    CHECK_OR_WARN_RETURN_VOID(record != nullptr, "FriendsSaveDatas: no hero {0} to take out of the fight team", friendId);
    // The flag is cleared even if the team holds no entry for the hero, which puts a record right
    // that disagrees with the list.
    record->SetNotFight();
    const auto entry = FindTeamEntry(friendId);
    if (entry != fightList.end()) {
        // Erasing shifts the later members forward, so pointers to them or to the removed member,
        // such as those from GetFightFriendSaveData, no longer hold.
        fightList.erase(entry);
        SetDataDirty();
    }
}

int FriendsSaveDatas::GetAllMaxLv() const {
    // Without this check an empty list would return the largest int. Unowned heroes count as well:
    // levels 12, 5 and 0 give 0, so the result rises above 0 only once every record is owned.
    if (saveDatas.empty()) return 0;
    int lowest = std::numeric_limits<int>::max();
    for (const FriendSaveData& record : saveDatas) lowest = std::min(lowest, record.lv);
    return lowest;
}

int FriendsSaveDatas::GetMaxLv() const {
    int highest = 0;
    for (const FriendSaveData& record : saveDatas) highest = std::max(highest, record.lv);
    return highest;
}

int FriendsSaveDatas::GetUnlockFriendsNum() const {
    return static_cast<int>(std::count_if(saveDatas.begin(), saveDatas.end(),
                                          [](const FriendSaveData& record) { return record.lv > 0; }));
}

bool FriendsSaveDatas::IsUnlockOfThisType(Enum_FriendType type) const {
    for (const FriendSaveData& record : saveDatas) {
        int element = 0;
        // The level is tested first, so unowned heroes need no table lookup. An owned hero whose
        // row is gone matches no element.
        if (record.lv > 0 && TryGetElement(record, element) && element == static_cast<int>(type)) return true;
    }
    return false;
}

}  // namespace Fenmark::Game
