#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class RoleBase;

// The battle as its roles see it: the fight's cast (the player, the heroes, the wave's living
// monsters, the focused one), where role models hang, the loader they come through, the
// pooled effects played on them and the camera's shake. The battle manager implements it and
// installs itself while a fight runs (RoleBattle::Install); without one, roles find no targets,
// hang their models at the scene root and play no effects. Main thread only.
class IRoleBattle {
public:
    using RoleList = std::vector<std::shared_ptr<RoleBase>>;

    virtual ~IRoleBattle() = default;

    // --- the cast
    [[nodiscard]] virtual std::shared_ptr<RoleBase> GetPlayer() = 0;
    // The fight team in fight-list order (a copy).
    [[nodiscard]] virtual RoleList GetAllFriends() = 0;
    // The current wave's monsters still in the fight (a copy).
    [[nodiscard]] virtual RoleList GetCurProgressAliveMonsters() = 0;
    // The monster the player focused, or nullptr.
    [[nodiscard]] virtual std::shared_ptr<RoleBase> focusingMonster() = 0;
    // A hero drawn uniformly; nullptr without heroes.
    [[nodiscard]] virtual std::shared_ptr<RoleBase> GetRanFriend() = 0;
    // A dying role leaves the wave and the living list (other roles are ignored).
    virtual void RemoveRole(RoleBase* role) = 0;

    // --- scene
    [[nodiscard]] virtual Halvern::ResLoader* resLoader() = 0;
    [[nodiscard]] virtual Engine::Transform* trsFriendRoot() = 0;
    [[nodiscard]] virtual Engine::Transform* trsMonsterRoot() = 0;

    // --- effects (pooled copies of named effect templates)
    // The played effect's object, or nullptr (an empty or unknown name).
    virtual Engine::GameObject* PlayPosEffect(std::string_view effName, Engine::Vector3 pos) = 0;
    // Loads the effect and warms its pool, so the first use loads nothing.
    virtual void PreLoadWithPool(std::string_view effName) = 0;
    // The effect stays until it is ended (no lifetime of its own).
    virtual void SetEffectEndless(Engine::GameObject* effect) = 0;
    // Every renderer of the effect at that sorting order plus its authored one.
    virtual void SetEffectLayers(Engine::GameObject* effect, int layer) = 0;
    // The effect's lifetime ends now; it fades out and goes back to its pool.
    virtual void EndEffect(Engine::GameObject* effect) = 0;

    // --- camera
    virtual void ShakeCamera(float magnitude, float roughness, float fadeTime) = 0;

    // --- timing and flights (actions and skills)
    using ReachCall = std::function<void(Engine::Vector3, std::shared_ptr<RoleBase>)>;
    // Runs the call after that many real seconds unless the battle ends first (0: next frame).
    virtual void CallWithDelay(float seconds, std::function<void()> call) = 0;
    // Flies the named bullet effect from start to end (straight, or on an arc parabolaHeight
    // above the line) at the target, and calls onReach with where it landed and the target.
    // False when no bullet left (an empty or unknown name, a full pool): nothing calls back.
    virtual bool FlyBullet(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end,
                           bool isParabola, float parabolaHeight, std::shared_ptr<RoleBase> target, ReachCall onReach) = 0;

    // --- monster skills and deaths
    // Spends one skill-shield charge of the player; false when it had none.
    [[nodiscard]] virtual bool CostPlayerSkillShield() = 0;
    // A dying monster with the death-explosion buff hits every other monster of the wave.
    virtual void HandleRoleDeathExpolde(RoleBase* role) = 0;
};

// Where the roles find the running battle.
class RoleBattle {
public:
    RoleBattle() = delete;
    // The battle installs itself at level start and takes itself off (nullptr) when it ends.
    static void Install(IRoleBattle* battle);
    // The battle, or nullptr.
    [[nodiscard]] static IRoleBattle* Get();
    // Only when it is the installed one.
    static void Uninstall(const IRoleBattle* battle);
};

}  // namespace Fenmark::Game
