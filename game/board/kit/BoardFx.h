#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tessan::Core {

// Where the board's effects and sounds go. The battle installs its effect player; until it
// does, the board plays its own effect templates ("Board/Effects/<name>", which draw the
// shared particle descriptors "Effects/Board/<name>" where there is one): a copy from the
// engine's effect pool, at the position, its sprites fading out over its particles' life,
// despawned at the end. Sounds go to the audio manager. Main thread only.
class BoardFx {
public:
    using Player = std::function<void(const std::string& name, Engine::Vector3 position)>;
    static constexpr std::string_view kEffectFolder = "Board/Effects/";

    BoardFx() = delete;

    // --- effects
    // Installs the effect player (set once by the battle; empty: the board's own templates).
    static void SetPlayer(Player player);
    // Nothing for an empty name; an effect without a template logs "<name> not found".
    static void PlayPosEffect(const std::string& name, Engine::Vector3 position);

    // --- sounds
    static void PlaySound(const std::string& name);
    // The only running instance of that sound; a running one restarts when replace is true.
    static void PlaySoundSingleton(const std::string& name, bool replace);

private:
    static void PlayOwnEffect(const std::string& name, Engine::Vector3 position);
};

}  // namespace Tessan::Core
