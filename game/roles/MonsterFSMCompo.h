#pragma once

#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

class MonsterBase;

// A monster's state machine: the shared states, Think, Attack, Cast, Wait and its death; its
// turn begins with Think, or, stunned or frozen, ends at once. Owned by its monster; main
// thread only.
class MonsterFSMCompo : public RoleFSMCompo {
public:
    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;
    void OnDoBattleRound(int key, const Halvern::EventParam& args) override;

    [[nodiscard]] MonsterBase* monsterOwner();

private:
    MonsterBase* m_MonsterOwner = nullptr;  // looked up on first use; forgotten on destroy
};

}  // namespace Fenmark::Game
