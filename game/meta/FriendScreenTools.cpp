/*
 * Small display helpers that the hero pages call with their own widgets: one pair turns an element
 * number into a badge sprite, one lays out a row of stars, and two build text. The functions keep
 * no state between calls, so the result depends on the arguments, the page's sprites and the
 * language table. Widgets that are null are skipped, which lets a page pass references without
 * checking them first.
 */
#include "game/meta/FriendScreenTools.h"

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/AbstractPage.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

std::string_view FriendScreenTools::BadgeSprite(int element) {
    // The cast does no range check. A number outside the five cases falls past the switch and
    // gives the empty name, which ShowBadge reads as "change nothing".
    switch (static_cast<Enum_FriendType>(element)) {
        case Enum_FriendType::Water: return "displayFriend_type_water";
        case Enum_FriendType::Wood: return "displayFriend_type_wood";
        case Enum_FriendType::Light: return "displayFriend_type_light";
        case Enum_FriendType::Dark: return "displayFriend_type_dark";
        case Enum_FriendType::Fire: return "displayFriend_type_fire";
    }
    return {};
}

void FriendScreenTools::ShowBadge(Halvern::AbstractPage& page, Engine::Image* badge, int element) {
    const std::string_view name = BadgeSprite(element);
    if (!badge || name.empty()) return;
    const Engine::Sprite sprite = page.FindSprite(name, false);
    // A sprite the page can't supply leaves the badge's present picture in place instead of
    // blanking it.
    if (sprite.IsValid()) badge->SetSprite(sprite);
}

void FriendScreenTools::ShowStars(const std::vector<Engine::Ref<Engine::GameObject>>& holders,
                                  const std::vector<Engine::Ref<Engine::Image>>& stars, int starMax, int starLv) {
    // Both lists are cleared first because the loop below just turns things on; otherwise stars
    // lit by an earlier call would stay lit after a lower starLv.
    for (const auto& star : stars) {
        if (Engine::Image* image = star.Get()) image->SetEnabled(false);
    }
    for (const auto& holder : holders) {
        if (Engine::GameObject* go = holder.Get()) go->SetActive(false);
    }
    // With starMax 5 and starLv 2, holders 0 to 4 are shown and stars 0 and 1 are lit. Each list
    // has its own bounds check, so a list shorter than starMax shows what it has.
    for (int i = 0; i < starMax; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < holders.size()) {
            if (Engine::GameObject* go = holders[index].Get()) go->SetActive(true);
        }
        if (index < stars.size() && i < starLv) {
            if (Engine::Image* image = stars[index].Get()) image->SetEnabled(true);
        }
    }
}

std::string FriendScreenTools::SkillText(std::string_view cell) {
    std::string text;
    if (!cell.empty() && Halvern::TDLanguageTable::TryGet(cell, text)) return text;
    return std::string(cell);
}

std::string FriendScreenTools::Colored(const char* color, int value) {
    return Engine::Format("<color={0}>{1}</color>", color, value);
}

}  // namespace Fenmark::Game
