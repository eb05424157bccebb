#pragma once

#include "services/config/AbstractSDKAdapter.h"
#include "services/sdk/IFirebaseAdapter.h"

#include <string>

namespace Halvern {

// The Android bridge of the remote-configuration service: calls the static "AfInitSuccess"
// of the application's main activity class with the current activity. On a platform without
// that class (the desktop) the call reaches nobody. Main thread.
class AndroidFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    static constexpr const char* kPlayerActivityClass = "PlayerActivity";
    static constexpr const char* kInstallDataMethod = "AfInitSuccess";

    void AfInitSuccessEvent() override;
    // The application id followed by the player activity's class name.
    [[nodiscard]] static std::string MainActivityClassName();
};

// The bridge for platforms without one: does nothing. Nothing creates it.
class DefauleFirebaseAdapter : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    void AfInitSuccessEvent() override {}
};

}  // namespace Halvern
