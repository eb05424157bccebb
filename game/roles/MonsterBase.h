#pragma once

#include "game/roles/RoleBase.h"

namespace Fenmark::Game {

class MonsterData;
class TDMonsterConfig;

// A monster of a wave, built hidden from its monster row when the level loads; it aims at a
// random hero, attacks the player, drops into its slot when its wave comes and fades out when
// it dies. Its turn ends when its skill reports the cast. Shared; main thread only.
class MonsterBase : public RoleBase {
public:
    explicit MonsterBase(const TDMonsterConfig* conf);
    ~MonsterBase() override;

    [[nodiscard]] MonsterData* monsterData() const;

    void Start() override;
    void OnDesotrySelf() override;
    // EventID::OnDoBattleRound with the monster's id and the arguments.
    void DoBattleRound(const Halvern::EventParam& args) override;
    [[nodiscard]] std::shared_ptr<RoleBase> PickTarget() override;
    // The player alone.
    [[nodiscard]] RoleList PickAllTargets() override;

    // --- appearance and end (nothing while no model is loaded)
    void SetBodyShow(bool visible);
    // Into its slot after a short random pause; EventID::OnMonsterSettled when it lands.
    void Drop(Engine::Vector3 endPosition);
    // Fades the model out and then ends the entity (at once without a model).
    void FadeOut();

    // Its skill's cast counts as its turn done (EventID::OnRoleActed).
    void OnSkillCasted(int key, const Halvern::EventParam& args);

private:
    bool m_IsListening = false;
};

}  // namespace Fenmark::Game
