#pragma once

#include <string>

namespace Fenmark::Game {

// The Brazilian wallet's binding screens of the application's own platform package, as a
// stand-in: "setWalletBindCallback" keeps the callback, "start" with mode 0 answers it
// (bound, or refused with the scripted code) on the next frame. Calls are recorded by the
// bridge. Install after the bridge's reset.
class BRWalletStandin {
public:
    struct Script {
        bool isBound = true;
        int failCode = 3;
        std::string failMessage = "binding refused";
    };
    BRWalletStandin() = delete;
    static void Install(Script script);
    static void Install() { Install(Script{}); }
};

}  // namespace Fenmark::Game
