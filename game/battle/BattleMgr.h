#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"
#include "game/roles/IRoleBattle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class BattleBase;
class BattleProgressCtrller;
class FriendBase;
class MonsterBase;
class PlayerBase;
class RoleBase;
class TDLevelConfig;
struct ClearedBlocks;

// Drives one level's fight in the top half of the battle scene: owns its cast (the player,
// the fight team's heroes by element, every wave's monsters), places heroes and waves, keeps
// the wave index, the round and the focused monster, turns each board clear into energy,
// orbs and attacks, and settles the result when the fight ends (stars and level progress in
// the save at once, the result panel a second later). Installs itself as the roles' battle
// while a level runs. One per battle scene (a scene component, so each visit has a fresh one);
// main thread only.
class BattleMgr : public Halvern::TComponentSingleton<BattleMgr>, public IRoleBattle {
public:
    using WaveTable = std::map<int, std::vector<std::shared_ptr<MonsterBase>>>;

    static constexpr float kResultDelay = 1.f;          // real seconds from the end to the result panel
    static constexpr float kFriendAttackDelay = 0.75f;  // real seconds from a clear to the heroes' shots
    static constexpr float kPlayerActedDelay = 0.7f;    // the player's report after its orbs flew
    static constexpr float kPlayerNoOrbActedDelay = 0.2f;
    static constexpr float kOrbMaxDelay = 0.2f;         // orbs start within this many seconds
    static constexpr float kOrbFlySeconds = 0.5f;
    static constexpr int kLevelHintMaxId = 99999;       // levels above it show no stage banner

    static void RegisterComponent(Engine::ComponentRegistry& registry);
    // The battle scene's manager, or nullptr (never makes one).
    [[nodiscard]] static BattleMgr* Find();

    // --- level
    void StartLevel(const TDLevelConfig* levelConfig, int dungeonID);
    void EndLevel();
    [[nodiscard]] bool isLevelRunning() const { return m_CurBattle != nullptr; }
    [[nodiscard]] const std::shared_ptr<BattleBase>& CurBattle() const { return m_CurBattle; }
    [[nodiscard]] const TDLevelConfig* levelConfig() const { return m_LevelConfig; }
    [[nodiscard]] int dungeonID() const { return m_dungeonID; }
    [[nodiscard]] bool isBattleEnd() const { return m_BattleEnd; }

    // --- cast (the battle's render component hands it over while the battle is built)
    void RegisterBattleFriends(std::vector<std::shared_ptr<FriendBase>> friends);
    void RegisterBattleMonsters(WaveTable monsters);
    void RegisterBattleScene(Engine::GameObject* obj) { (void)obj; }
    void AllocateFriends();
    void AllocateMonsters();
    void ToNextBattle();
    [[nodiscard]] bool IsLastProgress() const;

    // --- IRoleBattle
    [[nodiscard]] std::shared_ptr<RoleBase> GetPlayer() override;
    [[nodiscard]] RoleList GetAllFriends() override;
    [[nodiscard]] RoleList GetCurProgressAliveMonsters() override;
    [[nodiscard]] std::shared_ptr<RoleBase> focusingMonster() override;
    [[nodiscard]] std::shared_ptr<RoleBase> GetRanFriend() override;
    // A monster leaves its slot, the living list and the focus.
    void RemoveRole(RoleBase* role) override;
    [[nodiscard]] Halvern::ResLoader* resLoader() override { return m_BattleLoader.get(); }
    [[nodiscard]] Engine::Transform* trsFriendRoot() override { return m_TrsFriendRoot.Get(); }
    [[nodiscard]] Engine::Transform* trsMonsterRoot() override { return m_TrsMonsterRoot.Get(); }
    Engine::GameObject* PlayPosEffect(std::string_view effName, Engine::Vector3 pos) override;
    void PreLoadWithPool(std::string_view effName) override;
    void SetEffectEndless(Engine::GameObject* effect) override;
    void SetEffectLayers(Engine::GameObject* effect, int layer) override;
    void EndEffect(Engine::GameObject* effect) override;
    void ShakeCamera(float magnitude, float roughness, float fadeTime) override;
    void CallWithDelay(float seconds, std::function<void()> call) override { CallLater(seconds, std::move(call)); }
    bool FlyBullet(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end, bool isParabola,
                   float parabolaHeight, std::shared_ptr<RoleBase> target, ReachCall onReach) override;

    // --- cast queries
    [[nodiscard]] const std::shared_ptr<PlayerBase>& player() const { return m_Player; }
    [[nodiscard]] const std::vector<std::shared_ptr<FriendBase>>& friends() const { return m_Friends; }
    [[nodiscard]] const std::map<int, std::shared_ptr<FriendBase>>& typedFriends() const { return m_DictTypedFriends; }
    [[nodiscard]] const std::vector<std::shared_ptr<MonsterBase>>& activeMonsters() const { return m_ActiveMonsters; }
    // The current wave's slots, or nullptr when the wave index has no entry.
    [[nodiscard]] const std::vector<std::shared_ptr<MonsterBase>>* GetCurProgressMonsters() const;
    [[nodiscard]] std::shared_ptr<MonsterBase> GetCurProgressPosMonstrer(int index) const;
    [[nodiscard]] const std::shared_ptr<MonsterBase>& focusMonster() const { return m_FocusMonster; }
    // Moves the focus mark and sends EventID::OnFocusMonster (with the monster or none).
    void SetFocusingMonster(std::shared_ptr<MonsterBase> monster);
    // A monster that is in the fight: present, hit points above 0, in the living list.
    [[nodiscard]] bool IsMonsterInFight(const MonsterBase* monster) const;

