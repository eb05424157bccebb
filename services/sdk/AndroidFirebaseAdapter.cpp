/*
 * Tells the application's main activity class, through a static native call, that install data has
 * arrived.
 */
#include "services/sdk/AndroidFirebaseAdapter.h"

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "framework/core/Log.h"

namespace Halvern {

std::string AndroidFirebaseAdapter::MainActivityClassName() {
    // The class must sit in the package named by the application id: "com.example.game" gives
    // "com.example.game.PlayerActivity".
    return Engine::Application::GetIdentifier() + "." + kPlayerActivityClass;
}

void AndroidFirebaseAdapter::AfInitSuccessEvent() {
    try {
        // The answer (a bool) tells nothing the game uses.
        (void)Engine::NativeClass(MainActivityClassName()).CallStatic(kInstallDataMethod, Engine::NativeBridge::CurrentActivity());
    } catch (const std::exception& e) {
        // A failed native call ends here as a log entry, so the caller carries on.
        Log::e(e, "AndroidFirebaseAdapter.AfInitSuccessEvent");
    }
}

}  // namespace Halvern
