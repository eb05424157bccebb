/*
 * Writes the full copied text to the log as an info line, then hands it to the engine clipboard.
 * Reading goes straight to the clipboard and logs nothing.
 */
#include "framework/core/EditorClipBoard.h"

#include "engine/base/Log.h"
#include "engine/platform/Clipboard.h"

namespace Halvern {

void EditorClipBoard::SetText(std::string_view text) {
    Engine::LogSink::Write(Engine::LogKind::kInfo, "Copied: " + std::string(text));
    Engine::Clipboard::SetText(text);
}

void EditorClipBoard::SetText(std::string_view text, std::string_view /*message*/) { SetText(text); }

std::string EditorClipBoard::GetText() { return Engine::Clipboard::GetText(); }

}  // namespace Halvern
