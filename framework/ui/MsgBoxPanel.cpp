/*
 * Shows the values it is given in the dialog's widgets and turns a button click into a listener
 * call followed by closing. OnUIInit wires the clicks once the widgets exist, the setters then
 * fill in texts, style and listeners before each show, and OnClose drops the listeners again.
 * Widget references may be empty, so a template that lacks one still works.
 */
#include "framework/ui/MsgBoxPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Halvern {

void MsgBoxPanel::OnUIInit() {
    if (Engine::Button* cancel = m_CancelButton.Get()) cancel->onClick.AddListener(this, &MsgBoxPanel::OnCloseButtonClick);
    if (Engine::Button* ok = m_OkButton.Get()) ok->onClick.AddListener(this, &MsgBoxPanel::OnOkButtonClick);
    if (Engine::Button* centre = m_CenterButton.Get()) centre->onClick.AddListener(this, &MsgBoxPanel::OnOkButtonClick);
}

// Drops whatever the callables captured, and keeps a box that is opened again from running the
// previous show's listeners.
void MsgBoxPanel::OnClose() {
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
}

void MsgBoxPanel::SetUIStyle(MsgBoxUIStyle style) {
    // A fresh panel holds NONE, so setting NONE on it returns here and the widgets stay as the
    // template has them.
    if (style == m_UIStyle) return;
    m_UIStyle = style;
    UpdateStyle();
}

void MsgBoxPanel::SetShown(const Engine::Component* widget, bool isShown) {
    if (widget && widget->GetGameObject()) widget->GetGameObject()->SetActive(isShown);
}

void MsgBoxPanel::UpdateStyle() {
    // No style on a box a styled show left behind is the template's arrangement again, never
    // a box without a button to close it.
    const MsgBoxUIStyle style = m_UIStyle == MsgBoxUIStyle::NONE ? kTemplateStyle : m_UIStyle;
    SetShown(m_Title.Get(), CheckBit(style, MsgBoxUIStyle::ShowTitle));
    SetShown(m_Context.Get(), CheckBit(style, MsgBoxUIStyle::ShowContext));
    // Two buttons win when both button bits are set. Default is 11 = 1 + 2 + 8: title, text, OK
    // and Cancel. S_Title_Context_OK is 7 = 1 + 2 + 4: title, text and the centre button alone.
    const bool two = CheckBit(style, MsgBoxUIStyle::ShowTwoButton);
    SetShown(m_OkButton.Get(), two);
    SetShown(m_CancelButton.Get(), two);
    SetShown(m_CenterButton.Get(), !two && CheckBit(style, MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::SetTitle(const std::string& title) {
    if (m_Title) m_Title->SetText(title);
}

void MsgBoxPanel::SetContext(const std::string& context) {
    if (m_Context) m_Context->SetText(context);
}

void MsgBoxPanel::SetOkButtonTitle(const std::string& title) {
    // Both labels get the text whatever the style is, so title and style can be set in either
    // order.
    const std::string text = title.empty() ? "OK" : title;
    if (m_OkButtonText) m_OkButtonText->SetText(text);
    if (m_CenterButtonText) m_CenterButtonText->SetText(text);
}

void MsgBoxPanel::SetCancelButtonTitle(const std::string& title) {
    if (m_CancelButtonText) m_CancelButtonText->SetText(title.empty() ? "Cancel" : title);
}

void MsgBoxPanel::OnOkButtonClick() {
    // Taken first: the close below clears the listeners.
    const Run<> listener = m_OkListener;
    if (listener) listener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnCloseButtonClick() {
    // The local copy keeps the callable alive while it runs, even if it replaces the panel's
    // listener.
    const Run<> listener = m_CancelListener;
    if (listener) listener();
    CloseSelfPanel();
}

void MsgBoxPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MsgBoxPanel>()
        .Base<AbstractPanel>()
        .Field("m_Title", &MsgBoxPanel::m_Title)
        .Field("m_Context", &MsgBoxPanel::m_Context)
        .Field("m_OkButton", &MsgBoxPanel::m_OkButton)
        .Field("m_CancelButton", &MsgBoxPanel::m_CancelButton)
        .Field("m_CenterButton", &MsgBoxPanel::m_CenterButton)
        .Field("m_OkButtonText", &MsgBoxPanel::m_OkButtonText)
        .Field("m_CancelButtonText", &MsgBoxPanel::m_CancelButtonText)
        .Field("m_CenterButtonText", &MsgBoxPanel::m_CenterButtonText);
}

}  // namespace Halvern
