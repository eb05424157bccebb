#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Halvern {

// A player the social layer has seen: a friend, a name on the score board or the signed-in
// player. Shared between the store's lists and the views that show it.
class UserInfoBase {
public:
    virtual ~UserInfoBase() = default;

    int gameSocre = -1;  // best score, -1: none
    int rank = 0;        // 1-based place on the score list
    std::string userID;
    std::string userName;
};

class FacebookUserInfo : public UserInfoBase {};

// The users seen since the last log-out, by id and in creation order, and those with a
// score sorted best first (the score board). Main thread.
class FacebookUserInfoMgr {
public:
    using UserPtr = std::shared_ptr<UserInfoBase>;

    // The signed-in user's id from the SDK's access token, "" without one.
    [[nodiscard]] static std::string userID();

    [[nodiscard]] UserPtr GetUserBase(const std::string& userID) const;
    // createForce: a missing user is made (no score) and kept.
    UserPtr GetUserBase(const std::string& userID, bool createForce);
    [[nodiscard]] UserPtr GetSelfUserBase() const { return GetUserBase(userID()); }
    // Empties the map and the all-users list; the score board stays until its next rebuild.
    void ClearAllData();
    // The score board afresh from every user with a score, ranks renumbered.
    void RebuildGamerUserInfoList();
    // Best first (equal scores in no fixed order), ranks renumbered from 1.
    void SortGamerUserInfo();
    // The lowest-placed user whose score is above score: the next rival to beat; null if none.
    [[nodiscard]] UserPtr GetNextUserInfoBeyondScore(int score) const;

    [[nodiscard]] const std::vector<UserPtr>& allUserInfoList() const { return m_AllUserInfoList; }
    [[nodiscard]] const std::vector<UserPtr>& allGamerUserInfoList() const { return m_GamerUserInfoList; }

private:
    std::unordered_map<std::string, UserPtr> m_UserInfoDic;
    std::vector<UserPtr> m_AllUserInfoList;    // creation order
    std::vector<UserPtr> m_GamerUserInfoList;  // score 0 or more, best first
};

}  // namespace Halvern
