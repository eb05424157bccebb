#pragma once

#include <string>

#include "framework/ui/UIData.h"

namespace Halvern {

// The registry record of a panel. Built-in templates load from the class-wide prefix
// ("Resources/UI/Panels/{0}" once the game has set it). Main thread only.
class PanelData : public UIData {
public:
    using UIData::UIData;

    [[nodiscard]] std::string prefixPath() const override { return s_PrefixPath; }

    // --- class-wide prefix; empty until the game sets it before registering
    [[nodiscard]] static const std::string& PREFIX_PATH() { return s_PrefixPath; }
    static void SetPrefixPath(std::string prefix) { s_PrefixPath = std::move(prefix); }

private:
    static inline std::string s_PrefixPath;
};

}  // namespace Halvern
