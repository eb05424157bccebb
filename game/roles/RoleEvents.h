#pragma once

#include "engine/base/Value.h"
#include "framework/core/OnEvent.h"
#include "game/core/EventID.h"

#include <memory>
#include <string_view>

namespace Fenmark::Game {

class RoleBase;
class RoleBuffInfo;
struct RoleDmgPac;

// How roles, hit packets and buff records travel in event arguments, and the sends the role
// classes share. A role goes as a shared RoleBase (so a listener can keep it), a packet and a
// record as the shared object itself (a listener may rewrite the packet). Main thread only.
class RoleEvents {
public:
    RoleEvents() = delete;

    // --- arguments
    [[nodiscard]] static Engine::Value RoleArg(RoleBase* role);
    // The role an argument carries; nullptr for anything else (none, a number).
    [[nodiscard]] static RoleBase* RoleOf(const Engine::Value& arg);
    [[nodiscard]] static std::shared_ptr<RoleBase> SharedRoleOf(const Engine::Value& arg);
    [[nodiscard]] static std::shared_ptr<RoleDmgPac> PacOf(const Engine::Value& arg);
    [[nodiscard]] static std::shared_ptr<RoleBuffInfo> BuffOf(const Engine::Value& arg);
    // The argument at the index, or a null value past the end.
    [[nodiscard]] static const Engine::Value& ArgAt(const Halvern::EventParam& args, std::size_t index);

    // --- sends
    static void Send(EventID id, const Halvern::EventParam& args);
    // One id argument: the role's entity id.
    static void SendForEntity(EventID id, int entityId);
    // EventID::OnShieldAdd with (kind, role): "atk" or "skill".
    static void SendShieldAdd(std::string_view kind, RoleBase* role);
};

}  // namespace Fenmark::Game
