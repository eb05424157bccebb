#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/MsgBoxUIStyle.h"

#include <string>

namespace Halvern {

// The framework's ready-made dialog: a title, a text and one or two buttons, arranged by
// its style. OK and the centre button run the OK listener, Cancel the cancel listener;
// each then closes the box. Owned by its scene object; main thread only.
class MsgBoxPanel : public AbstractPanel {
public:
    // --- settings the message-box builder applies
    [[nodiscard]] MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
    // A different style is stored and applied.
    void SetUIStyle(MsgBoxUIStyle style);
    void SetTitle(const std::string& title);
    void SetContext(const std::string& context);
    // Empty means "OK"; sets the OK and the centre button texts.
    void SetOkButtonTitle(const std::string& title);
    // Empty means "Cancel".
    void SetCancelButtonTitle(const std::string& title);
    void SetOkListener(Run<> listener) { m_OkListener = std::move(listener); }
    void SetCancelListener(Run<> listener) { m_CancelListener = std::move(listener); }

    // True when every bit of mask is set in the panel's style (or in value).
    [[nodiscard]] bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }
    [[nodiscard]] static bool CheckBit(MsgBoxUIStyle value, MsgBoxUIStyle mask) {
        return (static_cast<int>(value) & static_cast<int>(mask)) == static_cast<int>(mask);
    }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnClose() override;

private:
    void UpdateStyle();
    void OnOkButtonClick();
    void OnCloseButtonClick();
    static void SetShown(const Engine::Component* widget, bool isShown);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Context;
    Engine::Ref<Engine::Button> m_OkButton;
    Engine::Ref<Engine::Button> m_CancelButton;
    Engine::Ref<Engine::Button> m_CenterButton;
    Engine::Ref<Engine::Text> m_OkButtonText;
    Engine::Ref<Engine::Text> m_CancelButtonText;
    Engine::Ref<Engine::Text> m_CenterButtonText;
    Run<> m_OkListener;
    Run<> m_CancelListener;
    // The template's own arrangement: title, text, OK and Cancel (its centre button inactive).
    static constexpr MsgBoxUIStyle kTemplateStyle = MsgBoxUIStyle::Default;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;  // never applied while NONE: the template's arrangement stays
};

}  // namespace Halvern
