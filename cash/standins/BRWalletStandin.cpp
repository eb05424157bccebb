/*
 * Defines the wallet's activity class on the native bridge, with one call that stores a callback
 * and one that answers it as the script says.
 */
#include "cash/standins/BRWalletStandin.h"

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeProxy.h"

#include <memory>

namespace Fenmark::Game {

void BRWalletStandin::Install(Script script) {
    const std::string className = Engine::Application::GetIdentifier() + ".BRWalletAuthActivity";
    // A shared slot holding the callback: both handlers own it after Install returns, and a
    // callback set later replaces the earlier one for the next start.
    auto callback = std::make_shared<std::shared_ptr<Engine::NativeProxy>>();
    Engine::NativeBridge::DefineClass(className);
    Engine::NativeBridge::DefineStatic(className, "setWalletBindCallback", [callback](const Engine::NativeArgs& args) {
        if (!args.empty()) *callback = args[0].GetShared<Engine::NativeProxy>();
        return Engine::Value();
    });
    Engine::NativeBridge::DefineStatic(className, "start", [callback, script](const Engine::NativeArgs& args) {
        const int mode = args.size() > 1 ? args[1].Get<int>() : 0;
        // A missing mode counts as 0. Without a stored callback the start is accepted and nothing
        // is answered.
        if (mode != 0 || !*callback) return Engine::Value();  // the wallet itself answers nothing
        if (script.isBound) {
            Engine::NativeBridge::Answer(*callback, "onSuccess");
        } else {
            Engine::NativeBridge::Answer(*callback, "onFailed",
                                         {Engine::Value(script.failCode), Engine::Value(script.failMessage)});
        }
        return Engine::Value();
    });
}

}  // namespace Fenmark::Game
