#pragma once

#include <memory>

namespace Halvern {

class IEmbedSDKClient;

// Gives the embedded SDK's client of this platform: always a new Android client.
class ClientFactory {
public:
    ClientFactory() = delete;
    [[nodiscard]] static std::unique_ptr<IEmbedSDKClient> GetEmbedSDKClient();
};

}  // namespace Halvern
