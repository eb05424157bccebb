#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class CashoutBtn;
class MiddleUIButtonItemBase;

// The two button columns at the edges of the home screen that lead to the daily and side
// features (star box, dungeons, turntable, sign-in, summon, gift) and the cash-out button.
// Its buttons are built once per panel object from the "Middle_Right" and "Middle_Left" menu
// rows; every one recomputes itself on EventID::OnRefreshRedPoint. Cache count 0. Main thread.
class MiddleUIPanel : public Halvern::AbstractAnimPanel {
public:
    [[nodiscard]] const std::vector<Engine::Ref<MiddleUIButtonItemBase>>& buttons() const { return m_LstMiddleBtns; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void InitButtons();
    void BuildColumn(const char* posType, Engine::Transform* column);

    Engine::Ref<Engine::GameObject> m_BtnItem;  // the inactive button template
    Engine::Ref<Engine::Transform> m_PnlRight;
    Engine::Ref<Engine::Transform> m_PnlLeft;
    Engine::Ref<CashoutBtn> m_CashoutBtn;
    std::vector<Engine::Ref<MiddleUIButtonItemBase>> m_LstMiddleBtns;  // right column first
};

}  // namespace Fenmark::Game
