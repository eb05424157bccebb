#pragma once

#include "game/roles/RoleData.h"

namespace Fenmark::Game {

class FriendBase;
class TDFriendConfig;

// A hero's data from its hero row at its level and star level. Owned by its hero.
class FriendData : public RoleData {
public:
    FriendData(FriendBase* role, const TDFriendConfig* conf, int level, int starLv);

    [[nodiscard]] const TDFriendConfig* conf() const { return m_Conf; }
    // The row's attack order; the battle does not use it.
    [[nodiscard]] int targetPriority() const;

    void InitFromConf() override;
    void InitFromPassiveSkill() override;
    void LoadBuffedData() override { buffedRTData = originRTData.CloneValue(); }
    // The player's attack share: tmpAddAtk = the buffed attack x ratio, truncated.
    void SetTmpAddAtkbyRatio(float ratio);

private:
    const TDFriendConfig* m_Conf;  // the hero row
};

}  // namespace Fenmark::Game
