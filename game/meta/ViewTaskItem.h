#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class DailyTaskData;
class PressAndHoldButton;
class TDTaskConfig;
class TaskPanel;

// One row of the task panel: the task's description, progress bar, rewards and its button
// ("Go" while open, "Get" once completed, hidden once claimed). Holding a row whose
// description was cut shows the whole text in the panel's tip. Owned by the panel's list;
// main thread.
class ViewTaskItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Binds the row to the day's task of that id and to its panel.
    void Init(int taskId, TaskPanel* panel);
    void RefreshUI();
    void RefreshProgress();
    void RefreshDesc();
    // The row's button: nothing once claimed, the go shortcut while open, else the claim.
    void OnClickGet();
    // Grants the row's rewards, then records the claim.
    void GetReward();
    void OnHold(Engine::GameObject* pressed);
    void OnHoldRelease();
    void OnRefreshUI(int key, const Halvern::EventParam& args);

    // 0 claimable, 1 open, 2 claimed (the list's first sort key).
    [[nodiscard]] int GetStatus() const;
    [[nodiscard]] int GetOrder1() const;
    [[nodiscard]] int GetOrder2() const;
    [[nodiscard]] int taskId() const { return m_TaskId; }
    [[nodiscard]] bool canShowTip() const { return m_CanShowTip; }
    [[nodiscard]] const std::string& fullDesc() const { return m_StrDesc; }

private:
    [[nodiscard]] DailyTaskData* SaveData() const;  // looked up again: the save's list may move
    [[nodiscard]] const TDTaskConfig* Conf() const;
    [[nodiscard]] std::string FormatDesc(const DailyTaskData& task, const TDTaskConfig& row) const;

    Engine::Ref<Engine::Text> m_TxtName;      // not filled
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtBtn;
    Engine::Ref<Engine::Text> m_TxtComplete;  // not filled
    Engine::Ref<Engine::Text> m_TxtBar;
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgBtnBg;
    Engine::Ref<Engine::Image> m_ImgBar;
    Engine::Ref<Engine::GameObject> m_ImgRedDot;
    Engine::Ref<Engine::Transform> m_GoRwdRoot;       // reward slots, each a ViewPropItem
    Engine::Ref<Engine::GameObject> m_GoCompleteRoot;  // the claimed mark
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<PressAndHoldButton> m_HoldBtn;
    Engine::Ref<Engine::Text> m_TxtDescTip;           // not filled
    Engine::Ref<Engine::Transform> m_GoTipPosTrans;   // where the tip stands

    int m_TaskId = 0;
    Engine::Ref<TaskPanel> m_HoldingPanel;
    std::vector<std::pair<int, int>> m_RwdList;  // the row's rewards: item id, count
    bool m_HvInit = false;               // button listeners added
    bool m_CanShowTip = false;           // the description was cut
    std::string m_StrDesc;               // the full description
};

}  // namespace Fenmark::Game
