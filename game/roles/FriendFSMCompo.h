#pragma once

#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

class FriendBase;

// A hero's state machine: the shared states and its death; its round begins with Attack, or,
// stunned or frozen, counts as done at once; a tap on its skill button thinks about the skill
// when its energy is full; a hurt player makes every idle hero flinch and every hero flash.
// States: the shared ones, Think, Attack, Cast and its death. Owned by its hero; main thread only.
class FriendFSMCompo : public RoleFSMCompo {
public:
    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void OnDestory() override;
    void OnDoBattleRound(int key, const Halvern::EventParam& args) override;
    void OnTryCastSkill(int key, const Halvern::EventParam& args);
    void OnPlayerHurt(int key, const Halvern::EventParam& args);

    [[nodiscard]] FriendBase* friendOwner();

private:
    FriendBase* m_FriendOwner = nullptr;  // looked up on first use; forgotten on destroy
};

}  // namespace Fenmark::Game
