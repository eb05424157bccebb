#pragma once

#include "engine/base/EnumNames.h"
#include "framework/data/TDTableMetaData.h"

#include <functional>
#include <optional>

namespace Fenmark::Game {

// The start-up tables that belong to the layers above the game (the guide, the services and
// the cash rewards). Each of those layers installs the descriptors of its tables here when
// it is installed at start-up; the table module takes them while it builds the preload
// list. A descriptor comes from a getter called at that moment, since some tables pick their
// file then (the cash-out table by country). Main thread.
class PreloadTableRegistry {
public:
    enum class Slot : int { Guide, GuideStep, SocialAdapter, AdConfig, AdPlacement, AdNativeView, Strategy, Cashout };
    ENGINE_ENUM_NAMES_IN_CLASS(Slot, Guide, GuideStep, SocialAdapter, AdConfig, AdPlacement, AdNativeView, Strategy,
                               Cashout)
    using Getter = std::function<Halvern::TDTableMetaData()>;

    PreloadTableRegistry() = delete;

    // A later install of the same slot replaces the earlier one.
    static void Install(Slot slot, Getter getter);
    [[nodiscard]] static bool IsInstalled(Slot slot);
    // The slot's descriptor, its getter called now; nothing when no layer installed it.
    [[nodiscard]] static std::optional<Halvern::TDTableMetaData> Take(Slot slot);
    // Forgets every slot (tests).
    static void Clear();
};

}  // namespace Fenmark::Game