    // --- wave and round
    [[nodiscard]] int progress() const { return m_Progress; }
    void SetProgress(int value) { m_Progress = value; }
    [[nodiscard]] int round() const { return m_Round; }
    // Buffs tick for every role (EventID::OnBattleNewRound), then EventID::OnRoundAdd.
    void SetRound(int value);
    // The turn number of the turn loop (tags the battle's own reports), -1 without a battle.
    [[nodiscard]] int CurrentTurn() const;

    // --- monster skills and deaths
    [[nodiscard]] bool CostPlayerSkillShield() override;
    void HandleRoleDeathExpolde(RoleBase* role) override;

    // --- clears
    void OnClearSuccessEvent(int key, const Halvern::EventParam& args);
    void AddRoleEnergy();
    using ColourMap = std::vector<std::pair<int, std::vector<Engine::Vector3>>>;  // colour -> its blocks, first seen first
    void AllocateBlockPowers(const ClearedBlocks& blocks, bool hasBooster);
    void DoPowerEffectsToRole(const ColourMap& friendMap, bool hasBooster);
    void DoPlayerEffectsToMonster(const ColourMap& playerMap, bool hasBooster);
    void DoRoleAttack(const ColourMap& friendMap, bool hasBooster);
    void CheckCompleteClearBlockTask(const ColourMap& friendMap, const ColourMap& playerMap);
    [[nodiscard]] static float GetDmgRtio(int count);

    // --- roles' turns: the role acts through its own states and reports by itself; one that
    // has left the fight reports at once
    void TakeMonsterTurn(MonsterBase& monster);
    // EventID::OnRoleActed for the role, tagged with the turn.
    static void ReportActed(RoleBase* role, int turn);

    // --- outcome
    void OnHpZero(int key, const Halvern::EventParam& args);
    void OnGameEnd(int key, const Halvern::EventParam& args);
    void ShowGameResultPanel();
    [[nodiscard]] bool GetLevelIsWinAndSave(float lastHpRate);
    [[nodiscard]] int GetLevelStar(float lastHpRate) const;
    // The outcome settled at the end: win, stars (as the win panel shows them) and hit-point rate.
    struct Outcome {
        bool isSettled = false;
        bool isWin = false;
        int stars = 0;
        float hpRate = 0.f;
    };
    [[nodiscard]] const Outcome& outcome() const { return m_Outcome; }

    // --- other events
    void OnPickMonster(int key, const Halvern::EventParam& args);
    void OnGetNextBattleRedpack(int key, const Halvern::EventParam& args);

    // --- scene
    [[nodiscard]] Engine::Transform* trsSceneRoot() const { return m_TrsSceneRoot.Get(); }
    [[nodiscard]] Engine::Transform* trsEffectRoot() const { return m_TrsEffectRoot.Get(); }
    [[nodiscard]] BattleProgressCtrller* progressCtrller() const { return m_ProgressCtrller.Get(); }
    // Runs the call after that many real seconds unless this manager goes first (0: next frame).
    void CallLater(float seconds, std::function<void()> call);

protected:
    void OnDestroy() override;

private:
    template <class F>
    void ForEachLevelListener(F&& apply);
    // The fight ends: the result is settled and stored now, the panel shown a second later.
    void EndBattle();
    void PlayBGM(const std::string& name);
    void LaunchFriendOrb(const std::string& effName, Engine::Vector3 from, const std::shared_ptr<FriendBase>& hero);
    // False when no orb could be taken from its pool.
    bool LaunchPlayerOrb(int colour, Engine::Vector3 from, const std::shared_ptr<MonsterBase>& target, int count,
                         bool hasBooster);
    void StartFriendAttack(const std::shared_ptr<FriendBase>& hero, int blocks, bool hasBooster);

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_TrsSceneRoot;                 // parent of the level's scene model
    std::vector<Engine::Ref<Engine::Transform>> m_LstTrsFriendPos;  // hero stand points by element
    Engine::Ref<Engine::Transform> m_TrsFriendRoot;                // parent of hero and player models
    Engine::Ref<Engine::Transform> m_TrsMonsterRoot;               // origin of the wave formation
    Engine::Ref<Engine::Transform> m_TrsEffectRoot;                // parent of the flying orbs
    // Found at level start.
    Engine::Ref<BattleProgressCtrller> m_ProgressCtrller;
    std::vector<Engine::Vector3> m_LstMonsterPos;                  // formation of the current wave

    std::unique_ptr<Halvern::ResLoader> m_BattleLoader;            // the fight's models and scene
    std::shared_ptr<BattleBase> m_CurBattle;
    std::shared_ptr<PlayerBase> m_Player;
    std::vector<std::shared_ptr<FriendBase>> m_Friends;            // fight-list order
    std::map<int, std::shared_ptr<FriendBase>> m_DictTypedFriends; // by element
    WaveTable m_DictMonsters;                                      // every wave's slots
    std::vector<std::shared_ptr<MonsterBase>> m_ActiveMonsters;    // the wave's monsters in the fight
    std::shared_ptr<MonsterBase> m_FocusMonster;
    const TDLevelConfig* m_LevelConfig = nullptr;                  // the table's row
    int m_dungeonID = -1;
    int m_Progress = 0;
    int m_Round = 0;
    bool m_BattleEnd = false;                                      // set once; clears are ignored after
    bool m_IsListening = false;                                    // the level's listeners are on
    int m_LastStartedAttacks = 0;                                  // attacks the last clear started
    Outcome m_Outcome;
};

}  // namespace Fenmark::Game
