#pragma once

#include "framework/core/Run.h"
#include "framework/core/TSingleton.h"
#include "framework/ui/MsgBoxUIStyle.h"

#include <string>

namespace Halvern {

// Opens the framework's message box on the Top layer. Show fills one shared builder that
// clears itself after each show; CreateBuilder gives a caller its own builder that keeps
// its values. Main thread only.
class MsgBox : public TSingleton<MsgBox> {
public:
    class MsgBoxBuilder {
    public:
        explicit MsgBoxBuilder(bool autoReset) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::string title) { m_Title = std::move(title); return *this; }
        MsgBoxBuilder& SetContext(std::string context) { m_Context = std::move(context); return *this; }
        MsgBoxBuilder& SetModal(bool isModal) { m_IsModal = isModal; return *this; }
        MsgBoxBuilder& SetOkListener(Run<> listener) { m_OkListener = std::move(listener); return *this; }
        MsgBoxBuilder& SetCancelListener(Run<> listener) { m_CancelListener = std::move(listener); return *this; }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { m_UIStyle = style; return *this; }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { m_OKButtonTitle = std::move(title); return *this; }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) { m_CancelButtonTitle = std::move(title); return *this; }
        // Clears everything but the style.
        void Reset();
        // Opens the box; the values are read when the box is ready (at once for a loaded box).
        void Show();

    private:
        void Apply(class AbstractPanel* panel);

        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Run<> m_OkListener;
        Run<> m_CancelListener;
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
        bool m_AutoReset = false;
    };

    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> okCallback = nullptr,
              Run<> cancelCallback = nullptr, std::string okTitle = {}, std::string cancelTitle = {});
    // A builder of the caller's own that keeps its values across shows.
    [[nodiscard]] static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(false); }
    [[nodiscard]] MsgBoxBuilder& sharedBuilder() { return m_Builder; }

private:
    MsgBoxBuilder m_Builder{true};
};

}  // namespace Halvern
