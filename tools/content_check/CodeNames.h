#pragma once

#include <span>
#include <string_view>

namespace Tools {

// Names the game's code asks for by text, not through a table row: language keys the panels
// show, sounds they play, effects the battle spawns, tuning numbers it reads. Each comes with
// who asks for it, for the message when it is missing. The content must hold every one.
class CodeNames {
public:
    struct Name {
        std::string_view name;
        std::string_view reader;
    };

    [[nodiscard]] static std::span<const Name> TextKeys();
    [[nodiscard]] static std::span<const Name> Sounds();
    [[nodiscard]] static std::span<const Name> Effects();
    [[nodiscard]] static std::span<const Name> DataDefineKeys();
    [[nodiscard]] static std::span<const Name> AdPlacements();
};

}  // namespace Tools
