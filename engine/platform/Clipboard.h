#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The system clipboard stand-in: one text held in memory for the run. Any thread.
class Clipboard {
public:
    [[nodiscard]] static std::string GetText();
    static void SetText(std::string_view text);
};

}  // namespace Engine
