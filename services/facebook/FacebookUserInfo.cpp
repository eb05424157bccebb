/*
 * Keeps the users seen in a map for lookup by id and in a list, both sharing the same objects, and
 * derives the score board from that list. Nothing here notices a changed score, so the board and
 * its ranks hold only until the next rebuild or sort.
 */
#include "services/facebook/FacebookUserInfo.h"

#include "services/standins/FacebookSDK.h"

#include <algorithm>

namespace Halvern {

std::string FacebookUserInfoMgr::userID() {
    const auto token = FacebookSDK::CurrentAccessToken();
    return token ? token->userId : std::string();
}

FacebookUserInfoMgr::UserPtr FacebookUserInfoMgr::GetUserBase(const std::string& userID) const {
    const auto found = m_UserInfoDic.find(userID);
    return found == m_UserInfoDic.end() ? nullptr : found->second;
}

FacebookUserInfoMgr::UserPtr FacebookUserInfoMgr::GetUserBase(const std::string& userID, bool createForce) {
    UserPtr user = GetUserBase(userID);
    if (user || !createForce) return user;
    user = std::make_shared<FacebookUserInfo>();
    user->userID = userID;
    m_UserInfoDic[userID] = user;
    m_AllUserInfoList.push_back(user);
    return user;
}

void FacebookUserInfoMgr::ClearAllData() {
    m_UserInfoDic.clear();
    m_AllUserInfoList.clear();
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
    m_GamerUserInfoList.clear();
    for (auto it = m_AllUserInfoList.rbegin(); it != m_AllUserInfoList.rend(); ++it) {
        // A score of 0 counts; a user still at the -1 default stays off the board.
        if ((*it)->gameSocre >= 0) m_GamerUserInfoList.push_back(*it);
    }
    SortGamerUserInfo();
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
    std::sort(m_GamerUserInfoList.begin(), m_GamerUserInfoList.end(),
              [](const UserPtr& a, const UserPtr& b) { return a->gameSocre > b->gameSocre; });
    // Equal scores still get different ranks: 50, 50, 30 are numbered 1, 2, 3.
    for (std::size_t i = 0; i < m_GamerUserInfoList.size(); ++i) m_GamerUserInfoList[i]->rank = static_cast<int>(i) + 1;
}

FacebookUserInfoMgr::UserPtr FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    // Needs the best-first order: walking up from the last place, a score of 40 against 90, 70, 40
    // stops at 70.
    for (auto it = m_GamerUserInfoList.rbegin(); it != m_GamerUserInfoList.rend(); ++it) {
        if ((*it)->gameSocre > score) return *it;
    }
    return nullptr;
}

}  // namespace Halvern
