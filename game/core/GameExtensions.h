#pragma once

#include "engine/base/Math.h"
#include "framework/core/OnEvent.h"
#include "game/core/BattleEnums.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// The game's shared static helpers: the per-entity event filter, date differences of the
// save record's waits, the weighted draw of the turntable and the summon, the names of the
// element effects, and a few helpers kept for completeness. Main thread (the draw uses the
// shared generator).
class GameExtensions {
public:
    GameExtensions() = delete;

    // --- events
    // True when the event's first argument, read as an integer, is the entity id.
    [[nodiscard]] static bool IsSameEntity(int eId, const Halvern::EventParam& args);

    // --- dates ("2024-02-29 13:05:09", local time)
    // Whole days between the date and today, never negative. 0 (warned) for a text that is no date.
    [[nodiscard]] static int GetDaysPass(std::string_view data);
    // oldData minus newData in whole seconds, truncated toward zero; positive while oldData
    // lies ahead. 0 (warned) when either text is no date.
    [[nodiscard]] static int GetSecondsPass(std::string_view oldData, std::string_view newData);

    // --- draws
    // An index drawn by weight from the shared generator; maxIndex (the caller's fallback)
    // with fewer than two weights, and also when the weights leave nothing to draw (a sum of
    // 0 or less, negative weights), so the result is never -1 for a valid fallback.
    [[nodiscard]] static int RandomByWeight(std::span<const int> weights, int maxIndex);

    // --- element effects
    // "Hit_Blue", "Hit_Green", "Hit_Yellow", "Hit_Purple", "Hit_Red"; empty for None.
    [[nodiscard]] static std::string GetHitEffectFromType(RoleAttrType type);
    // The cleared-block power effect of block colours 0 to 4; empty for any other.
    [[nodiscard]] static std::string GetPowerEffectFromType(int type);
    // The damage ratio of a clear of that many blocks: 1.5 from 9, 1.2 from 6, else 1.
    [[nodiscard]] static float GetDmgRtio(int count);

    // --- helpers no screen uses yet
    // Reports the share and opens the system share sheet with the game's store page.
    static void ShareGame();
    // The game's store page that ShareGame sends.
    [[nodiscard]] static std::string GetStorePageUrl();
    // "{0}_h".
    [[nodiscard]] static std::string GetMaskImg(std::string_view name);
    // Signed angle in degrees from the first vector to the second around the axis n.
    [[nodiscard]] static float AngleSigned(Engine::Vector3 v1, Engine::Vector3 v2, Engine::Vector3 n);
    // The value as a reduced fraction: numerator and denominator texts ("1.25" gives 5 and 4).
    [[nodiscard]] static std::pair<std::string, std::string> dicimalToFraction(float inNum);
};

}  // namespace Fenmark::Game
