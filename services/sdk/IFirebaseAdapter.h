#pragma once

namespace Halvern {

// The platform side of the remote-configuration service: tells the application's activity
// that the attribution SDK delivered its install data.
class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;
    virtual void AfInitSuccessEvent() = 0;
};

}  // namespace Halvern
