#pragma once

#include "engine/base/Math.h"
#include "engine/render/SkeletonAnimation.h"
#include "framework/core/OnEvent.h"
#include "framework/core/Run.h"
#include "game/roles/EntityBase.h"
#include "game/roles/RoleData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class RoleData;

// A battle role (monster, hero, the player): an entity with its role data, its turn entry,
// its targets, its place in the scene and its body animations. The kinds build their data
// from their table rows and add their components in a fixed order. Shared (see EntityBase);
// main thread only.
class RoleBase : public EntityBase {
public:
    using RoleList = std::vector<std::shared_ptr<RoleBase>>;

    ~RoleBase() override;

    [[nodiscard]] RoleData* baseData() const { return m_Data.get(); }

    // --- turn and targets
    // The role's turn begins (the callers pass no arguments); the base does nothing.
    virtual void DoBattleRound(const Halvern::EventParam& args);
    [[nodiscard]] virtual std::shared_ptr<RoleBase> PickTarget();
    // A new list.
    [[nodiscard]] virtual RoleList PickAllTargets();

    // --- place: the model's world position (zero without a model)
    [[nodiscard]] virtual Engine::Vector3 GetPos();
    // Stops the model's running tweens and places it; nothing without a model.
    void SetPos(Engine::Vector3 position);
    // Stage entrance and exit do nothing; the exit's callback is never called.
    void EnterStage(int slot, Engine::Vector3 offset, float time) {
        (void)slot;
        (void)offset;
        (void)time;
    }
    void LeaveStage(Engine::Vector3 scale, float offset, float time, const Halvern::Run<>& callback) {
        (void)scale;
        (void)offset;
        (void)time;
        (void)callback;
    }

    // --- body animation (on the skeleton of the role's model)
    // Starts the animation on the track (replacing what it played) and stores the completion
    // callback; an animation of that name and loop flag already on the track is kept, callback
    // and all. Null without a skeleton.
    Engine::SkeletonAnimation::Entry PlayBodyAnim(std::string_view animName, bool loop, int layer = 0,
                                                  Halvern::Run<> callback = nullptr, bool callbackDirty = false);
    // The first once, the middle ones queued once, the last queued with lastLoop; its entry.
    Engine::SkeletonAnimation::Entry PlayBodyAnims(const std::vector<std::string>& animNames, bool lastLoop,
                                                   int layer = 0);
    // Drops the stored completion callback.
    void CleanAnimCallback();

protected:
    RoleBase() = default;
    // Drops the data's skill cache (its targets may be roles that hold this one).
    void DisposeGC() override;
    // Takes the kind's data and fills it from its row (the kind's constructor, before its components).
    template <class T>
    T* InitData(std::unique_ptr<T> data) {
        T* kind = data.get();
        m_Data = std::move(data);
        m_Data->InitFromConf();
        return kind;
    }
    // The running battle's loader that role models come through; null without a battle.
    [[nodiscard]] static Halvern::ResLoader* BattleLoader();
    // EventID::OnDoBattleRound with the role's id followed by the arguments.
    void SendDoBattleRound(const Halvern::EventParam& args) const;
    // The running battle's living monsters (a copy); empty without a battle.
    [[nodiscard]] static RoleList AliveMonsters();

    std::unique_ptr<RoleData> m_Data;  // made by the kind's constructor
};

}  // namespace Fenmark::Game
