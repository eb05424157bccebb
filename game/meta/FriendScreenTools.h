#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class TDSkillConfig;

// What the hero screens (info page, break-through page, display panel) show alike. Main thread.
class FriendScreenTools {
public:
    FriendScreenTools() = delete;

    static constexpr const char* kGreen = "#45ff4a";
    static constexpr const char* kRed = "#f12424";
    static constexpr const char* kLevelUpSound = "levelup";

    // The element badge's sprite ("displayFriend_type_water" ...); empty for another value.
    [[nodiscard]] static std::string_view BadgeSprite(int element);
    // Sets the badge from the page's sprites; another element leaves it as it is.
    static void ShowBadge(Halvern::AbstractPage& page, Engine::Image* badge, int element);
    // Every star off and holder hidden, then holders 0..starMax-1 shown and stars below starLv lit.
    static void ShowStars(const std::vector<Engine::Ref<Engine::GameObject>>& holders,
                          const std::vector<Engine::Ref<Engine::Image>>& stars, int starMax, int starLv);
    // A skill's name or description: its language text when the key is in the language
    // table, else the cell as it is written.
    [[nodiscard]] static std::string SkillText(std::string_view cell);
    // "<color=c>{value}</color>".
    [[nodiscard]] static std::string Colored(const char* color, int value);
};

}  // namespace Fenmark::Game
