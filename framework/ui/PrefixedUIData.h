#pragma once

#include <string>

#include "framework/ui/UIData.h"

namespace Halvern {

// A kind of registry record whose built-in templates load from one prefix shared by every
// record of the kind (Kind is the record class itself). Empty until the game sets it,
// before it registers anything. Main thread only.
template <class Kind>
class PrefixedUIData : public UIData {
public:
    using UIData::UIData;

    [[nodiscard]] std::string prefixPath() const override { return s_PrefixPath; }

    // --- the kind's prefix ("Resources/UI/Panels/{0}" in the game)
    [[nodiscard]] static const std::string& PREFIX_PATH() { return s_PrefixPath; }
    static void SetPrefixPath(std::string prefix) { s_PrefixPath = std::move(prefix); }

private:
    static inline std::string s_PrefixPath;
};

}  // namespace Halvern
