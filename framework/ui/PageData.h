#pragma once

#include <string>

#include "framework/ui/UIData.h"

namespace Halvern {

// The registry record of a page attached inside a panel: never a singleton, cache count -1.
// Built-in templates load from the class-wide prefix. Main thread only.
class PageData : public UIData {
public:
    PageData(int pID, ClassType pType, std::string pName, bool abMode)
        : UIData(pID, pType, std::move(pName), false, -1, abMode) {}

    [[nodiscard]] std::string prefixPath() const override { return s_PrefixPath; }

    // --- class-wide prefix; empty until the game sets it before registering
    [[nodiscard]] static const std::string& PREFIX_PATH() { return s_PrefixPath; }
    static void SetPrefixPath(std::string prefix) { s_PrefixPath = std::move(prefix); }

private:
    static inline std::string s_PrefixPath;
};

}  // namespace Halvern
