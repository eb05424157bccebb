/*
 * Packs roles into event arguments, unpacks roles, packets and buff records from them, and
 * forwards sends to the event bus. Senders wrap a role with RoleArg; listeners pick an argument
 * with ArgAt and turn it back with the matching reader.
 */
#include "game/roles/RoleEvents.h"

#include "framework/core/EventSystem.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleDmgPac.h"

namespace Fenmark::Game {

Engine::Value RoleEvents::RoleArg(RoleBase* role) {
    if (!role) return {};
    // A role made outside EntityBase::New is not shared and goes as none.
    std::shared_ptr<EntityBase> shared = role->weak_from_this().lock();
    // The cast shares ownership with the entity's existing owner, so a queued or stored argument
    // keeps the role alive.
    return Engine::Value(std::static_pointer_cast<RoleBase>(std::move(shared)));
}

// The raw pointer holds no ownership; a listener that keeps the role should take SharedRoleOf
// instead.
RoleBase* RoleEvents::RoleOf(const Engine::Value& arg) { return arg.GetShared<RoleBase>().get(); }

std::shared_ptr<RoleBase> RoleEvents::SharedRoleOf(const Engine::Value& arg) { return arg.GetShared<RoleBase>(); }

std::shared_ptr<RoleDmgPac> RoleEvents::PacOf(const Engine::Value& arg) { return arg.GetShared<RoleDmgPac>(); }

std::shared_ptr<RoleBuffInfo> RoleEvents::BuffOf(const Engine::Value& arg) { return arg.GetShared<RoleBuffInfo>(); }

const Engine::Value& RoleEvents::ArgAt(const Halvern::EventParam& args, std::size_t index) {
    // Static, so the returned reference stays valid after the call.
    static const Engine::Value s_None;
    return index < args.size() ? args[index] : s_None;
}

void RoleEvents::Send(EventID id, const Halvern::EventParam& args) { Halvern::EventSystem::S().Send(id, args); }

void RoleEvents::SendForEntity(EventID id, int entityId) { Send(id, {entityId}); }

void RoleEvents::SendShieldAdd(std::string_view kind, RoleBase* role) {
    Send(EventID::OnShieldAdd, {kind, RoleArg(role)});
}

}  // namespace Fenmark::Game
