#pragma once

#include "framework/core/TSingleton.h"

namespace Halvern {

// Opens the sign-in and sign-out panels over the social layer: sign-in unless the player is
// already signed in with publish permission, sign-out only then. No state; main thread.
class FBHelper : public TSingleton<FBHelper> {
public:
    void Login();
    void Logout();

private:
    friend class TSingleton<FBHelper>;
    FBHelper() = default;
};

}  // namespace Halvern
