#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class ChapterAreaCtrller;
class SceneLevelMapCtrller;

// One chapter on the level map's strip: open up to the current chapter (the arrow on the
// current one), its artwork grey while locked; a tap asks the map to open the chapter. The
// guide can pick it (the others stop reacting) or switch every map button off. Main thread.
class ChapterButtonCtrller : public Engine::Behaviour {
public:
    void LoadObjects();
    void Init(SceneLevelMapCtrller* ctrller);
    void DeInit();
    void OnClickChapterBtn();
    void OnPickGuideChapter(int key, const Halvern::EventParam& args);
    void OnRefreshBtnClickStatus(int key, const Halvern::EventParam& args);

    [[nodiscard]] int GetChapterId() const { return chapterId; }
    [[nodiscard]] bool IsLeftestChap() const { return isLeftestChap; }
    [[nodiscard]] bool canClick() const { return m_CanClick; }
    [[nodiscard]] Engine::Button* button() const { return m_BtnClick.Get(); }
    [[nodiscard]] Engine::Image* image() const { return imgChapter.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // A button destroyed without the map's clean-up leaves no listener behind.
    void OnDestroy() override { DeInit(); }

private:
    int chapterId = 0;                          // from the template
    bool isLeftestChap = false;                 // the leftmost button: the strip's origin
    Engine::Ref<Engine::Image> imgChapter;      // shows the state sprite
    Engine::Ref<ChapterAreaCtrller> areaCtrller;
    Engine::Ref<Engine::Transform> trsArrow;    // the current chapter's arrow, shared
    Engine::Ref<Engine::Text> m_TxtId;
    Engine::Ref<Engine::Button> m_BtnClick;
    bool m_CanClick = true;
    bool m_IsListening = false;
    Halvern::OnEvent m_OnPick{this, &ChapterButtonCtrller::OnPickGuideChapter};
    Halvern::OnEvent m_OnClickStatus{this, &ChapterButtonCtrller::OnRefreshBtnClickStatus};
};

}  // namespace Fenmark::Game
