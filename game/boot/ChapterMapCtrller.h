#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/boot/LevelMapUIAnimBase.h"

namespace Engine {
class Button;
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class SceneLevelMapCtrller;

// A chapter's map (the root of a "Chapter<id>" template): its level buttons with their
// states and stars, the path between them coloured up to the current level, and the back
// button that slides it away. Main thread.
class ChapterMapCtrller : public LevelMapUIAnimBase {
public:
    static constexpr const char* kPassedPathColor = "ffa200";
    static constexpr const char* kOpenPathColor = "49ae68";

    void Init(SceneLevelMapCtrller* ctrller, int chapterId);
    void OnClickBack();
    void OnRefreshBtnClickStatus(int key, const Halvern::EventParam& args);
    void OnPickGuideLevelMapStatus(int key, const Halvern::EventParam& args);

    [[nodiscard]] int chapterId() const { return m_ChapterId; }
    [[nodiscard]] bool canClick() const { return m_CanClick; }
    [[nodiscard]] Engine::Button* backButton() const { return m_BtnBack.Get(); }
    [[nodiscard]] Engine::Transform* pathRoot() const { return m_TrsPathRoot.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelHideBegin() override;
    void OnPanelHideComplete() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> m_BtnBack;        // from the template
    Engine::Ref<Engine::Transform> m_TrsPathRoot;  // parent of the path images
    int m_ChapterId = 0;
    bool m_CanClick = true;
    bool m_IsListening = false;
    Halvern::OnEvent m_OnClickStatus{this, &ChapterMapCtrller::OnRefreshBtnClickStatus};
    Halvern::OnEvent m_OnMapStatus{this, &ChapterMapCtrller::OnPickGuideLevelMapStatus};
};

}  // namespace Fenmark::Game
