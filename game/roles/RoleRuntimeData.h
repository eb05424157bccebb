#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

class RoleBase;

// The kinds of running-value change that passives, skill hits and buffs apply. Skill rows
// name them by these member names; 21 to 25 are the per-round buffs.
enum class RuntimeDataTypeEnum : int {
    DeathExplode = 0,
    God = 1,
    ReduceHitRate = 2,
    ImmuneMagicDmg = 3,
    ImmunePhysicsDmg = 4,
    AddHp = 5,
    AddMp = 6,
    AddAtk = 7,
    AddDef = 8,
    AddSkillDmgRate = 9,
    AddNormalDmgRate = 10,
    AddShieldDmgRate = 11,
    AddMissRate = 12,
    AddDodgeRate = 13,
    AddCritRate = 14,
    AddCritDmgRate = 15,
    AddDmgReduceRate = 16,
    AddInstantKillRate = 17,
    Dizzy = 18,
    Paralysis = 19,
    Freeze = 20,
    FireAtkRatio = 21,
    PoisonAtkRatio = 22,
    BleedAtkRatio = 23,
    FrostAtkRatio = 24,
    RecoverHpPerTurn = 25,
    Immune = 26,
    LowMpConsume = 27,
    AttackRecoverHp = 28,
    AddCoinDrop = 29,
    AddItemDrop = 30,
    ShieldAttack = 31,
    ShieldSkill = 32,
    Count = 33,
};
ENGINE_ENUM_NAMES(RuntimeDataTypeEnum, DeathExplode, God, ReduceHitRate, ImmuneMagicDmg, ImmunePhysicsDmg, AddHp,
                  AddMp, AddAtk, AddDef, AddSkillDmgRate, AddNormalDmgRate, AddShieldDmgRate, AddMissRate,
                  AddDodgeRate, AddCritRate, AddCritDmgRate, AddDmgReduceRate, AddInstantKillRate, Dizzy, Paralysis,
                  Freeze, FireAtkRatio, PoisonAtkRatio, BleedAtkRatio, FrostAtkRatio, RecoverHpPerTurn, Immune,
                  LowMpConsume, AttackRecoverHp, AddCoinDrop, AddItemDrop, ShieldAttack, ShieldSkill, Count)

// One set of a role's running values: the unbuffed origin set or the buffed set in force
// (which also carries the current hit points, mana and energy). A plain value, copied
// member-wise. Main thread only.
class RoleRuntimeData {
public:
    // A member-wise copy.
    [[nodiscard]] RoleRuntimeData CloneValue() const { return *this; }

    // --- shields: the count changes (negative for a spent charge) and the shield displays hear it
    void AddShieldAttack(RoleBase* role, int count);
    void AddShieldSkill(RoleBase* role, int count);

    int maxHp = 0;
    int hp = 0;                  // buffed set only
    int maxMp = 0;
    int mp = 0;
    int maxEnergy = 0;           // energy needed to cast the skill
    int energy = 0;
    int atk = 0;
    float bufatkRatio = 0.f;     // the player's attack share given to every hero
    float normalDmgRate = 0.f;   // multiplier of attack for normal hits
    float skillDmgRate = 0.f;
    int instantKillRate = 0;     // percent chance that the role's hit kills outright
    int def = 0;                 // added to each incoming negative damage value
    int missRate = 0;            // percent chance that the role's normal hit misses
    int critRate = 0;
    int critDmgRate = 0;         // a critical hit's damage in percent of a normal one
    int dodgeRate = 0;           // percent chance to dodge a normal hit
    int shieldDmgRate = 0;
    int hotRecHp = 0;            // hit points healed per round
    int dmgReduceRate = 0;       // percent reduction of incoming damage
    bool isGod = false;          // normal hits and buff ticks have no effect
    bool isImmunePhysics = false;
    bool isImmuneMagic = false;
    bool isImmune = false;
    bool isDizzy = false;
    bool isDeathExplode = false;
    int deathExplodeValue = 0;
    bool isLowMpConsume = false;
    bool isFreezed = false;
    bool isBerserker = false;
    int rageAtkUpPhase = 0;
    bool isThief = false;
    int stolenId = -1;           // the entity id a steal looks for
    float atkRecover = 0.f;      // share of the player's maximum hit points each hero hit heals
    int goldAddRate = 0;
    int dropRate = 0;
    int shieldAttack = 0;        // normal hits (or buff ticks) still blocked
    int shieldSkill = 0;         // monster skills the player still blocks
};

}  // namespace Fenmark::Game
