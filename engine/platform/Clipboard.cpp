/*
 * Keeps one text in process memory behind a mutex; setting replaces it and getting returns a copy,
 * so callers never hold a reference to the shared string.
 */
#include "engine/platform/Clipboard.h"

#include <mutex>

namespace Engine {
namespace {

struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState* state = new ClipboardState();
    return *state;
}

}  // namespace

std::string Clipboard::GetText() {
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    return s.text;
}

void Clipboard::SetText(std::string_view text) {
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    s.text = text;
}

}  // namespace Engine
