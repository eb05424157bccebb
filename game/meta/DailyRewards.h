#pragma once

#include "engine/base/Math.h"
#include "game/meta/GetRewardItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class GameData;
class RewardMap;

// What the sign-in and wheel panels share: granting a row's rewards into the list the
// reward popup shows, the popup itself, item icons and the numbered children of their
// authored cells. Static helpers; main thread.
class DailyRewards {
public:
    DailyRewards() = delete;

    static constexpr Engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
    static constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};  // a taken reward

    // Adds every entry to the player's items (each with its float message) and to the list.
    static void Grant(GameData& data, const RewardMap& rewards, GetRewardList& into);
    // Opens the reward popup on the top layer with the list.
    static void ShowPopup(const GetRewardList& list);
    // The item's icon (its table's Icon) through the page's sprites, tinted; a blank icon when
    // the item has no row.
    static void SetItemIcon(Halvern::AbstractPage& page, Engine::Image* image, int itemId, Engine::Color tint);

    // Child `index` of a node (nullptr when the node has fewer children).
    [[nodiscard]] static Engine::GameObject* ChildOf(const Engine::Transform* node, int index);
    [[nodiscard]] static Engine::Text* ChildText(const Engine::Transform* node, int index);
    static void SetChildActive(const Engine::Transform* node, int index, bool isActive);
};

}  // namespace Fenmark::Game
