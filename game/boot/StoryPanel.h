#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// The three-page intro story before the first level: next and back between the pages, and
// the last page's next starts level 2000001. A dimming mask lies behind it while it is open.
class StoryPanel : public Halvern::AbstractAnimPanel {
public:
    enum class Enum_StoryType : int { FirstEnter = 0 };

    static constexpr int kFirstLevel = 2000001;
    static constexpr float kShowDelaySeconds = 0.2f;

    // Page names "FirstEnter_1" to "FirstEnter_3", as the pages' buttons pass them.
    void OnClickNext(const std::string& page);
    void OnClickPrev(const std::string& page);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    void ShowPages(int count);
    void StartGame();
    // The pages' buttons, bound in code (templates bind no listeners).
    void OnNext1() { OnClickNext("FirstEnter_1"); }
    void OnNext2() { OnClickNext("FirstEnter_2"); }
    void OnNext3() { OnClickNext("FirstEnter_3"); }
    void OnPrev1() { OnClickPrev("FirstEnter_1"); }
    void OnPrev2() { OnClickPrev("FirstEnter_2"); }
    void OnPrev3() { OnClickPrev("FirstEnter_3"); }

    std::vector<Engine::Ref<Engine::Transform>> m_LstEnter;  // from the template; not read
    int m_ShowTimer = -1;
    bool m_IsStarting = false;  // hiding to close after the last page
};

}  // namespace Fenmark::Game
