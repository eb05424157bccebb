#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/IUListItemView.h"
#include "services/facebook/FacebookUserInfo.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {

class FBPhotoView;
class IUListView;

// One line of the friends' ranking: place ("No." + place, a crown for the first three),
// photo, name (from the fourth place on) and best score on alternating backgrounds.
// Owned by its scene object; main thread.
class FBRankCell : public IUListItemView {
public:
    void SetData(const std::shared_ptr<UserInfoBase>& data, int index);
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_RankNum;
    Engine::Ref<Engine::Text> m_NameLabel;
    Engine::Ref<Engine::Text> m_MaxScore;
    Engine::Ref<FBPhotoView> m_Icon;
    Engine::Ref<Engine::Image> m_SelfBackGround;
    Engine::Color m_FirstColor{1.f, 1.f, 1.f, 1.f};   // even places
    Engine::Color m_ScenedColor{0.9f, 0.9f, 0.9f, 1.f};  // odd places
    Engine::Ref<Engine::Image> m_RankIcon;
    std::vector<Engine::Sprite> m_CrownImage;  // places 1 to 3
};

// The friends' score ranking: a login button while the player lacks publish permission,
// the list of the score board (refreshed when due, 30 at most) hidden while empty, and a
// listener told when the list turns shown or hidden. Owned by its scene object; main thread.
class FBRankPanel : public AbstractPanel {
public:
    static constexpr int kRankLimit = 30;

    [[nodiscard]] bool isReady2Show() const { return m_IsReadyShow; }
    // The one listener; called only when the ready flag changes.
    void RegisterReadyShowListener(Run<> callback) { m_ReadyShowCallback = std::move(callback); }
    void Redraw();
    void RedrawList();
    [[nodiscard]] const std::vector<std::shared_ptr<UserInfoBase>>& dataArray() const { return m_DataArray; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;

private:
    void OnClickLogin();
    void OnLoginEvent(int, const EventParam&) { Redraw(); }
    void OnRankEvent(int, const EventParam&) { RedrawList(); }
    void OnRenderCell(Engine::Transform* cell, int index);
    void SetReady(bool isReady);

    Engine::Ref<Engine::Button> m_LoginButton;
    Engine::Ref<IUListView> m_ListView;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<std::shared_ptr<UserInfoBase>> m_DataArray;  // the users shown
    bool m_IsReadyShow = false;
    Run<> m_ReadyShowCallback;
};

}  // namespace Halvern
