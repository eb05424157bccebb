#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine {

class Graphic;
class Text;

// A one-line (or multi-line) text entry. A click focuses it; while focused, what
// the keyboard types arrives through ProcessTyped (the UI event system forwards
// it). Text from any source is filtered by the content type and cut to the
// character limit (counted in characters, never splitting one); every change
// raises onValueChanged, and leaving the field raises onEndEdit. Main thread only.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { kStandard, kIntegerNumber, kDecimalNumber, kAlphanumeric, kPassword };
    enum class LineType { kSingleLine, kMultiLineNewline };

    UIEvent<std::string> onValueChanged{"InputField.onValueChanged"};
    UIEvent<std::string> onEndEdit{"InputField.onEndEdit"};

    // --- text
    [[nodiscard]] const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    [[nodiscard]] int GetCharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);  // 0 or less: no limit
    [[nodiscard]] ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type);
    [[nodiscard]] LineType GetLineType() const { return m_LineType; }
    void SetLineType(LineType type);
    [[nodiscard]] bool GetReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool isReadOnly) { m_ReadOnly = isReadOnly; }

    // --- parts
    [[nodiscard]] Text* GetTextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* GetPlaceholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // --- focus
    [[nodiscard]] bool IsFocused() const { return m_IsFocused; }
    void ActivateInputField();
    // Leaves the field (raising onEndEdit when it was focused).
    void DeactivateInputField();
    // The field the keyboard types into, or nullptr.
    [[nodiscard]] static InputField* GetFocused();

    // --- typing (UTF-8; '\b' deletes the last character; a new line ends a single-line edit)
    void ProcessTyped(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnControlEnable() override;
    void OnControlDisable() override;

private:
    void Set(std::string_view text, bool sendCallback);
    [[nodiscard]] std::string Filter(std::string_view text) const;
    [[nodiscard]] bool IsAccepted(char32_t codePoint, const std::string& soFar) const;
    void UpdateLabel();

    std::string m_Text;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::kStandard;
    LineType m_LineType = LineType::kSingleLine;
    bool m_ReadOnly = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    bool m_IsFocused = false;
};

}  // namespace Engine
