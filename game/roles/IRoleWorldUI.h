#pragma once

#include "engine/scene/Ref.h"

#include <string_view>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

class RoleData;
class WorldUI_RoleInfo;
class WorldUI_VaryInfo;
class WorldUI_WarningPoint;

// The battle's world-space panel as the roles reach it: info bars over monsters, floating
// numbers over hits, warning marks over ready skills. The panel implements it and installs
// itself when it is created (RoleWorldUI::Install); elements are handed out as handles that
// read null once their object is gone. Every call answers none (and does nothing) for an
// element the panel does not list. Main thread only.
class IRoleWorldUI {
public:
    virtual ~IRoleWorldUI() = default;

    // --- info bars (follow the role's model)
    virtual Engine::Ref<WorldUI_RoleInfo> AllocateRoleInfo(RoleData& data, bool showHp, bool showMp,
                                                           std::string_view actPreStr) = 0;
    virtual void ShowRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, RoleData& data, bool showHp, bool showMp,
                              std::string_view actPreStr) = 0;
    virtual void HideRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, bool instance) = 0;

    // --- pop-ups over a target (placed once; they end by their own animation)
    virtual Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform* target, int count, int attrIndex,
                                                           bool isCrit) = 0;
    virtual Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform* target, std::string_view str) = 0;

    // --- warning marks (follow a transform, deltaY above it)
    virtual Engine::Ref<WorldUI_WarningPoint> AllocateWarningPoint(Engine::Transform* trsFollow, float deltaY) = 0;
    virtual void ShowWarning(const Engine::Ref<WorldUI_WarningPoint>& info) = 0;
    virtual void HideWarning(const Engine::Ref<WorldUI_WarningPoint>& info, bool instance) = 0;
};

// Where the roles find the world-space panel.
class RoleWorldUI {
public:
    RoleWorldUI() = delete;
    static void Install(IRoleWorldUI* ui);
    [[nodiscard]] static IRoleWorldUI* Get();
    static void Uninstall(const IRoleWorldUI* ui);
};

}  // namespace Fenmark::Game
