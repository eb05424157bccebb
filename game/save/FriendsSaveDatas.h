#pragma once

#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"
#include "game/core/GameEnums.h"
#include "game/save/FriendSaveData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The player's heroes: one record per hero of the hero table, owned or not, and the fight
// team of at most one hero per element. A sub-record of the save; main thread.
//
// The team entries are saved whole, so they are copies of the records of saveDatas: every
// change of a hero's level or star level made here is copied into its team entry, and
// the battle reads the team entries. Change heroes through these calls only.
class FriendsSaveDatas : public Halvern::IDataClass {
public:
    std::vector<FriendSaveData> saveDatas;  // in hero table order at the time each was added
    std::vector<FriendSaveData> fightList;  // the fight team, in joining order

    // --- set-up
    void InitWithEmptyData() override;
    // After every load: InitDatas.
    void OnDataLoadFinish() override;
    // A record for every hero of the table (records of heroes the table lost stay), each
    // bound to the save, and the id index (of two records with one id the first counts).
    // Star levels of 0 or less in records and team entries are set to 1.
    void InitDatas();

    // --- heroes
    // Grants a hero: an unowned one reaches level 1 (EventID::OnTaskTrigger CheckFriendsNum
    // when it had a record), an owned one is unchanged; then it joins the fight team when no
    // member shares its element (EventID::OnFriendJoinTeam, EventID::OnRefreshFriends). An id
    // without a hero table row is refused with an error.
    void AddNewFriend(int friendId);
    // One level up within the cap of its star level, copied into its team entry. An id
    // without a hero table row is refused with an error.
    void AddFriendLv(int friendId);
    [[nodiscard]] FriendSaveData* GetFriendSaveData(int friendId);
    [[nodiscard]] const FriendSaveData* GetFriendSaveData(int friendId) const;
    // The first team member of that element, or nullptr.
    [[nodiscard]] FriendSaveData* GetFightFriendSaveData(Enum_FriendType type);
    [[nodiscard]] int GetFriendLv(int friendId) const;
    // Copies the record's star level into its team entries.
    void CheckStarLv(const FriendSaveData& data);

    // --- fight team (ids of heroes with a record; others are refused with a warning)
    // Into the team, replacing its own entry if it has one; the member of the same element
    // stays (the team panel takes it out). A hero without a hero table row is refused with
    // an error (the team's element slots cannot place it).
    void SetFight(int friendId);
    void SetNotFight(int friendId);

    // --- counts
    [[nodiscard]] int GetAllMaxLv() const;  // the lowest level over every record
    [[nodiscard]] int GetMaxLv() const;     // the highest level over every record
    [[nodiscard]] int GetUnlockFriendsNum() const;
    [[nodiscard]] bool IsUnlockOfThisType(Enum_FriendType type) const;

    // The element of a hero record by its row; nothing for an id without one.
    [[nodiscard]] static bool TryGetElement(const FriendSaveData& data, int& element);

    static const Halvern::JsonFieldTable<FriendsSaveDatas>& JsonFields();

private:
    FriendSaveData& AddRecord(int friendId);
    void IndexRecords();
    // Copies the level and star level of the record into its team entries.
    void CopyToTeam(const FriendSaveData& data);
    std::vector<FriendSaveData>::iterator FindTeamEntry(int friendId);

    std::unordered_map<int, std::size_t> m_DataMap;  // hero id -> position in saveDatas
};

}  // namespace Fenmark::Game
