/*
 * Holds the text of an entry field, filters what goes into it and tracks which single field has
 * the keyboard. Set is the one place that stores text: it runs Filter, compares, stores, refreshes
 * the label and then raises onValueChanged if asked. Typed input is first applied to a copy in
 * ProcessTyped and then goes through Set as well. Focus lives both in m_IsFocused and in the
 * shared s_Focused, which activation and deactivation change together.
 */
#include "engine/ui/InputField.h"

#include "engine/base/StringUtil.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

Ref<InputField> s_Focused;  // the field the keyboard types into

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit > 0 ? limit : 0;
    // Runs the present text through the filter again, so a lower limit cuts it at once.
    Set(m_Text, true);
}

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    Set(m_Text, true);
    // Set returns early when the text survives the filter unchanged, yet a switch to or from the
    // password type must still redraw the label.
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    m_LineType = type;
    Set(m_Text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    UpdateLabel();
}

// Judges a character against what has been accepted so far, not the raw input: for an integer,
// "a-5" becomes "-5", because the dropped letter leaves soFar empty when the minus arrives.
bool InputField::IsAccepted(char32_t c, const std::string& soFar) const {
    if (c == U'\r') return false;
    if (c == U'\n') return m_LineType == LineType::kMultiLineNewline;
    if (c < 0x20 && c != U'\t') return false;
    switch (m_ContentType) {
        case ContentType::kStandard:
        case ContentType::kPassword:
            return true;
        case ContentType::kIntegerNumber:
            return IsDigit(c) || (c == U'-' && soFar.empty());
        case ContentType::kDecimalNumber:
            return IsDigit(c) || (c == U'-' && soFar.empty()) || (c == U'.' && soFar.find('.') == std::string::npos);
        case ContentType::kAlphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    return false;
}

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    size_t count = 0;
    size_t pos = 0;
    char32_t c = 0;
    while (NextCodePoint(text, pos, c)) {
        // Only accepted characters count, so with a limit of 2 an integer field turns "a1b2" into
        // "12".
        if (m_CharacterLimit > 0 && count >= static_cast<size_t>(m_CharacterLimit)) break;
        if (!IsAccepted(c, out)) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::Set(std::string_view text, bool sendCallback) {
    std::string filtered = Filter(text);
    // Compared after filtering, so input that filters down to the present text raises no event.
    if (filtered == m_Text) return;
    m_Text = std::move(filtered);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
    if (Text* label = m_TextComponent.Get()) {
        if (m_ContentType == ContentType::kPassword) {
            // One star per code point, not per byte, so a two-byte letter shows as one star.
            label->SetText(std::string(Utf8Length(m_Text), '*'));
        } else {
            label->SetText(m_Text);
        }
    }
    if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || m_ReadOnly || m_IsFocused) return;
    // The previous field ends its edit, raising its onEndEdit, before this one takes the focus.
    if (InputField* other = s_Focused.Get(); other && other != this) other->DeactivateInputField();
    m_IsFocused = true;
    s_Focused = this;
}

void InputField::DeactivateInputField() {
    if (!m_IsFocused) return;
    // Focus is cleared before the event, so a listener that calls this again returns at once and
    // onEndEdit isn't raised twice.
    m_IsFocused = false;
    if (s_Focused.Get() == this) s_Focused.Reset();
    onEndEdit.Invoke(m_Text);
}

InputField* InputField::GetFocused() { return s_Focused.Get(); }

void InputField::ProcessTyped(std::string_view typed) {
    if (!m_IsFocused || m_ReadOnly) return;
    // Working on a copy makes one batch raise onValueChanged at most once: "abc" with "\bd" typed
    // goes straight to "abd".
    std::string next = m_Text;
    size_t pos = 0;
    char32_t c = 0;
    while (NextCodePoint(typed, pos, c)) {
        if (c == U'\b') {
            const size_t length = Utf8Length(next);
            if (length > 0) next = Utf8Substring(next, 0, length - 1);
            continue;
        }
        if ((c == U'\n' || c == U'\r') && m_LineType == LineType::kSingleLine) {
            // Stored before leaving so that onEndEdit carries the new text; the rest of the batch
            // is dropped.
            Set(next, true);
            DeactivateInputField();  // the return key ends a one-line edit
            return;
        }
        // Skips the character rather than stopping, as a later backspace can make room: at a limit
        // of 3, "abc" with "x\by" typed gives "aby".
        if (m_CharacterLimit > 0 && Utf8Length(next) >= static_cast<size_t>(m_CharacterLimit)) continue;
        if (IsAccepted(c, next)) AppendUtf8(next, c);
    }
    Set(next, true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    ActivateInputField();
}

void InputField::OnControlEnable() { UpdateLabel(); }

void InputField::OnControlDisable() { DeactivateInputField(); }

}  // namespace Engine
