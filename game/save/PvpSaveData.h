#pragma once

#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"

#include <vector>

namespace Fenmark::Game {

class FriendsSaveDatas;

// The player-versus-player record: a fight team of one hero per element slot, a score, a rank
// and the day's rank reward. No game mode plays it; the save starts it afresh on every load.
// A sub-record of the save; main thread.
class PvpSaveData : public Halvern::IDataClass {
public:
    static constexpr int kSlotCount = 5;  // one slot per element, Water to Fire
    static constexpr int kBaseScore = 1000;

    std::vector<int> fightList;  // hero id per element slot, -1 for an empty slot
    int rank = 0;
    int season = 0;
    bool isDaliyReward = false;  // the day's rank reward was taken

    // Score 1000, five empty slots, no rank rewards.
    void InitWithEmptyData() override;

    // --- fight team
    // True at once when slot 0 holds a hero; false unless the hero team holds exactly five
    // heroes; otherwise each team hero goes into the slot of its element.
    bool SetOriginFightList(const FriendsSaveDatas& friends);
    // Slot `_type` (an element, 0 to 4) takes the hero; other slots are refused with an error.
    void SetFightFriend(int _id, int _type);

    // --- score and rewards
    void ResetDailyNum();  // part of the daily reset
    // Adds to the score, which never drops below 1000.
    void SetScore(int _Add);
    // The score above 1000 (0 below it).
    [[nodiscard]] int GetShowScore() const;
    void GetRankReward();

    static const Halvern::JsonFieldTable<PvpSaveData>& JsonFields();

private:
    // False (with an error) for a slot outside 0 to 4; makes the five slots when missing.
    bool PrepareSlot(int slot);

    int m_PvpScore = kBaseScore;
    std::vector<bool> m_lstRankReward;
};

}  // namespace Fenmark::Game
