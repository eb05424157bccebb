#pragma once

#include <string>
#include <string_view>

namespace Halvern {

// Copies developer read-outs (ids, logs) to the system clipboard and notes each copy in the log.
class EditorClipBoard {
public:
    static void SetText(std::string_view text);
    // The message is accepted for callers that pass one; it is not used.
    static void SetText(std::string_view text, std::string_view message);
    [[nodiscard]] static std::string GetText();
};

}  // namespace Halvern
