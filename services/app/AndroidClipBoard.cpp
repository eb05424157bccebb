/*
 * Announces a copy with a floating message and then calls the platform's clipboard class. Reading
 * turns a null answer into an empty string, so callers cannot tell the two apart.
 */
#include "services/app/AndroidClipBoard.h"

#include "framework/ui/FloatMessage.h"

namespace Halvern {

void AndroidClipBoard::SetText(const std::string& text) { SetText(text, kCopiedMessage); }

void AndroidClipBoard::SetText(const std::string& text, const std::string& msg) {
    FloatMessage::S().ShowMsg(msg);
    (void)cb.CallStatic("setText", text);
}

std::string AndroidClipBoard::GetText() {
    const Engine::Value text = cb.CallStatic("getText");
    return text.IsNull() ? std::string() : text.ToString();
}

}  // namespace Halvern
