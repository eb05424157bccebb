/*
 * Routes a text to the panel with the given id, either at once when the panel is found or through
 * a callback after it opens.
 */
#include "framework/ui/FloatMessage.h"

#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void FloatMessage::ShowMsg(const std::string& msg) { Show(EngineUI::FloatMessagePanel, msg); }

void FloatMessage::ShowLightMsg(const std::string& msg) { Show(EngineUI::LightMessagePanel, msg); }

void FloatMessage::Show(EngineUI panelId, const std::string& msg) {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    if (auto* panel = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(panelId))) {
        panel->ShowMsg(msg);
        return;
    }
    // The callback holds its own copy of the text, as msg may be gone when it runs. The parameters
    // stay empty, so the text arrives only this way.
    mgr->OpenPanel(panelId, UIMgr::OpenCallback([msg](AbstractPanel* opened) {
                       if (auto* panel = dynamic_cast<FloatMessagePanel*>(opened)) panel->ShowMsg(msg);
                   }),
                   EventParam{});
}

}  // namespace Halvern
