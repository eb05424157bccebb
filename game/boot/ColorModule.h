#pragma once

namespace Fenmark::Game {

// The game's colour settings, started by the start process once the tables are read.
class ColorModule {
public:
    ColorModule() = delete;

    // Logs "Init ColorModule.".
    static void Init();
};

}  // namespace Fenmark::Game
