#include "framework/ui/MsgBox.h"

#include "framework/ui/EngineUI.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> okCallback,
                  Run<> cancelCallback, std::string okTitle, std::string cancelTitle) {
    m_Builder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(okCallback))
        .SetCancelListener(std::move(cancelCallback))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

void MsgBox::MsgBoxBuilder::Reset() {
    m_Title.clear();
    m_Context.clear();
    m_IsModal = false;
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
    m_OKButtonTitle.clear();
    m_CancelButtonTitle.clear();
}

void MsgBox::MsgBoxBuilder::Show() {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    // The shared builder lives as long as the singleton and is read when the box is ready.
    // A caller's own builder may be gone by the next open pass, so its values go with the
    // callback as a copy.
    if (m_AutoReset) {
        mgr->OpenTopPanel(EngineUI::MsgBoxPanel, UIMgr::OpenCallback([this](AbstractPanel* panel) { Apply(panel); }),
                          EventParam{});
        return;
    }
    mgr->OpenTopPanel(EngineUI::MsgBoxPanel,
                      UIMgr::OpenCallback([copy = *this](AbstractPanel* panel) mutable { copy.Apply(panel); }),
                      EventParam{});
}

void MsgBox::MsgBoxBuilder::Apply(AbstractPanel* panel) {
    auto* box = dynamic_cast<MsgBoxPanel*>(panel);
    if (!box) return;
    if (box->uiStyle() != m_UIStyle) box->SetUIStyle(m_UIStyle);
    box->SetTitle(m_Title);
    box->SetContext(m_Context);
    box->SetOkListener(m_OkListener);
    box->SetCancelListener(m_CancelListener);
    box->SetOkButtonTitle(m_OKButtonTitle);
    box->SetCancelButtonTitle(m_CancelButtonTitle);
    box->SetHideMask(m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
    if (m_AutoReset) Reset();
}

}  // namespace Halvern
