#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "game/roles/IRoleWorldUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Fenmark::Game {

class WorldUI_AttrInfo;
class WorldUI_RoleInfo;
class WorldUI_VaryInfo;
class WorldUI_WarningPoint;

// The battle's layer of UI over the scene: info bars, pop-ups, warning marks and element
// marks (pooled copies of the panel's templates), the focus ring and the forbidden mark. The
// battle scene opens it; the roles reach it through RoleWorldUI, other battle code through S.
// Owned by its scene object; main thread only.
class WorldUIPanel : public Halvern::AbstractPanel, public IRoleWorldUI {
public:
    static Engine::Ref<WorldUIPanel> S;  // the panel created first; reads null once it is gone

    // Takes itself off the roles however it goes (a world reset skips the panel's own close).
    ~WorldUIPanel() override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- info bars
    Engine::Ref<WorldUI_RoleInfo> AllocateRoleInfo(RoleData& data, bool showHp, bool showMp,
                                                   std::string_view actPreStr) override;
    void ShowRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, RoleData& data, bool showHp, bool showMp,
                      std::string_view actPreStr) override;
    void HideRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, bool instance) override;
    // --- element marks
    Engine::Ref<WorldUI_AttrInfo> AllocateAttrInfo(Engine::Transform* target);
    void HideAttrInfo(const Engine::Ref<WorldUI_AttrInfo>& info, bool instance);
    // --- pop-ups
    Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform* target, int count, int attrIndex,
                                                   bool isCrit) override;
    Engine::Ref<WorldUI_VaryInfo> AllocateVaryInfo(Engine::Transform* target, std::string_view str) override;
    void HideVaryInfo(const Engine::Ref<WorldUI_VaryInfo>& info);
    // --- warning marks
    Engine::Ref<WorldUI_WarningPoint> AllocateWarningPoint(Engine::Transform* trsFollow, float deltaY) override;
    void ShowWarning(const Engine::Ref<WorldUI_WarningPoint>& info) override;
    void HideWarning(const Engine::Ref<WorldUI_WarningPoint>& info, bool instance) override;
    // --- focus ring and forbidden mark
    void SetFocusPos(Engine::Vector3 worldPos);
    void HideFocus();
    void SetForbiddenPos(Engine::Vector3 screenPos);

    // --- pooling of the elements (they return themselves through the effect pools)
    // Back into its pool when it is a live copy; anything else is left alone.
    static void Despawn(Engine::GameObject* obj);
    // A pop-up that went back by itself leaves the list, so closing never returns it again.
    void OnVaryInfoDone(WorldUI_VaryInfo* info);

    // --- what tests and tools read
    [[nodiscard]] int roleInfoCount() const { return static_cast<int>(m_CachedRoleInfos.size()); }
    [[nodiscard]] int attrInfoCount() const { return static_cast<int>(m_CachedAttrInfos.size()); }
    [[nodiscard]] int varyInfoCount() const { return static_cast<int>(m_CahchedVaryInfos.size()); }
    [[nodiscard]] int warningPointCount() const { return static_cast<int>(m_CahchedWarningPoints.size()); }
    [[nodiscard]] Engine::Image* imgFocus() const { return m_ImgFocus.Get(); }
    [[nodiscard]] Engine::Image* imgForbidden() const { return m_ImgForbidden.Get(); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void BeforDestroy() override;

private:
    // Spawns, names and parents an element under the panel with zero rotation.
    Engine::GameObject* SpawnElement(Engine::GameObject* templateObject, const std::string& name);
    // The UI position of a world point through the main and the UI camera.
    void PlaceAtScenePos(Engine::Transform& target, Engine::Vector3 worldPos) const;
    void PlaceVaryInfo(WorldUI_VaryInfo& info, Engine::Transform* target);

    Engine::Ref<Engine::GameObject> m_RoleInfo;
    Engine::Ref<Engine::GameObject> m_AttrInfo;
    Engine::Ref<Engine::GameObject> m_VaryInfo;
    Engine::Ref<Engine::GameObject> m_WarningPoint;
    std::vector<Engine::Ref<WorldUI_RoleInfo>> m_CachedRoleInfos;
    std::vector<Engine::Ref<WorldUI_AttrInfo>> m_CachedAttrInfos;
    std::vector<Engine::Ref<WorldUI_VaryInfo>> m_CahchedVaryInfos;
    std::vector<Engine::Ref<WorldUI_WarningPoint>> m_CahchedWarningPoints;
    Engine::Ref<Engine::Image> m_ImgFocus;
    Engine::Ref<Engine::Image> m_ImgForbidden;
};

}  // namespace Fenmark::Game
