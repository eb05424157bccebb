#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

#include <string_view>
#include <vector>

namespace Fenmark::Game {

class FriendSaveData;
class FriendsSaveDatas;

// The hero collection's manager: turns hero level rises into the progress of the lowest and
// the highest hero level, names the element sprites of the hero cards and sorts the cards of
// the fight-team screen. Started once the save is loaded; main thread.
class FriendsMgr : public Halvern::TSingleton<FriendsMgr> {
public:
    // Reads the lowest and highest hero levels of the loaded save and starts listening to
    // EventID::OnFriendLvUp (once per manager, however often it is called).
    void Init();
    // After a level rise: EventID::OnTaskTrigger [CheckAllFriendsMaxLv, rise] when the lowest
    // level rose, [CheckFriendsMaxLv, rise] when the highest did (a highest level reaching 2
    // reports one more, so the first rise counts 2). Arguments are ignored.
    void OnFriendLvUp(int key, const Halvern::EventParam& args);

    // --- element sprites of the hero cards (wood, or the fallbacks below, for other values)
    [[nodiscard]] static std::string_view GetSpriteNameOfBg(int type);
    [[nodiscard]] static std::string_view GetSpriteNameOfLvDefaultBg(int type);  // "displayFriend_bg_wood"
    [[nodiscard]] static std::string_view GetSpriteNameOfLvBg(int type);
    [[nodiscard]] static std::string_view GetSpriteNameOfLvGreyBg(int type);     // "chooseFriend_type_wood"

    // --- card order of the fight-team screen
    // Sorts hero ids in place: heroes in the fight team first, then owned ones, then by id;
    // ids without a record last. A null list logs "_originalList = null" and gives null.
    static std::vector<int>* GetSortedChooseItemList(std::vector<int>* list);
    // The order above over two records (null = no record).
    [[nodiscard]] static bool ComesBefore(const FriendSaveData* x, const FriendSaveData* y);

    [[nodiscard]] int allMaxLv() const { return m_AllMaxLv; }
    [[nodiscard]] int maxLv() const { return m_MaxLv; }

    // Stops this manager listening and starts a fresh one (tests).
    static void ResetForTest();

private:
    friend class Halvern::TSingleton<FriendsMgr>;
    FriendsMgr() = default;

    [[nodiscard]] static FriendsSaveDatas* Heroes();

    int m_AllMaxLv = 0;  // the lowest hero level when last computed
    int m_MaxLv = 0;     // the highest hero level when last computed
    bool m_Listening = false;
    Halvern::OnEvent m_OnLvUp{this, &FriendsMgr::OnFriendLvUp};
};

}  // namespace Fenmark::Game
