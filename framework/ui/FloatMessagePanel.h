#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FloatMsg.h"
#include "framework/ui/UIRoot.h"

#include <memory>
#include <stack>
#include <string>

namespace Halvern {

class SceneObjectPool;

// Short texts floating up over every panel without blocking input: at most one new text
// per send interval (real time), the others wait, newest first; each item moves from the
// start to the end point, then fades, and goes back to the pool. The panel closes itself
// when nothing is left to show. Owned by its scene object; main thread only.
class FloatMessagePanel : public AbstractPanel {
public:
    static constexpr int kSortIndex = UIRoot::FLOAT_PANEL_INDEX;  // above every layer

    [[nodiscard]] int sortIndex() const override { return kSortIndex; }

    // --- texts
    void ShowMsg(const std::string& msg) { PlayFloatMessage(msg); }
    void PlayFloatMessage(const std::string& msg);
    void PlayFloatMessage(const std::string& msg, Engine::Vector3 from, Engine::Vector3 to) {
        (void)from;
        (void)to;
        PlayFloatMessage(msg);
    }

    // --- what tests and tools read
    [[nodiscard]] int waitingCount() const { return static_cast<int>(m_MsgList.size()); }
    [[nodiscard]] int animItemCount() const { return m_AnimItemCount; }
    [[nodiscard]] bool isOpen() const { return m_IsOpen; }
    [[nodiscard]] Engine::Transform* itemRoot() const { return m_Root.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override { InitFloatMessage(); }
    void OnOpen() override { m_IsOpen = true; }
    void OnClose() override { m_IsOpen = false; }
    void OnPanelOpen(const EventParam& args) override;
    void Update() override;
    void BeforDestroy() override;

private:
    void InitFloatMessage();
    void ShowMsg(const FloatMsg& msgVo, bool check);
    void OnItemFaded(Engine::GameObject* item);

    Engine::Ref<Engine::GameObject> m_ItemTemplate;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_EndPos;
    float m_AnimTime = 1.f;                      // seconds of the move and of the fade
    float m_SendOffsetTime = 0.1f;               // least real time between two shown texts
    std::stack<FloatMsg> m_MsgList;              // waiting texts, last in first out
    std::unique_ptr<SceneObjectPool> m_ItemPool;
    float m_LastSendTime = -1000.f;              // real time of the last shown text
    int m_AnimItemCount = 0;
    bool m_IsOpen = false;
    bool m_IsInit = false;
    Engine::Color m_InitColor;                   // the template's text colour, restored on reuse
};

}  // namespace Halvern
