#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/Run.h"
#include "framework/ui/TipsBehaviour.h"

namespace Halvern {

class AbstractPanel;

// A tips behaviour that closes the panel it sits on when the player taps outside it (or
// hides it with its animation), or runs its listener instead. It watches only while its
// panel is open: the panel's open and close view events switch it on and off. Taps in the
// frame the panel stack changed, on a panel that is not open or not on top (when checking
// only the top), or in the frame that opened it are ignored. Owned by its scene object;
// main thread only.
class TipsPanel : public TipsBehaviour {
public:
    void SetOnClickEmptyListener(Run<> listener) { m_Listener = std::move(listener); }
    void SetCheckOnlyTop(bool checkOnlyTop) { m_CheckOnlyTop = checkOnlyTop; }
    void SetUseShowHideAnim(bool useShowHideAnim) { m_UseShowHideAnim = useShowHideAnim; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickEmptyArea() override;

private:
    void OnPanelUpdate(int key, const EventParam& param);
    void OnPanelViewEvent(int key, const EventParam& args);

    Engine::Ref<AbstractPanel> m_Panel;  // from the same object when not set
    bool m_CheckOnlyTop = true;
    bool m_UseShowHideAnim = false;      // hide with the panel's animation instead of closing
    Run<> m_Listener;
    int m_PanelEventFrame = -1;          // frame of the last panel-stack update
    int m_RegisteredPanelID = -1;        // panel id whose view events this listens to
};

}  // namespace Halvern
