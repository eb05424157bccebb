/*
 * Checks how FSMStateFactory answers registrations it does not take: a null creator is logged, a
 * second creator for a key throws, and a second state for a cached key is dropped. Enum values and
 * their plain numbers address the same entries.
 */
#include "framework/core/FSMStateFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"

using Halvern::FSMState;
using Halvern::FSMStateFactory;

namespace {

enum class RoleStateID : int { Idle = 1, Attack = 2 };
ENGINE_ENUM_NAMES(RoleStateID, Idle, Attack)

struct Role {};
class IdleState : public FSMState<Role> {};
class AttackState : public FSMState<Role> {};

TEST(FSMStateFactoryTest, CreatorRegistrationRefusesMissingAndDuplicateCreators) {
    Engine::LogCapture log;
    FSMStateFactory<Role> factory(false);
    factory.RegisterCreator(RoleStateID::Idle, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogKind::kError, "Can not register null State Creator."));
    EXPECT_EQ(factory.GetState(RoleStateID::Idle, false), nullptr);  // still no creator map: silent
    EXPECT_EQ(log.Count(Engine::LogKind::kWarning), 0);

    factory.RegisterCreator(RoleStateID::Idle, [] { return std::make_shared<IdleState>(); });
    // The number 1 is the value of RoleStateID::Idle, so this counts as a second creator for the
    // same key.
    EXPECT_THROW(factory.RegisterCreator(1, [] { return std::make_shared<AttackState>(); }),
                 Engine::ArgumentException);

    auto ready = std::make_shared<AttackState>();
    factory.RegisterState(RoleStateID::Attack, ready);
    factory.RegisterState(RoleStateID::Attack, std::make_shared<AttackState>());  // cached key keeps its state
    EXPECT_EQ(factory.GetStateFromCache(2), ready);
    // Attack has no creator, so this state can only come from the cache.
    EXPECT_EQ(factory.GetState(RoleStateID::Attack, false), ready);
    factory.UnRegisterCreator(RoleStateID::Idle);
    // Idle was never built, so no cached instance can stand in for the removed creator.
    EXPECT_EQ(factory.GetState(RoleStateID::Idle, false), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "Not Find State Creator For: Idle"));
}

}  // namespace
