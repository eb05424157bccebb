#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/Run.h"
#include "framework/ui/TipsBehaviour.h"

namespace Halvern {

class AbstractPanel;

// A tips behaviour that closes the panel it sits on when the player taps outside it, or
// runs its listener instead. Taps in the frame the panel stack changed, on a panel that is
// not open or not on top (when checking only the top), or in the frame that opened it are
// ignored. Owned by its scene object; main thread only.
class TipsPanel : public TipsBehaviour {
public:
    void SetOnClickEmptyListener(Run<> listener) { m_Listener = std::move(listener); }
    void SetCheckOnlyTop(bool checkOnlyTop) { m_CheckOnlyTop = checkOnlyTop; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickEmptyArea() override;

private:
    void OnPanelUpdate(int key, const EventParam& param);

    Engine::Ref<AbstractPanel> m_Panel;  // from the same object when not set
    bool m_CheckOnlyTop = true;
    bool m_UseShowHideAnim = false;      // kept for templates; closes like the plain form here
    Run<> m_Listener;
    int m_PanelEventFrame = -1;          // frame of the last panel-stack update
};

}  // namespace Halvern
