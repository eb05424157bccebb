#pragma once

#include "engine/platform/NativeClass.h"

#include <string>

namespace Halvern {

// The Android clipboard through a platform class with static setText and getText; a copy
// floats a short message. On the desktop the class is not there: copies do nothing and the
// text read is empty. Main thread.
class AndroidClipBoard {
public:
    static constexpr const char* kJavaClass = "com.fenmark.clipboard.ClipBoardHelper";
    static constexpr const char* kCopiedMessage = "已复制";

    AndroidClipBoard() : cb(kJavaClass) {}

    // Floats "已复制", then copies.
    void SetText(const std::string& text);
    // Floats msg, then copies.
    void SetText(const std::string& text, const std::string& msg);
    [[nodiscard]] std::string GetText();

private:
    Engine::NativeClass cb;  // the platform's clipboard class
};

}  // namespace Halvern
